// The edit box's input: mouse, keys, typed characters, the input method, the
// clipboard and the edit menu.
//
// Mouse (a masked box only places the caret: no selection by the mouse):
//   event                                    what happens
//   left press in the text                   caret and anchor at the point; a drag starts
//   double click (a press with the mark)     the word around the point; the time is kept
//   left press within 500 ms of a double     the whole line of the caret
//   move while dragging                      the caret follows the point; above or below
//                                            the text it goes a line up or down
//   left release                             the drag ends
//   right release                            the edit menu; the box takes the focus first,
//                                            since the chosen command goes to the focus
#include "toolkit/controls/DuiEdit.h"
#include "toolkit/controls/DuiMenu.h"
#include "toolkit/core/ClipboardText.h"
#include "toolkit/core/DuiWindow.h"
#include "util/CodePage.h"

#include <windowsx.h>

#include <algorithm>

namespace {

constexpr DWORD kTripleClickMs = 500;

// The edit menu's rows (1-based; 4 is the separator).
constexpr int kMenuCut = 1;
constexpr int kMenuCopy = 2;
constexpr int kMenuPaste = 3;
constexpr int kMenuSelectAll = 5;

DuiMenuItemState Available(bool available) {
    return available ? DuiMenuItemState::Normal : DuiMenuItemState::Disabled;
}

bool HasNonAscii(std::string_view gbk) {
    return std::any_of(gbk.begin(), gbk.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// ImmGetContext / ImmReleaseContext.
class InputContext {
public:
    explicit InputContext(HWND window) noexcept : m_window(window), m_context(ImmGetContext(window)) {}
    InputContext(const InputContext&) = delete;
    InputContext& operator=(const InputContext&) = delete;
    ~InputContext() {
        if (m_context)
            ImmReleaseContext(m_window, m_context);
    }
    HIMC get() const noexcept { return m_context; }

private:
    HWND m_window;
    HIMC m_context;
};

} // namespace

EditPosition DuiEdit::PositionAt(LPARAM point) {
    const float x = float(GET_X_LPARAM(point)) - Rect().x - m_textRect.x - m_horizontalOffset;
    const float y = float(GET_Y_LPARAM(point)) - Rect().y - m_textRect.y - m_verticalOffset;
    const int line = m_text.Model().LineAtHeight(y);
    return {line, m_text.ColumnAt(line, x, y - float(m_text.Model().Line(line).y))};
}

void DuiEdit::OnButtonDown(WPARAM wParam, LPARAM point) {
    const float x = float(GET_X_LPARAM(point)) - Rect().x;
    const float y = float(GET_Y_LPARAM(point)) - Rect().y;
    if (!RectContains(m_textRect, x, y))
        return;
    const DWORD now = GetTickCount();
    // Shift with a single press moves the caret and keeps the anchor: the
    // selection reaches from where it began to the press (and on with a drag).
    const bool extend = wParam != DuiDoubleClickMark && (wParam & MK_SHIFT) != 0 && !Masked();
    m_caret = PositionAt(point);
    if (!extend)
        m_anchor = m_caret;
    m_dragging = false;
    if (extend) {
        m_doubleClicked = false;
        m_dragging = true;
    } else if (!Masked()) {
        const EditTextModel& model = m_text.Model();
        if (wParam == DuiDoubleClickMark) {
            const auto [from, to] = WordAround(model.LineText(m_caret.line), m_caret.column);
            m_anchor = {m_caret.line, from};
            m_caret.column = to;
            m_doubleClicked = true;
            m_doubleClickTime = now;
        } else if (m_doubleClicked && now - m_doubleClickTime < kTripleClickMs) {
            m_anchor = {m_caret.line, 0};
            m_caret.column = model.LineLength(m_caret.line);
            m_doubleClicked = false;
        } else {
            m_doubleClicked = false;
            m_dragging = true;
        }
    }
    AfterMove();
}

void DuiEdit::OnMouseMove(LPARAM point) {
    if (!m_dragging || !IsAttached() || Root()->Pressed() != this)
        return;
    const float y = float(GET_Y_LPARAM(point)) - Rect().y;
    EditPosition target = PositionAt(point);
    if (m_multiLine && (y < m_textRect.y || y >= m_textRect.Bottom())) {
        // Beyond the text: a line up or down, at the column under the point.
        const int line =
            std::clamp(m_caret.line + (y < m_textRect.y ? -1 : 1), 1, m_text.Model().LineCount());
        const float x = float(GET_X_LPARAM(point)) - Rect().x - m_textRect.x - m_horizontalOffset;
        target = {line, m_text.ColumnAt(line, x, 0)};
    }
    target = m_text.Model().Clamp(target);
    if (target == m_caret)
        return;
    m_caret = target;
    AfterMove();
}

void DuiEdit::OnContextMenu() {
    if (Masked() || !IsAttached())
        return;
    Root()->SetFocus(this);
    const bool selected = m_anchor != m_caret;
    DuiMenu& menu = EditContextMenu();
    menu.ItemState(kMenuCut, Available(selected && !ReadOnly()));
    menu.ItemState(kMenuCopy, Available(selected));
    menu.ItemState(kMenuPaste, Available(ClipboardHasText() && !ReadOnly()));
    menu.ItemState(kMenuSelectAll, Available(!m_text.Model().Text().empty()));
    menu.Popup(GetHostWindow());
}

bool DuiEdit::OnWheel(WPARAM wParam) {
    if (!m_multiLine || !HasScrollBar(m_scrollBars, DuiEditScrollBars::Vertical) ||
        !m_verticalBar.IsAttached() || m_verticalBar.Maximum() < 1)
        return false;
    const float step = 3 * m_text.LineHeight();
    SetVerticalOffset(m_verticalOffset + (GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? step : -step));
    return true;
}

void DuiEdit::OnCharacter(WPARAM code) {
    // The system sends an inserted composition again as characters.
    if (!m_compositionEcho.empty() && m_compositionEcho.front() == wchar_t(code)) {
        m_compositionEcho.erase(0, 1);
        return;
    }
    m_compositionEcho.clear();
    if (AcceptsTypedCharacter(m_text.Model().Mode(), unsigned(code), m_text.Model().Text()))
        InsertText(std::string(1, char(code)));
}

std::wstring DuiEdit::ReadCompositionResult() {
    InputContext context(GetHostWindow());
    if (!context.get())
        return {};
    const LONG bytes = ImmGetCompositionStringW(context.get(), GCS_RESULTSTR, nullptr, 0);
    if (bytes <= 0)
        return {};
    std::wstring result(std::size_t(bytes) / sizeof(wchar_t), L'\0');
    const LONG read = ImmGetCompositionStringW(context.get(), GCS_RESULTSTR, result.data(), DWORD(bytes));
    result.resize(read > 0 ? std::size_t(read) / sizeof(wchar_t) : 0);
    return result;
}

void DuiEdit::OnComposition(LPARAM flags) {
    if (flags & GCS_RESULTSTR)
        InsertComposition(ReadCompositionResult());
}

void DuiEdit::InsertComposition(std::wstring_view result) {
    // The other modes detach the input method: composed text is not theirs.
    if (m_text.Model().Mode() != DuiEditInputMode::Normal)
        return;
    const std::string gbk = WideToGbk(result);
    if (!HasNonAscii(gbk))
        return; // the character messages that follow type it
    InsertText(gbk);
    m_compositionEcho = std::wstring(result);
}

DuiKeyModifiers DuiEdit::KeyModifiers() {
    return {GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0};
}

bool DuiEdit::OnCommand(WPARAM wParam) {
    const UINT command = LOWORD(wParam);
    if (command != kEditCommandCut && command != kEditCommandCopy && command != kEditCommandPaste &&
        command != kEditCommandSelectAll)
        return false;
    return OnKey(command, {.control = true});
}

bool DuiEdit::OnKey(UINT key, DuiKeyModifiers modifiers) {
    if (modifiers.control) {
        if (Masked())
            return false;
        switch (key) {
        case 'A':
            SelectAll();
            return true;
        case 'C':
            CopySelection();
            return true;
        case 'V':
            Paste();
            return true;
        case 'X':
            Cut();
            return true;
        case VK_HOME:
        case VK_END:
            // The start or the end of the whole text.
            MoveCaret(key == VK_HOME ? EditPosition{} : m_text.Model().End(), modifiers.shift);
            return true;
        default:
            return false;
        }
    }
    switch (key) {
    case VK_BACK:
        Backspace();
        return true;
    case VK_DELETE:
        DeleteSelection();
        return true;
    case VK_RETURN:
        if (!m_multiLine)
            return false;
        InsertText("\r\n");
        return true;
    case VK_SPACE:
        return true; // the space itself arrives as a character
    case VK_PRIOR:
    case VK_NEXT:
        if (!m_multiLine)
            return false;
        MovePage(key == VK_NEXT ? 1 : -1, modifiers.shift && !Masked());
        return true;
    case VK_UP:
    case VK_DOWN:
        if (!m_multiLine)
            return false;
        [[fallthrough]];
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
        MoveCaret(KeyTarget(key), modifiers.shift && !Masked());
        return true;
    default:
        return false;
    }
}

EditPosition DuiEdit::KeyTarget(UINT key) const {
    const EditTextModel& model = m_text.Model();
    const EditPosition c = m_caret;
    const int length = model.LineLength(c.line);
    switch (key) {
    case VK_HOME:
        return {c.line, 0};
    case VK_END:
        return {c.line, length};
    case VK_LEFT:
        if (c.column > 0)
            return {c.line, c.column - 1};
        if (m_multiLine && c.line > 1)
            return {c.line - 1, model.LineLength(c.line - 1)};
        return c;
    case VK_RIGHT:
        if (c.column < length)
            return {c.line, c.column + 1};
        if (c.line < model.LineCount())
            return {c.line + 1, 0};
        return c;
    case VK_UP:
        if (c.line == 1)
            return {1, 0};
        return {c.line - 1, std::min(c.column, model.LineLength(c.line - 1))};
    case VK_DOWN:
        if (c.line == model.LineCount())
            return c;
        return {c.line + 1, std::min(c.column, model.LineLength(c.line + 1))};
    default:
        return c;
    }
}

// Page up and down move the view and the caret by the lines the box shows,
// as the system's edit box does; the caret keeps its column where it can.
void DuiEdit::MovePage(int direction, bool extend) {
    const EditTextModel& model = m_text.Model();
    const float lineHeight = std::max(1.0f, m_text.LineHeight());
    const int lines = std::max(1, int(m_textRect.height / lineHeight));
    const int line = std::clamp(m_caret.line + direction * lines, 1, model.LineCount());
    m_verticalOffset -= float(direction * lines) * lineHeight;
    ClampOffsets();
    MoveCaret({line, std::min(m_caret.column, model.LineLength(line))}, extend);
}

void DuiEdit::MoveCaret(EditPosition to, bool extend) {
    m_caret = m_text.Model().Clamp(to);
    if (!extend)
        m_anchor = m_caret;
    AfterMove();
}

void DuiEdit::Backspace() {
    if (ReadOnly() || DeleteSelection())
        return;
    const EditPosition before = KeyTarget(VK_LEFT);
    if (before == m_caret)
        return; // at the start of the text
    m_anchor = m_caret;
    m_caret = before;
    DeleteSelection();
}

void DuiEdit::SelectAll() {
    m_anchor = {};
    m_caret = m_text.Model().End();
    ScrollToBottom();
    AfterMove();
}

void DuiEdit::CopySelection() {
    if (m_anchor != m_caret)
        WriteClipboardText(GetHostWindow(), GbkToWide(SelectedText()));
}

void DuiEdit::Paste() {
    if (ReadOnly())
        return;
    const std::optional<std::wstring> text = ReadClipboardText(GetHostWindow());
    if (text && !text->empty())
        InsertText(WideToGbk(*text));
}

void DuiEdit::Cut() {
    // The text changes only once the clipboard has it.
    if (!ReadOnly() && m_anchor != m_caret && WriteClipboardText(GetHostWindow(), GbkToWide(SelectedText())))
        DeleteSelection();
}
