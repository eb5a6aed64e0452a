// What the main window's controls do (the table in MainWindow.h), the help
// balloons, the list's shortcuts (Ctrl+V, Ctrl+Z, Ctrl+Y) and closing.
#include "app/KeyboardShortcutHook.h"
#include "app/MainWindow.h"
#include "app/ProgramFiles.h"
#include "generate/BannedTitleFilter.h"
#include "words/RootWordList.h"
#include "toolkit/controls/DuiCaptionButton.h"
#include "toolkit/core/PopupWindow.h"
#include "util/CodePage.h"

namespace {

// The help balloons' texts, in the balloon markup.
constexpr char kMainWordHelp[] =
    "<font face=\"微软雅黑\" "
    "size=\"5\">如果是一个主词，格式是：<br>连衣裙--100<br>如果是多个主词，格式是：<br>"
    "连衣裙--100<br>吊带裙--50<br>前面是商品主词，中间是两个减号，后面是组合标题的数量<br>"
    "组合的数量请按需设置，写多少就组合多少，不宜设置太多</font>";
constexpr char kLengthHelp[] =
    "<font face=\"微软雅黑\" size=\"5\">标题字符长度设置介绍：默认设置为58-60，表示58-60<br>"
    "个字符，也就是标题长度为30个汉字，如果需要组合50<br>个汉字的标题，可以把标题字符长度范围设置为98-100";
constexpr char kPositionHelp[] =
    "<font face=\"微软雅黑\" "
    "size=\"5\">主词插入位置设置介绍：默认设置为1-15，比如一个标题由1个主词和14个词根共15个"
    "词组合成的，<br>如果设置1-15，则主词会随机出现在标题1-15的位置，假如你想要你的主词靠前，可以将范围设置<"
    "br>"
    "为1-5，则标题主词必定出现在前5位，如果你要每个标题的主词都出现在第1位，则范围设置为1-1</font>";
constexpr char kShuffleHelp[] =
    "<font face=\"微软雅黑\" size=\"5\">点击旁边的随机排序按钮，可以对生成的标题进<br>"
    "行随机排序，适合多个主词批量生成标题时使用</font>";

// The text of a root word that holds a banned word.
constexpr Argb kBannedRowColour = MakeArgb(255, 204, 0, 0);

// The root-word list's area, measured from the window's top-left corner: the
// shortcuts act only with the pointer strictly inside it.
constexpr RECT kListArea{10, 160, 245, 455};

DuiTopLevelRoutine Do(std::function<void()> action) {
    return [action = std::move(action)](DuiControl*, UINT, WPARAM, LPARAM) { action(); };
}

BOOL CALLBACK FindMenuOrMessageBox(HWND window, LPARAM found) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window))
        return TRUE;
    const DuiPopupKind kind = PopupKindOf(window);
    if (kind != DuiPopupKind::Menu && kind != DuiPopupKind::MessageBox)
        return TRUE;
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
}

// The toolkit's message box leaves its owner enabled (and a run's box belongs
// to the worker's thread), so the main window taking input does not show that
// none is open: the program's own popups are looked for among the windows.
bool MenuOrMessageBoxOpen() {
    bool found = false;
    EnumWindows(FindMenuOrMessageBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

LRESULT CALLBACK MainWindow::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_CLOSE) {
        // Closing ends the program at once, a run included: the working state
        // is on the disk by now (OnCloseRequest), and nothing else needs
        // tearing down.
        TerminateProcess(GetCurrentProcess(), 0);
        return 0;
    }
    if (self && message == WM_ENDSESSION && wParam) {
        // Windows is shutting down or the user logs off: the process ends
        // without a WM_CLOSE once this returns.
        self->SaveStateAndWait();
        return 0;
    }
    if (self && message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE)
        self->OnActivated();
    if (self && message == kMsgListShortcut) {
        self->OnListShortcut(ListShortcut(wParam));
        return 0;
    }
    if (self && self->m_run.HandleMessage(message, wParam, lParam))
        return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

void MainWindow::WireCommands() {
    m_run.Attach({.window = m_window,
                  .host = &m_host,
                  .start = &m_start,
                  .mainWords = &m_mainWords,
                  .results = &m_results,
                  .resultHeader = &m_resultHeader,
                  .rootWords = &m_rootWordRows,
                  .gradient = &m_gradient,
                  .lengthMin = &m_lengthMin,
                  .lengthMax = &m_lengthMax,
                  .positionMin = &m_positionMin,
                  .positionMax = &m_positionMax,
                  .sharesShown = [this] { m_rootWordMenu.SharesChanged(); },
                  .filterBannedTitles = [this] { return m_captionMenu.FilterBannedTitles(); },
                  .bannedFilter = [this] { return m_bannedWords.Filter(); }});
    m_resultCommands.Attach(m_window, m_results);
    // Before the host plays its closing animation and hides the window.
    m_host.SetMessageHook([this](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
        return message == WM_CLOSE && !OnCloseRequest() ? 0 : -1;
    });
    m_start.SetEventHandler(DuiEvtClick, Do([this] {
        m_run.OnStartClick(m_startSecondPress ? StartClick::SecondOfDouble : StartClick::Single);
    }));
    m_host.SetLeftDownHook([this](HWND, DuiControl* control, WPARAM keys, LPARAM, int) {
        m_startSecondPress = control == &m_start && keys == DuiDoubleClickMark;
    });
    m_shuffle.SetEventHandler(DuiEvtClick, Do([this] { m_resultCommands.Shuffle(); }));
    m_copy.SetEventHandler(DuiEvtClick, Do([this] { m_resultCommands.Copy(); }));
    m_save.SetEventHandler(DuiEvtClick, Do([this] { m_resultCommands.Save(); }));
    m_import.SetEventHandler(DuiEvtClick, Do([this] { m_rootWordMenu.Import(); }));
    m_weightZone.SetEventHandler(DuiEvtClick, Do([this] { m_rootWordMenu.ReorderByWeight(); }));
    m_shareZone.SetEventHandler(DuiEvtClick, Do([this] { m_rootWordMenu.ReorderByShare(); }));
    m_rootWords.SetEventHandler(WM_RBUTTONDOWN, Do([this] { m_rootWordMenu.Popup(); }));
    m_rootWords.SetEventHandler(WM_MOUSEMOVE, Do([this] { ShowBannedWordTip(); }));
    m_rootWordMenu.SetListChangedHandler([this] { MarkBannedWords(); });
    m_rootWordMenu.SetBannedWordFile(&m_bannedWords);
    m_host.SetClickHook([this](HWND, DuiControl* control, WPARAM, LPARAM, int kind) {
        auto* button = dynamic_cast<DuiCaptionButton*>(control);
        if (kind == kDuiKindCaptionButton && button && button->ButtonKind() == DuiCaptionButtonKind::Menu)
            m_captionMenu.Popup();
    });
    const struct {
        DuiPicture* icon;
        const char* text;
    } helps[] = {
        {&m_mainWordHelp, kMainWordHelp},
        {&m_lengthHelp, kLengthHelp},
        {&m_positionHelp, kPositionHelp},
        {&m_shuffleHelp, kShuffleHelp},
    };
    for (const auto& help : helps) {
        help.icon->SetEventHandler(DuiEvtMouseEnter, Do([this, text = help.text] { ShowHelp(text); }));
        help.icon->SetEventHandler(DuiEvtMouseLeave, Do([this] { m_balloon.Hide(); }));
    }
    InstallKeyboardShortcutHook(
        [this](int heldModifier, int virtualKey) { OnKeyPress(heldModifier, virtualKey); });
}

bool MainWindow::OnCloseRequest() {
    // The state is written before the window goes; when it cannot be, the
    // user decides, with the window still there.
    return SaveStateAndWait() || CloseWithoutSavedState();
}

void MainWindow::MarkBannedWords() {
    const std::shared_ptr<const BannedTitleFilter> words = m_bannedWords.Filter();
    const BannedTitleFilter& filter = *words;
    const int rows = m_rootWords.RowCount();
    if (filter.Empty() && !m_rowsMarked)
        return; // nothing to mark and nothing marked: a list of any size costs nothing
    m_bannedWordOfRow.assign(std::size_t(rows), std::string());
    m_rowsMarked = false;
    for (int row = 1; row <= rows; ++row) {
        std::string& banned = m_bannedWordOfRow[std::size_t(row - 1)];
        if (!filter.Empty())
            banned = filter.FirstWord(m_rootWords.CellText(row, kWordColumn));
        m_rootWords.SetRowTextColour(row, banned.empty() ? m_rootWords.TextColour() : kBannedRowColour, false);
        m_rowsMarked = m_rowsMarked || !banned.empty();
    }
    m_tipRow = -1;
    m_rootWords.Redraw();
}

void MainWindow::OnActivated() {
    if (m_bannedWords.Changed())
        MarkBannedWords();
}

void MainWindow::ShowBannedWordTip() {
    const int row = m_rootWords.HoverRow();
    if (row == m_tipRow)
        return;
    m_tipRow = row;
    const bool marked = row >= 1 && std::size_t(row) <= m_bannedWordOfRow.size() &&
                        !m_bannedWordOfRow[std::size_t(row - 1)].empty();
    m_host.SetToolTip(&m_rootWords, marked ? Utf8ToGbk("含违规词：") + m_bannedWordOfRow[std::size_t(row - 1)]
                                           : std::string());
}

void MainWindow::ShowHelp(const char* utf8Markup) {
    POINT at{};
    GetCursorPos(&at);
    m_balloon.Show(m_window, {at.x + 20, at.y + 20}, Utf8ToGbk(utf8Markup));
}

void MainWindow::OnKeyPress(int heldModifier, int virtualKey) {
    // Runs inside the system's hook call: only a message leaves from here.
    if (heldModifier != kModifierControl)
        return;
    for (const ListShortcut shortcut : {ListShortcut::Paste, ListShortcut::Undo, ListShortcut::Redo}) {
        if (virtualKey == int(shortcut))
            PostMessageW(m_window, kMsgListShortcut, WPARAM(shortcut), 0);
    }
}

void MainWindow::OnListShortcut(ListShortcut shortcut) {
    if (!ListShortcutApplies())
        return;
    switch (shortcut) {
    case ListShortcut::Paste:
        m_rootWordMenu.Paste();
        break;
    case ListShortcut::Undo:
        m_rootWordMenu.Undo();
        break;
    case ListShortcut::Redo:
        m_rootWordMenu.Redo();
        break;
    }
}

bool MainWindow::ListShortcutApplies() const {
    // A dialog of the program (the weight dialog, the open dialog) disables
    // the window; the keys belong to it.
    if (!IsWindowEnabled(m_window) || MenuOrMessageBoxOpen())
        return false;
    // In an edit box of the window the keys are the box's own (Ctrl+V pastes
    // there); the hook sees them all the same.
    DuiControl* focus = m_host.Focus();
    if (GetForegroundWindow() == m_window && focus && focus->Kind() == kDuiKindEdit)
        return false;
    POINT pointer{};
    GetCursorPos(&pointer);
    // The window itself must be what lies under the pointer: a window over it
    // keeps its own keys.
    HWND under = WindowFromPoint(pointer);
    if (!under || GetAncestor(under, GA_ROOT) != m_window)
        return false;
    RECT window{};
    GetWindowRect(m_window, &window);
    const LONG x = pointer.x - window.left;
    const LONG y = pointer.y - window.top;
    return x > kListArea.left && x < kListArea.right && y > kListArea.top && y < kListArea.bottom;
}
