// The working state of the main window: filled in from the kept state at
// start-up, handed to the saving thread a moment after each change, and
// written before the process ends at close.
#include "app/MainWindow.h"
#include "app/Warning.h"
#include "app/state/WorkingStateFile.h"
#include "toolkit/controls/DuiMsgBox.h"
#include "util/CodePage.h"

namespace {

constexpr UINT_PTR kStateTimer = 0x57A7E; // checks for changes once a second
constexpr UINT kStateCheckMilliseconds = 1000;
constexpr int kCaptionHeight = 30;

// The place is used only when the window's caption would lie on a screen
// there: a monitor taken away since must not leave the window out of reach.
bool CaptionOnAScreen(const WindowPlace& place) {
    const RECT caption{place.left, place.top, place.left + kMainWidth, place.top + kCaptionHeight};
    return MonitorFromRect(&caption, MONITOR_DEFAULTTONULL) != nullptr;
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
    if (state.window && CaptionOnAScreen(*state.window))
        SetWindowPos(m_window, nullptr, state.window->left, state.window->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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
    state->window = CurrentStateMarks().window;
    state->resultHeader = m_resultHeader.ColumnText(2);
    state->results = m_results.Text();
    return state;
}

MainWindow::StateMarks MainWindow::CurrentStateMarks() {
    if (!IsIconic(m_window)) {
        RECT rect{};
        GetWindowRect(m_window, &rect);
        m_lastPlace = WindowPlace{rect.left, rect.top};
    }
    return {.rootWords = m_rootWordMenu.History().Revision(),
            .boxes = {m_mainWords.Revision(), m_lengthMin.Revision(), m_lengthMax.Revision(),
                      m_positionMin.Revision(), m_positionMax.Revision(), m_results.Revision()},
            .resultHeader = m_resultHeader.ColumnText(2),
            .topMost = m_captionMenu.TopMost(),
            .filterBannedTitles = m_captionMenu.FilterBannedTitles(),
            .window = m_lastPlace};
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
