// The working state of the main window: filled in from the kept state at
// start-up, handed to the saving thread a moment after each change, and
// written before the process ends at close.
#include "app/MainWindow.h"
#include "app/Warning.h"
#include "app/state/WorkingStateFile.h"
#include "toolkit/controls/DuiMsgBox.h"
#include "util/CodePage.h"

#include <algorithm>

namespace {

constexpr UINT_PTR kStateTimer = 0x57A7E; // checks for changes once a second
constexpr UINT kStateCheckMilliseconds = 1000;
constexpr int kCaptionHeight = 30;

// The place is used only when the window's caption would lie on a screen
// there: a monitor taken away since must not leave the window out of reach.
bool CaptionOnAScreen(const WindowPlace& place, int width) {
    const RECT caption{place.left, place.top, place.left + width, place.top + kCaptionHeight};
    return MonitorFromRect(&caption, MONITOR_DEFAULTTONULL) != nullptr;
}

// A kept size no larger than the work area of the monitor the window is on
// now (a smaller screen than the one it was kept on), and never below the
// smallest the layout allows.
SIZE FittedSize(HWND window, const WindowSize& size) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const int width = std::min<int>(size.width, work.right - work.left);
    const int height = std::min<int>(size.height, work.bottom - work.top);
    return {std::max(width, kMainWidth), std::max(height, kMainHeight)};
}

} // namespace

void MainWindow::ApplyState(const WorkingState& state) {
    state.rootWords.RestoreTo(m_rootWordRows);
    m_rootWordMenu.ListChangedOutside();
    m_mainWords.SetText(state.mainWords);
    DuiEdit* const settings[] = {&m_lengthMin, &m_lengthMax, &m_positionMin, &m_positionMax};
    for (std::size_t i = 0; i < std::size(settings); ++i)
        settings[i]->SetText(state.settings[i]);
    if (!state.resultHeader.empty())
        m_resultHeader.SetColumnText(2, state.resultHeader);
    m_results.SetText(state.results);
    if (state.topMost)
        m_captionMenu.SetTopMost(true);
    m_captionMenu.SetFilterBannedTitles(state.filterBannedTitles);
    const int width = state.windowSize ? state.windowSize->width : kMainWidth;
    if (state.window && CaptionOnAScreen(*state.window, width))
        SetWindowPos(m_window, nullptr, state.window->left, state.window->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (state.windowSize) {
        const SIZE size = FittedSize(m_window, *state.windowSize);
        SetWindowPos(m_window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void MainWindow::NoteRestoredRect() {
    if (IsIconic(m_window))
        return; // minimised: what it was before stays
    const bool maximised = IsZoomed(m_window) != 0;
    if (!maximised || !m_lastSize) {
        RECT rect{};
        GetWindowRect(m_window, &rect);
        m_lastPlace = WindowPlace{rect.left, rect.top};
        m_lastSize = WindowSize{rect.right - rect.left, rect.bottom - rect.top, false};
    }
    m_lastSize->maximised = maximised;
}

std::shared_ptr<WorkingState> MainWindow::CaptureState() {
    auto state = std::make_shared<WorkingState>();
    state->rootWords = m_rootWordMenu.History().Latest();
    state->mainWords = m_mainWords.Text();
    DuiEdit* const settings[] = {&m_lengthMin, &m_lengthMax, &m_positionMin, &m_positionMax};
    for (std::size_t i = 0; i < std::size(settings); ++i)
        state->settings[i] = settings[i]->Text();
    state->topMost = m_captionMenu.TopMost();
    state->filterBannedTitles = m_captionMenu.FilterBannedTitles();
    const StateMarks marks = CurrentStateMarks();
    state->window = marks.window;
    state->windowSize = marks.windowSize;
    state->resultHeader = m_resultHeader.ColumnText(2);
    state->results = m_results.Text();
    return state;
}

MainWindow::StateMarks MainWindow::CurrentStateMarks() {
    NoteRestoredRect();
    return {.rootWords = m_rootWordMenu.History().Revision(),
            .boxes = {m_mainWords.Revision(), m_lengthMin.Revision(), m_lengthMax.Revision(),
                      m_positionMin.Revision(), m_positionMax.Revision(), m_results.Revision()},
            .resultHeader = m_resultHeader.ColumnText(2),
            .topMost = m_captionMenu.TopMost(),
            .filterBannedTitles = m_captionMenu.FilterBannedTitles(),
            .window = m_lastPlace,
            .windowSize = m_lastSize};
}

void MainWindow::KeepState(std::filesystem::path file) {
    m_stateSaver = std::make_unique<WorkingStateSaver>(
        [file = std::move(file)](const WorkingState& state) { return SaveWorkingState(file, state); });
    m_savedMarks = CurrentStateMarks();
    SetTimer(m_window, kStateTimer, kStateCheckMilliseconds, &MainWindow::OnStateTimer);
}

void CALLBACK MainWindow::OnStateTimer(HWND window, UINT, UINT_PTR, DWORD) noexcept {
    if (auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        self->SaveStateIfChanged();
}

void MainWindow::SaveStateIfChanged() {
    if (!m_stateSaver)
        return;
    if (m_stateSaver->LastWriteFailed() && !m_saveFailureShown) {
        // Once: the box is modal, and the timer goes on meanwhile.
        m_saveFailureShown = true;
        ShowWarning(m_window, "无法保存工作状态（词根列表、商品主词、设置和生成结果）。\r\n"
                              "请检查磁盘空间和用户文件夹的写入权限；程序会继续尝试保存。");
    }
    StateMarks marks = CurrentStateMarks();
    // A failed write is tried again at every check until one succeeds.
    if (marks == m_savedMarks && !m_stateSaver->LastWriteFailed())
        return;
    m_savedMarks = std::move(marks);
    m_stateSaver->Save(CaptureState());
}

bool MainWindow::SaveStateAndWait() {
    if (!m_stateSaver)
        return true;
    KillTimer(m_window, kStateTimer);
    m_stateSaver->Save(CaptureState());
    return m_stateSaver->Flush();
}

bool MainWindow::CloseWithoutSavedState() {
    m_saveFailureShown = true; // this box says it
    DuiMsgBoxOptions options;
    options.title = Utf8ToGbk("提示信息：");
    options.icon = DuiMsgBoxIcon::Warning;
    options.buttons = DuiMsgBoxButtons::YesNo;
    options.buttonTexts = {Utf8ToGbk("取消"), Utf8ToGbk("仍然关闭")}; // No, Yes
    const bool close = DuiMsgBox(m_window,
                                 Utf8ToGbk("无法保存工作状态，现在关闭，下次打开时将看不到本次的改动。\r\n"
                                           "可以先用“复制所有”和“保存结果”留下需要的内容。\r\n"
                                           "仍然关闭吗？"),
                                 options) == DuiMsgBoxResult::Yes;
    if (!close)
        SetTimer(m_window, kStateTimer, kStateCheckMilliseconds, &MainWindow::OnStateTimer);
    return close;
}
