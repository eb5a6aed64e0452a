// The edit box driven through its host window's messages: typing in each
// input mode, the keys with Shift and Ctrl (held in the thread's keyboard
// state, where the box reads them), the mouse, the wheel, the clipboard with
// Chinese text, the edit menu, the input method, the text from another thread
// and the pixels of the selection and the caret.
#include "toolkit/controls/DuiEdit.h"
#include "toolkit/TestHost.h"
#include "toolkit/ToolkitTestSupport.h"
#include "toolkit/controls/DuiMenu.h"
#include "toolkit/core/ClipboardText.h"
#include "util/CodePage.h"

#include <gtest/gtest.h>

#include <imm.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// GBK of 连衣裙 and of 中.
const std::string kDress = "\xC1\xAC\xD2\xC2\xC8\xB9";
const std::string kMiddle = "\xD6\xD0";

// Ctrl and Shift as GetKeyState sees them on this thread.
void HoldKeys(DuiKeyModifiers modifiers) {
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_CONTROL] = modifiers.control ? 0x80 : 0;
    state[VK_SHIFT] = modifiers.shift ? 0x80 : 0;
    SetKeyboardState(state);
}

// The pixels of a box's text area in its own image, once it has drawn.
std::vector<std::uint32_t> TextPixels(DuiEdit& box) {
    PumpMessages();
    const DuiRect t = AdjustRect(box.TextRect(), -box.Rect().x, -box.Rect().y, 0, 0);
    std::vector<std::uint32_t> pixels;
    for (int y = int(t.y); y < int(t.Bottom()); ++y)
        for (int x = int(t.x); x < int(t.Right()); ++x)
            pixels.push_back(box.Image()->Pixel(x, y));
    return pixels;
}

class EditBoxes : public ::testing::Test {
protected:
    void TearDown() override { HoldKeys({}); }

    void Make(const DuiEditOptions& options, const DuiRect& rect = {20, 20, 200, 24}) {
        ASSERT_TRUE(edit.Create(h.hwnd(), rect, options));
        edit.SetChangeHandler([this](DuiEdit&) { ++changes; });
    }
    void MakeLines(std::string text, const DuiRect& rect = {20, 20, 200, 100}) {
        Make({.text = std::move(text), .multiLine = true}, rect);
    }
    void Focus() { h.host.SetFocus(&edit); }
    // A key press as the window gets it; true when the box consumed it.
    LRESULT Key(UINT key, DuiKeyModifiers modifiers = {}) {
        HoldKeys(modifiers);
        const LRESULT consumed = DuiDispatch(&edit, WM_KEYDOWN, key, 0);
        SendMessageW(h.hwnd(), WM_KEYUP, key, 0);
        HoldKeys({});
        return consumed;
    }
    void SendKey(UINT key, DuiKeyModifiers modifiers = {}) {
        HoldKeys(modifiers);
        SendMessageW(h.hwnd(), WM_KEYDOWN, key, 0);
        HoldKeys({});
    }
    void Type(std::string_view ascii) {
        for (char c : ascii)
            SendMessageW(h.hwnd(), WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 0);
    }
    // A point inside the text, a few pixels into column `column` of a line
    // of ASCII letters about 6 pixels wide each.
    LPARAM TextPoint(float dx, float dy = 0) const {
        const DuiRect t = edit.TextRect();
        return Point(int(t.x + dx), int(t.y + 4 + dy));
    }
    void Press(LPARAM at, WPARAM flags = MK_LBUTTON) { SendMessageW(h.hwnd(), WM_LBUTTONDOWN, flags, at); }
    void Release(LPARAM at) { SendMessageW(h.hwnd(), WM_LBUTTONUP, 0, at); }
    std::string Text() { return edit.Text(); }

    TestHost h;
    DuiEdit edit;
    int changes = 0;
};

TEST_F(EditBoxes, TextIsNormalisedWhenSet) {
    const struct {
        const char* text;
        bool multiLine;
        const char* stored;
        int lines;
    } cases[] = {
        {"a\nb", true, "ab", 1},
        {"a\r\nb", true, "a\r\nb", 2},
        {"x\r\ny", false, "x", 1},
    };
    for (const auto& c : cases) {
        DuiEdit box;
        ASSERT_TRUE(box.Create(h.hwnd(), {20, 20, 200, 60}, {.multiLine = c.multiLine}));
        box.SetText(c.text);
        EXPECT_EQ(box.Text(), c.stored) << c.text;
        EXPECT_EQ(box.TextModel().Model().LineCount(), c.lines) << c.text;
        box.Destroy();
    }
}

TEST_F(EditBoxes, EachInputModeTypesItsCharacters) {
    using Mode = DuiEditInputMode;
    const struct {
        Mode mode;
        const char* typed;
        const char* text;
    } cases[] = {
        {Mode::Normal, "Ab 1.", "Ab 1."},    {Mode::Integer, "ab-1.2x3", "-123"},
        {Mode::Decimal, "-1.5.2a", "-1.52"}, {Mode::ReadOnly, "abc", ""},
        {Mode::Masked, "pw1", "pw1"},
    };
    for (const auto& c : cases) {
        DuiEdit box;
        ASSERT_TRUE(box.Create(h.hwnd(), {20, 20, 200, 24}, {.inputMode = c.mode}));
        h.host.SetFocus(&box);
        Type(c.typed);
        EXPECT_EQ(box.Text(), c.text) << int(c.mode);
        box.Destroy();
    }
}

// Reached with Tab, a one-line box has its text selected, so that typing
// replaces it; a click, or a box of many lines, keeps the caret where it was.
TEST_F(EditBoxes, TabIntoAOneLineBoxSelectsItsText) {
    Make({.text = "15"});
    DuiEdit lines;
    ASSERT_TRUE(lines.Create(h.hwnd(), {20, 60, 200, 60}, {.text = "a\r\nb", .multiLine = true}));
    h.host.SetFocus(&lines, DuiFocusSource::Keyboard);
    EXPECT_EQ(lines.SelectedText(), "") << "many lines";
    h.host.SetFocus(&edit, DuiFocusSource::Keyboard);
    EXPECT_EQ(edit.SelectedText(), "15");
    Type("9");
    EXPECT_EQ(Text(), "9");
    h.host.SetFocus(&lines);
    h.host.SetFocus(&edit); // as a click gives it
    EXPECT_EQ(edit.SelectedText(), "");
    lines.Destroy();
}

TEST_F(EditBoxes, AMaskedBoxShowsTheMaskAndRefusesSelection) {
    Make({.text = "abc", .inputMode = DuiEditInputMode::Masked});
    EXPECT_EQ(edit.TextModel().Model().DisplayText(1), "***");
    Focus();
    WriteClipboardText(h.hwnd(), L"before");
    Press(TextPoint(1));
    SendMessageW(h.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, TextPoint(60));
    Release(TextPoint(60));
    EXPECT_EQ(edit.Anchor(), edit.Caret()) << "drag";
    Key(VK_END);
    EXPECT_EQ(Key(VK_LEFT, {.shift = true}), 1);
    EXPECT_EQ(edit.Anchor(), edit.Caret()) << "shift";
    for (UINT key : {'A', 'C', 'X', 'V'})
        EXPECT_EQ(Key(key, {.control = true}), -1) << char(key);
    EXPECT_EQ(edit.Anchor(), edit.Caret()) << "ctrl+a";
    EXPECT_EQ(Text(), "abc");
    EXPECT_EQ(ReadClipboardText(h.hwnd()), std::wstring(L"before"));
}

TEST_F(EditBoxes, MovementKeysFollowTheLines) {
    // Lines "ab", "" and "cdef".
    MakeLines("ab\r\n\r\ncdef");
    Focus();
    const struct {
        const char* name;
        EditPosition from;
        UINT key;
        DuiKeyModifiers modifiers;
        EditPosition caret;
        EditPosition anchor;
    } cases[] = {
        {"right at the end of the next-to-last line", {2, 0}, VK_RIGHT, {}, {3, 0}, {3, 0}},
        {"right at the end of the text stays", {3, 4}, VK_RIGHT, {}, {3, 4}, {3, 4}},
        {"left at column 0 to the end of the line above", {2, 0}, VK_LEFT, {}, {1, 2}, {1, 2}},
        {"left at the start stays", {1, 0}, VK_LEFT, {}, {1, 0}, {1, 0}},
        {"up on the first line to its start", {1, 2}, VK_UP, {}, {1, 0}, {1, 0}},
        {"up keeps the column within the line", {3, 3}, VK_UP, {}, {2, 0}, {2, 0}},
        {"down on the last line stays", {3, 1}, VK_DOWN, {}, {3, 1}, {3, 1}},
        {"down", {1, 1}, VK_DOWN, {}, {2, 0}, {2, 0}},
        {"end", {3, 1}, VK_END, {}, {3, 4}, {3, 4}},
        {"home", {3, 3}, VK_HOME, {}, {3, 0}, {3, 0}},
        {"shift extends", {3, 1}, VK_RIGHT, {.shift = true}, {3, 2}, {3, 1}},
        {"shift+home extends", {3, 3}, VK_HOME, {.shift = true}, {3, 0}, {3, 3}},
    };
    for (const auto& c : cases) {
        edit.Select(c.from, c.from);
        EXPECT_EQ(Key(c.key, c.modifiers), 1) << c.name;
        EXPECT_EQ(edit.Caret(), c.caret) << c.name;
        EXPECT_EQ(edit.Anchor(), c.anchor) << c.name;
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(EditBoxes, DeletingKeys) {
    // Line 1: a 中 b; line 2: c.
    const std::string text = "a" + kMiddle + "b\r\nc";
    MakeLines(text);
    Focus();
    const struct {
        const char* name;
        EditPosition anchor, caret;
        UINT key;
        std::string result;
        EditPosition after;
    } cases[] = {
        {"delete without a selection does nothing", {1, 1}, {1, 1}, VK_DELETE, text, {1, 1}},
        {"delete removes the selection", {1, 0}, {1, 2}, VK_DELETE, "b\r\nc", {1, 0}},
        {"backspace takes a whole double-byte character", {1, 2}, {1, 2}, VK_BACK, "ab\r\nc", {1, 1}},
        {"backspace at column 0 joins the lines", {2, 0}, {2, 0}, VK_BACK, "a" + kMiddle + "bc", {1, 3}},
        {"backspace at the start does nothing", {1, 0}, {1, 0}, VK_BACK, text, {1, 0}},
        {"backspace removes the selection", {2, 1}, {1, 2}, VK_BACK, "a" + kMiddle, {1, 2}},
    };
    for (const auto& c : cases) {
        edit.SetText(text);
        edit.Select(c.anchor, c.caret);
        Key(c.key);
        EXPECT_EQ(Text(), c.result) << c.name;
        EXPECT_EQ(edit.Caret(), c.after) << c.name;
        EXPECT_EQ(edit.Anchor(), c.after) << c.name;
    }
}

TEST_F(EditBoxes, EnterBreaksOnlyAMultiLineBox) {
    MakeLines("ab");
    Focus();
    edit.Select({1, 1}, {1, 1});
    SendKey(VK_RETURN);
    EXPECT_EQ(Text(), "a\r\nb");
    EXPECT_EQ(edit.Caret(), (EditPosition{2, 0}));

    DuiEdit single;
    ASSERT_TRUE(single.Create(h.hwnd(), {20, 150, 200, 24}, {.text = "ab"}));
    h.host.SetFocus(&single);
    EXPECT_EQ(DuiDispatch(&single, WM_KEYDOWN, VK_RETURN, 0), -1);
    EXPECT_EQ(single.Text(), "ab");
}

TEST_F(EditBoxes, TypingReplacesTheSelectionAndReportsEveryChange) {
    MakeLines("hello");
    Focus();
    edit.Select({1, 1}, {1, 4});
    Type("EY");
    EXPECT_EQ(Text(), "hEYo");
    EXPECT_EQ(edit.Caret(), (EditPosition{1, 3}));
    EXPECT_EQ(changes, 2); // one per character: the replaced selection is not a change of its own
    Key(VK_BACK);
    edit.SetText("new", DuiCaretPlacement::End);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(edit.Caret(), (EditPosition{1, 3}));
}

TEST_F(EditBoxes, DoubleClickSelectsAWordAndAThirdPressTheLine) {
    MakeLines("abc_def\r\nxy");
    Press(TextPoint(4)); // in "abc"
    Release(TextPoint(4));
    Press(TextPoint(4), DuiDoubleClickMark);
    Release(TextPoint(4));
    EXPECT_EQ(edit.SelectedText(), "abc");
    Press(TextPoint(4));
    Release(TextPoint(4));
    EXPECT_EQ(edit.SelectedText(), "abc_def");
    PumpMessagesFor(550); // too late for a third press
    Press(TextPoint(4));
    Release(TextPoint(4));
    EXPECT_EQ(edit.SelectedText(), "");
}

// A press with Shift selects from the caret to the press, before it or after
// it, and a drag from there carries the selection on from the same anchor.
TEST_F(EditBoxes, ShiftAndAPressSelectsFromTheCaret) {
    MakeLines("abcdef\r\nghijkl");
    const float lineHeight = edit.TextModel().LineHeight();
    Press(TextPoint(1)); // line 1, column 0
    Release(TextPoint(1));
    Press(TextPoint(150, lineHeight), MK_LBUTTON | MK_SHIFT); // after the end of line 2
    Release(TextPoint(150, lineHeight));
    EXPECT_EQ(edit.SelectedText(), "abcdef\r\nghijkl");
    Press(TextPoint(1, lineHeight), MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(edit.SelectedText(), "abcdef\r\n");
    SendMessageW(h.hwnd(), WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, TextPoint(150));
    Release(TextPoint(150));
    EXPECT_EQ(edit.SelectedText(), "abcdef");
    // Without Shift a press starts again.
    Press(TextPoint(1, lineHeight));
    Release(TextPoint(1, lineHeight));
    EXPECT_EQ(edit.SelectedText(), "");
}

TEST_F(EditBoxes, DraggingSelectsAndAboveTheTextGoesALineUp) {
    MakeLines("abcdef\r\nghijkl");
    const float lineHeight = edit.TextModel().LineHeight();
    Press(TextPoint(1, lineHeight)); // line 2, column 0
    SendMessageW(h.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, TextPoint(200, lineHeight));
    EXPECT_EQ(edit.SelectedText(), "ghijkl");
    SendMessageW(h.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, TextPoint(1, -20)); // above the text
    EXPECT_EQ(edit.Caret(), (EditPosition{1, 0}));
    Release(TextPoint(1, -20));
    EXPECT_EQ(edit.SelectedText(), "abcdef\r\n");
    SendMessageW(h.hwnd(), WM_MOUSEMOVE, 0, TextPoint(200, lineHeight)); // released: no drag
    EXPECT_EQ(edit.Caret(), (EditPosition{1, 0}));
}

TEST_F(EditBoxes, TheWheelScrollsThreeLinesANotchAndStopsAtTheLastLine) {
    std::string text;
    for (int i = 1; i <= 20; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    MakeLines(text + "last");
    Focus();
    const float lineHeight = edit.TextModel().LineHeight();
    const float limit = float(edit.TextModel().Model().TotalHeight()) - edit.TextRect().height;
    ASSERT_GT(limit, 3 * lineHeight);
    SendMessageW(h.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), 0);
    EXPECT_FLOAT_EQ(edit.VerticalOffset(), -3 * lineHeight);
    EXPECT_EQ(edit.VerticalBar().Position(), int(3 * lineHeight));
    for (int i = 0; i < 20; ++i)
        SendMessageW(h.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), 0);
    EXPECT_FLOAT_EQ(edit.VerticalOffset(), -limit);
    SendMessageW(h.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_FLOAT_EQ(edit.VerticalOffset(), -limit + 3 * lineHeight);
}

// The wheel scrolls the box under the pointer, over its scroll bar too, not
// the focused one; with the pointer outside the window the focused box scrolls.
TEST_F(EditBoxes, TheWheelScrollsTheBoxUnderThePointer) {
    std::string text;
    for (int i = 1; i <= 30; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    MakeLines(text, {20, 20, 200, 100});
    DuiEdit other;
    ASSERT_TRUE(other.Create(h.hwnd(), {20, 140, 200, 100}, {.text = text, .multiLine = true}));
    Focus();
    const auto wheelAt = [&](float x, float y) {
        POINT at{LONG(x), LONG(y)};
        ClientToScreen(h.hwnd(), &at);
        SendMessageW(h.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), MAKELPARAM(at.x, at.y));
    };
    const DuiRect bar = other.VerticalBar().Rect();
    const struct {
        const char* where;
        std::function<void()> wheel;
        float focusedOffset;
        float otherOffset;
    } cases[] = {
        {"over the other box's text", [&] { wheelAt(60, 180); }, 0, -3},
        {"over the other box's bar", [&] { wheelAt(bar.x + bar.width / 2, bar.y + bar.height / 2); }, 0, -6},
        {"outside the window", [&] { wheelAt(-50, -50); }, -3, -6},
    };
    const float line = edit.TextModel().LineHeight();
    for (const auto& c : cases) {
        c.wheel();
        EXPECT_FLOAT_EQ(edit.VerticalOffset(), c.focusedOffset * line) << c.where;
        EXPECT_FLOAT_EQ(other.VerticalOffset(), c.otherOffset * line) << c.where;
    }
    other.Destroy();
}

TEST_F(EditBoxes, TheScrollBarScrollsTheText) {
    std::string text;
    for (int i = 1; i <= 20; ++i)
        text += "line\r\n";
    MakeLines(text);
    const DuiRect bar = edit.VerticalBar().Rect();
    const LPARAM downArrow = Point(int(bar.x + 5), int(bar.Bottom() - 4));
    Press(downArrow);
    PumpMessagesFor(150); // the first step comes 100 ms after the press
    Release(downArrow);
    EXPECT_LT(edit.VerticalOffset(), 0.0f);
    EXPECT_EQ(-edit.VerticalOffset(), float(edit.VerticalBar().Position()));
    EXPECT_NE(h.host.Focus(), &edit.VerticalBar()); // the bar never takes the focus
}

TEST_F(EditBoxes, ChineseTextRoundTripsThroughTheClipboard) {
    MakeLines("");
    Focus();
    // 连衣裙, a line break, 中, and 😀 and 한 which GBK cannot hold.
    ASSERT_TRUE(WriteClipboardText(h.hwnd(), L"\u8fde\u8863\u88d9\r\n\u4e2d\U0001F600\ud55c"));
    SendKey('V', {.control = true});
    EXPECT_EQ(Text(), kDress + "\r\n" + kMiddle);
    EXPECT_EQ(edit.Caret(), (EditPosition{2, 1}));
    SendKey('A', {.control = true});
    SendKey('C', {.control = true});
    EXPECT_EQ(ReadClipboardText(h.hwnd()), std::wstring(L"\u8fde\u8863\u88d9\r\n\u4e2d"));
    SendKey('X', {.control = true});
    EXPECT_EQ(Text(), "");
    SendKey('V', {.control = true});
    SendKey('V', {.control = true});
    EXPECT_EQ(Text(), kDress + "\r\n" + kMiddle + kDress + "\r\n" + kMiddle);
}

TEST_F(EditBoxes, ASingleLineBoxPastesTheFirstLineAndLoneLineFeedsBreakLines) {
    Make({});
    Focus();
    ASSERT_TRUE(WriteClipboardText(h.hwnd(), L"one\ntwo"));
    SendKey('V', {.control = true});
    EXPECT_EQ(Text(), "one");

    DuiEdit lines;
    ASSERT_TRUE(lines.Create(h.hwnd(), {20, 150, 200, 60}, {.multiLine = true}));
    h.host.SetFocus(&lines);
    SendKey('V', {.control = true});
    EXPECT_EQ(lines.Text(), "one\r\ntwo");
}

TEST_F(EditBoxes, ClipboardFailuresLeaveTheTextAlone) {
    MakeLines("keep");
    Focus();
    ASSERT_TRUE(WriteClipboardText(h.hwnd(), L"pasted"));
    edit.Select({1, 0}, {1, 4});
    // Another thread holds the clipboard open.
    std::atomic<bool> held{false};
    std::atomic<bool> done{false};
    std::thread holder([&] {
        if (OpenClipboard(nullptr)) {
            held = true;
            while (!done)
                Sleep(5);
            CloseClipboard();
        } else {
            held = true;
        }
    });
    while (!held)
        Sleep(1);
    SendKey('X', {.control = true});
    SendKey('V', {.control = true});
    done = true;
    holder.join();
    EXPECT_EQ(Text(), "keep");
}

TEST_F(EditBoxes, TheEditMenuOffersWhatTheBoxCanDo) {
    using State = DuiMenuItemState;
    constexpr State N = State::Normal;
    constexpr State D = State::Disabled;
    const struct {
        const char* name;
        DuiEditInputMode mode;
        const char* text;
        bool selected;
        bool clipboard;
        State cut, copy, paste, selectAll;
    } cases[] = {
        {"selection", DuiEditInputMode::Normal, "abc", true, true, N, N, N, N},
        {"no selection", DuiEditInputMode::Normal, "abc", false, false, D, D, D, N},
        {"read-only", DuiEditInputMode::ReadOnly, "abc", true, true, D, N, D, N},
        {"empty", DuiEditInputMode::Normal, "", false, true, D, D, N, D},
    };
    DuiMenu& menu = EditContextMenu();
    for (const auto& c : cases) {
        DuiEdit box;
        ASSERT_TRUE(box.Create(h.hwnd(), {20, 20, 200, 24}, {.text = c.text, .inputMode = c.mode}));
        if (c.clipboard)
            WriteClipboardText(h.hwnd(), L"x");
        else if (OpenClipboard(h.hwnd())) {
            EmptyClipboard();
            CloseClipboard();
        }
        std::vector<State> states;
        menu.SetCreatedRoutine([&](HWND window, bool) {
            for (int row : {1, 2, 3, 5})
                states.push_back(menu.ItemState(row));
            PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
        });
        h.host.SetFocus(&box);
        if (c.selected)
            box.Select({1, 0}, {1, 2});
        SendMessageW(h.hwnd(), WM_RBUTTONUP, 0, Point(30, 30));
        EXPECT_EQ(states, (std::vector<State>{c.cut, c.copy, c.paste, c.selectAll})) << c.name;
        box.Destroy();
    }
    // A chosen item arrives as a command, handled like Ctrl and its key.
    Make({.text = "abc"});
    menu.SetCreatedRoutine([](HWND window, bool) { PostMessageW(window, WM_KEYDOWN, 'A', 0); });
    SendMessageW(h.hwnd(), WM_RBUTTONUP, 0, TextPoint(2));
    EXPECT_EQ(h.host.Focus(), &edit); // the command goes to the focus: the box took it
    EXPECT_EQ(edit.SelectedText(), "abc");
    menu.SetCreatedRoutine(nullptr);
}

// The input method's result comes through the seam; the character messages
// the system sends for it as well are sent here as they would arrive.
class ComposingEdit : public DuiEdit {
public:
    std::wstring result;

protected:
    std::wstring ReadCompositionResult() override { return result; }
};

TEST_F(EditBoxes, ComposedTextIsInsertedOnce) {
    const struct {
        const char* name;
        std::wstring result;
        std::string text;
    } cases[] = {
        {"a Chinese word from the input method", L"\u8fde\u8863\u88d9", kDress},
        {"letters in English mode from the character messages", L"abc", "abc"},
        {"mixed: the composition, not its echo", L"a\u4e2d", "a" + kMiddle},
    };
    for (const auto& c : cases) {
        ComposingEdit box;
        ASSERT_TRUE(box.Create(h.hwnd(), {20, 20, 200, 24}));
        h.host.SetFocus(&box);
        box.result = c.result;
        SendMessageW(h.hwnd(), WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
        for (wchar_t unit : c.result)
            SendMessageW(h.hwnd(), WM_CHAR, WPARAM(unit), 0);
        EXPECT_EQ(box.Text(), c.text) << c.name;
        Type("z"); // typing goes on as usual after the echo
        EXPECT_EQ(box.Text(), c.text + "z") << c.name;
        box.Destroy();
    }
}

TEST_F(EditBoxes, ACompositionTheSystemCompletesIsReadFromTheInputContextAndInsertedOnce) {
    // No seam: the window's own input context gets a composition and
    // completes it, as an input method does. The box must read the result
    // from the context (the characters the system sends after it are not
    // GBK and type nothing), and must not type it twice.
    Make({});
    Focus();
    HIMC context = ImmGetContext(h.hwnd());
    if (!context)
        GTEST_SKIP() << "no input context on this system";
    std::wstring word = L"\u8fde\u8863\u88d9"; // 连衣裙
    const bool completed = ImmSetCompositionStringW(context, SCS_SETSTR, word.data(),
                                                    DWORD(word.size() * sizeof(wchar_t)), nullptr, 0) &&
                           ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    ImmReleaseContext(h.hwnd(), context);
    if (!completed)
        GTEST_SKIP() << "the input context takes no composition on this system";
    PumpMessages();
    EXPECT_EQ(Text(), kDress);
    Type("z");
    EXPECT_EQ(Text(), kDress + "z");
}

TEST_F(EditBoxes, DigitBoxesDetachTheInputMethodWhileFocused) {
    HIMC before = ImmGetContext(h.hwnd());
    if (!before)
        GTEST_SKIP() << "no input context on this system";
    ImmReleaseContext(h.hwnd(), before);
    Make({.text = "58", .inputMode = DuiEditInputMode::Integer});
    DuiEdit other;
    ASSERT_TRUE(other.Create(h.hwnd(), {20, 150, 200, 24}));
    Focus();
    HIMC during = ImmGetContext(h.hwnd());
    EXPECT_EQ(during, nullptr);
    if (during)
        ImmReleaseContext(h.hwnd(), during);
    h.host.SetFocus(&other);
    HIMC after = ImmGetContext(h.hwnd());
    EXPECT_NE(after, nullptr);
    if (after)
        ImmReleaseContext(h.hwnd(), after);
}

TEST_F(EditBoxes, TextFromAnotherThreadRunsOnTheWindowThread) {
    MakeLines("start");
    DWORD handlerThread = 0;
    edit.SetChangeHandler([&](DuiEdit&) { handlerThread = GetCurrentThreadId(); });
    std::string big;
    for (int i = 0; i < 2000; ++i)
        big += kDress + std::to_string(i) + "\r\n";
    std::string readBack;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        edit.SetText(big, DuiCaretPlacement::End);
        readBack = edit.Text();
        done = true;
    });
    while (!done) {
        PumpMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT | QS_SENDMESSAGE);
    }
    worker.join();
    EXPECT_EQ(readBack, big);
    EXPECT_EQ(handlerThread, GetCurrentThreadId());
    EXPECT_EQ(edit.Caret(), (EditPosition{2001, 0}));
    EXPECT_FLOAT_EQ(edit.VerticalOffset(),
                    -(float(edit.TextModel().Model().TotalHeight()) - edit.TextRect().height));
}

TEST_F(EditBoxes, LongLinesWrapWithoutAHorizontalBar) {
    const std::string longLine = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk";
    Make({.text = longLine + "\r\nx", .multiLine = true, .scrollBars = DuiEditScrollBars::Vertical},
         {20, 20, 120, 100});
    const EditTextModel& model = edit.TextModel().Model();
    EXPECT_GE(model.Line(1).height, 2 * edit.TextModel().LineHeight());
    EXPECT_EQ(model.Line(2).y, model.Line(1).height);
    EXPECT_FLOAT_EQ(edit.HorizontalOffset(), 0.0f);
    // The end of the long line lies on a lower row than its start.
    edit.Select({1, 0}, {1, 0});
    const float startY = edit.CaretRect().y;
    edit.Select({1, int(longLine.size())}, {1, int(longLine.size())});
    EXPECT_GT(edit.CaretRect().y, startY);
}

// With both bars, the horizontal one is there only while a line is wider than
// the text, set or typed; the text has its room otherwise.
TEST_F(EditBoxes, TheHorizontalBarShowsOnlyForALineWiderThanTheBox) {
    const std::string wide(60, 'w');
    Make({.text = "short", .multiLine = true, .scrollBars = DuiEditScrollBars::Both}, {20, 20, 120, 100});
    Focus();
    const float fullHeight = edit.TextRect().height;
    const struct {
        const char* step;
        std::function<void()> act;
        bool shown;
    } steps[] = {
        {"short text", [] {}, false},
        {"a wide line set", [&] { edit.SetText("short\r\n" + wide); }, true},
        {"short text set again", [&] { edit.SetText("x"); }, false},
        {"a line typed wider than the box", [&] { Type(wide); }, true},
        {"the text taken away", [&] { edit.SetText(""); }, false},
    };
    for (const auto& step : steps) {
        step.act();
        PumpMessages();
        EXPECT_EQ(edit.HorizontalBar().Visible(), step.shown) << step.step;
        EXPECT_TRUE(edit.VerticalBar().Visible()) << step.step;
        if (step.shown)
            EXPECT_LT(edit.TextRect().height, fullHeight) << step.step;
        else
            EXPECT_FLOAT_EQ(edit.TextRect().height, fullHeight) << step.step;
    }
}

// A box whose lines do not wrap measures a line when it comes into view: a
// wide line far below the top brings the bar when it is scrolled to or the
// caret goes there, not before, and setting a long text measures only the
// lines shown.
TEST_F(EditBoxes, AWideLineBringsTheBarWhenItComesIntoView) {
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += i == 1500 ? std::string(60, 'w') + "\r\n" : "x\r\n";
    const struct {
        const char* how;
        std::function<void()> act;
    } ways[] = {
        {"scrolled to", [&] { edit.SetVerticalOffset(-float(edit.TextModel().Model().Line(1501).y)); }},
        {"the caret moved there", [&] { edit.Select({1501, 3}, {1501, 3}); }},
    };
    Make({.multiLine = true, .scrollBars = DuiEditScrollBars::Both}, {20, 20, 120, 100});
    for (const auto& way : ways) {
        edit.SetText(text);
        PumpMessages();
        const EditTextModel& model = edit.TextModel().Model();
        EXPECT_LT(model.Line(1000).width, 0) << way.how; // never shown: not measured
        EXPECT_FALSE(edit.HorizontalBar().Visible()) << way.how;
        way.act();
        PumpMessages();
        EXPECT_GE(model.Line(1501).width, 0) << way.how;
        EXPECT_TRUE(edit.HorizontalBar().Visible()) << way.how;
        EXPECT_GT(edit.HorizontalBar().Maximum(), 0) << way.how;
    }
}

// The box keeps the pixels of lines it drew: what it shows after scrolling
// away and back is what it showed, and a line whose text, selection or
// colour changed is drawn anew, never taken from what was kept.
TEST_F(EditBoxes, KeptLinesShowWhatADrawingAfreshShows) {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    Make({.text = text, .multiLine = true, .scrollBars = DuiEditScrollBars::Vertical}, {20, 20, 120, 100});
    PumpMessages();
    auto image = [&] { return TextPixels(edit); };
    const std::vector<std::uint32_t> first = image();
    edit.SetVerticalOffset(-300);
    const std::vector<std::uint32_t> away = image();
    EXPECT_NE(away, first);
    edit.SetVerticalOffset(0);
    EXPECT_EQ(image(), first) << "scrolled back";

    const struct {
        const char* change;
        std::function<void()> make;
        std::function<void()> undo;
    } changes[] = {
        {"a selection", [&] { edit.Select({1, 0}, {2, 2}); }, [&] { edit.Select({1, 0}, {1, 0}); }},
        {"the text colour", [&] { edit.TextColour(0xFFFF0000); }, [&] { edit.TextColour(0xE6000000); }},
        {"a line's text", [&] { edit.SetText("lime 0\r\n" + text.substr(8)); }, [&] { edit.SetText(text); }},
    };
    for (const auto& c : changes) {
        c.make();
        EXPECT_NE(image(), first) << c.change;
        c.undo();
        EXPECT_EQ(image(), first) << c.change << " taken back";
    }
}

// After a frame the box draws the pages around the view ahead, at the offset
// it has now: paged or scrolled to, those lines must show what a box that
// drew them there shows.
TEST_F(EditBoxes, LinesDrawnAheadShowWhatADrawingThereShows) {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "line " + std::to_string(i) + (i % 3 ? " abc" : " xyz") + "\r\n";
    const DuiEditOptions options{.text = text, .multiLine = true, .scrollBars = DuiEditScrollBars::Vertical};
    Make(options, {20, 20, 120, 100});
    TextPixels(edit);
    for (int i = 0; i < 20; ++i) { // a pause: the pages around are drawn ahead
        Sleep(20);
        PumpMessages();
    }
    const float page = edit.TextRect().height;
    for (const float by : {page, page / 2, -page, 3.5f}) {
        edit.SetVerticalOffset(edit.VerticalOffset() - by);
        const std::vector<std::uint32_t> shown = TextPixels(edit);
        DuiEdit fresh;
        ASSERT_TRUE(fresh.Create(h.hwnd(), edit.Rect(), options));
        fresh.SetVerticalOffset(edit.VerticalOffset());
        EXPECT_EQ(shown, TextPixels(fresh)) << "moved by " << by;
    }
}

// A box drawn at one size and then resized shows what a box made at the new
// size shows: lines kept from before never stand in for lines that look
// different now (a wrapped line breaks elsewhere, a line shows further).
TEST_F(EditBoxes, AResizedBoxShowsWhatABoxMadeAtThatSizeShows) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "line " + std::to_string(i) + " " + std::string(std::size_t(i % 7) * 5, 'x') + "\r\n";
    for (const auto bars :
         {DuiEditScrollBars::Both, DuiEditScrollBars::Vertical}) { // wrapped: no horizontal bar
        const DuiEditOptions options{.text = text, .multiLine = true, .scrollBars = bars};
        for (const DuiRect& to :
             {DuiRect{20, 20, 210, 140}, DuiRect{20, 20, 90, 70}, DuiRect{20, 20, 125, 100}}) {
            DuiEdit resized;
            ASSERT_TRUE(resized.Create(h.hwnd(), {20, 20, 120, 100}, options));
            TextPixels(resized);
            resized.Move(to.x, to.y, to.width, to.height);
            DuiEdit fresh;
            ASSERT_TRUE(fresh.Create(h.hwnd(), to, options));
            EXPECT_EQ(TextPixels(resized), TextPixels(fresh))
                << int(bars) << " to " << to.width << " x " << to.height;
        }
    }
}

// The background and the border are drawn once and kept: a box whose colour
// or size changed must look as a box made that way.
TEST_F(EditBoxes, AChangedColourOrSizeLooksAsABoxMadeThatWay) {
    const DuiRect rect{20, 20, 150, 80};
    const struct {
        const char* change;
        std::function<void(DuiEdit&)> apply;
        DuiRect madeRect;
        Argb madeColour;
    } cases[] = {
        {"the background", [](DuiEdit& e) { e.BackColour(0xFF3366CC); }, rect, 0xFF3366CC},
        {"the size", [](DuiEdit& e) { e.Move(std::nullopt, std::nullopt, 120, 60); }, {20, 20, 120, 60}, 0},
    };
    const auto pixels = [](DuiEdit& box) {
        PumpMessages();
        std::vector<std::uint32_t> all;
        for (int y = 0; y < box.Image()->Height(); ++y)
            for (int x = 0; x < box.Image()->Width(); ++x)
                all.push_back(box.Image()->Pixel(x, y));
        return all;
    };
    for (const auto& c : cases) {
        DuiEditOptions options{.text = "ab\r\ncd", .multiLine = true, .scrollBars = DuiEditScrollBars::None};
        TestHost host;
        DuiEdit changed;
        ASSERT_TRUE(changed.Create(host.hwnd(), rect, options));
        PumpMessages();
        c.apply(changed);
        if (c.madeColour)
            options.backgroundColour = c.madeColour;
        TestHost other;
        DuiEdit made;
        ASSERT_TRUE(made.Create(other.hwnd(), c.madeRect, options));
        EXPECT_EQ(pixels(changed), pixels(made)) << c.change;
    }
}

// Page down and up move the view and the caret by a page; Ctrl+Home and
// Ctrl+End go to either end of the text; with Shift each extends the
// selection. A box of 100 lines of which about 6 show.
TEST_F(EditBoxes, PagesAndTheEndsOfTheText) {
    std::string text;
    for (int i = 1; i <= 100; ++i)
        text += "line " + std::to_string(i) + (i < 100 ? "\r\n" : "");
    MakeLines(text);
    Focus();
    const int page = int(edit.TextRect().height / edit.TextModel().LineHeight());
    ASSERT_GT(page, 2);
    const struct {
        const char* keys;
        UINT key;
        DuiKeyModifiers modifiers;
        EditPosition caret;
        EditPosition anchor;
    } steps[] = {
        {"page down", VK_NEXT, {}, {1 + page, 0}, {1 + page, 0}},
        {"page down again", VK_NEXT, {}, {1 + 2 * page, 0}, {1 + 2 * page, 0}},
        {"page up", VK_PRIOR, {}, {1 + page, 0}, {1 + page, 0}},
        {"ctrl+end", VK_END, {.control = true}, {100, 8}, {100, 8}},
        {"page down at the end", VK_NEXT, {}, {100, 8}, {100, 8}},
        {"ctrl+home", VK_HOME, {.control = true}, {1, 0}, {1, 0}},
        {"shift+page down", VK_NEXT, {.shift = true}, {1 + page, 0}, {1, 0}},
        {"ctrl+shift+end", VK_END, {.control = true, .shift = true}, {100, 8}, {1, 0}},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Key(step.key, step.modifiers), 1) << step.keys;
        EXPECT_EQ(edit.Caret(), step.caret) << step.keys;
        EXPECT_EQ(edit.Anchor(), step.anchor) << step.keys;
        // The caret's line is in view.
        const float top = float(edit.TextModel().Model().Line(edit.Caret().line).y) + edit.VerticalOffset();
        EXPECT_GE(top, -0.5f) << step.keys;
        EXPECT_LE(top + edit.TextModel().LineHeight(), edit.TextRect().height + 0.5f) << step.keys;
    }
}

TEST_F(EditBoxes, SelectedTextIsWhiteOnTheSelectionColour) {
    MakeLines("abcdefgh abcdefgh");
    Focus();
    edit.Select({1, 0}, {1, 8});
    PumpMessages();
    // The selection's first row of pixels lies above the glyphs.
    const DuiRect t = edit.TextRect();
    const std::uint32_t selected = h.host.BackBuffer().Pixel(int(t.x + 10), int(t.y + 1));
    EXPECT_LT(PixelRed(selected), 90);
    EXPECT_GT(PixelGreen(selected), 120);
    EXPECT_LT(PixelGreen(selected), 180);
    EXPECT_GT(PixelBlue(selected), 230);
    // Beyond the selection the background stays light.
    const std::uint32_t plain = h.host.BackBuffer().Pixel(int(t.Right() - 3), int(t.y + 1));
    EXPECT_GT(PixelRed(plain), 200);
    // Inside the selection some pixels are the white text.
    int white = 0;
    for (int y = int(t.y); y < int(t.y + edit.TextModel().LineHeight()); ++y)
        for (int x = int(t.x); x < int(t.x + 40); ++x) {
            const std::uint32_t p = h.host.BackBuffer().Pixel(x, y);
            white += PixelRed(p) > 230 && PixelGreen(p) > 230 && PixelBlue(p) > 230;
        }
    EXPECT_GT(white, 5);
}

TEST_F(EditBoxes, TheCaretBlinksInTheBackBufferAndLeavesTheBackgroundBehind) {
    ComposingEdit box;
    ASSERT_TRUE(box.Create(h.hwnd(), {20, 20, 200, 24}));
    h.host.SetFocus(&box);
    box.result = L"\u8fde\u8863\u88d9";
    SendMessageW(h.hwnd(), WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
    ASSERT_TRUE(box.CaretShown());
    const DuiRect caret = box.CaretRect();
    EXPECT_GT(caret.x, box.TextRect().x + 30); // after three characters
    const int x = int(caret.x);
    const int y = int(caret.y + caret.height / 2);
    const std::uint32_t background = h.host.BackBuffer().Pixel(x + 4, y);
    EXPECT_LT(PixelRed(h.host.BackBuffer().Pixel(x, y)), 60);
    // Blink off: the column is what it was before.
    const DWORD start = GetTickCount();
    while (box.CaretShown() && GetTickCount() - start < 2000)
        PumpMessagesFor(20);
    ASSERT_FALSE(box.CaretShown());
    EXPECT_EQ(h.host.BackBuffer().Pixel(x, y), background);
    // And on again.
    while (!box.CaretShown() && GetTickCount() - start < 3000)
        PumpMessagesFor(20);
    EXPECT_LT(PixelRed(h.host.BackBuffer().Pixel(x, y)), 60);
}

TEST_F(EditBoxes, LosingTheFocusHidesTheCaretAndCollapsesTheSelection) {
    Make({.text = "abc"});
    DuiEdit other;
    ASSERT_TRUE(other.Create(h.hwnd(), {20, 150, 200, 24}));
    Focus();
    edit.Select({1, 0}, {1, 2});
    ASSERT_TRUE(edit.CaretShown());
    h.host.SetFocus(&other);
    EXPECT_FALSE(edit.CaretShown());
    EXPECT_EQ(edit.Anchor(), edit.Caret());
    EXPECT_TRUE(other.CaretShown());
}

} // namespace
