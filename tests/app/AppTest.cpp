// The program's own pieces on real windows: the modifier the keyboard hook
// reports, the caption menu's top-most toggle, the root-word paste, undo and
// redo through the root-word menu, and the weight dialog driven through
// window messages.
#include "ModalBoxes.h"
#include "app/CaptionMenu.h"
#include "app/KeyboardShortcutHook.h"
#include "app/ListViewRowTable.h"
#include "app/RootWordMenu.h"
#include "app/WeightDialog.h"
#include "toolkit/TestHost.h"
#include "toolkit/controls/DuiMenu.h"
#include "toolkit/core/ClipboardText.h"
#include "util/CodePage.h"
#include "words/MemoryRowTable.h"
#include "words/RootWordCommands.h"
#include "words/RootWordList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

TEST(KeyboardShortcutHook, OneModifierIsRememberedTheLastOnePressed) {
    const struct {
        DWORD key;
        bool down;
        int held; // after the key
    } keys[] = {
        {VK_LCONTROL, true, kModifierControl}, {VK_LSHIFT, true, kModifierShift}, // replaces Ctrl
        {'V', true, kModifierShift},                                  // so Ctrl, Shift, V reports (16, 86)
        {'V', false, kModifierShift},          {VK_LSHIFT, false, 0}, // releasing any modifier clears it
        {VK_RCONTROL, true, kModifierControl}, {VK_RMENU, true, kModifierAlt},
        {VK_RWIN, true, kModifierWindows},     {VK_LCONTROL, false, 0},
    };
    int held = 0;
    for (const auto& k : keys) {
        held = HeldModifierAfter(held, k.key, k.down);
        EXPECT_EQ(held, k.held) << k.key << (k.down ? " down" : " up");
    }
}

TEST(CaptionMenu, TheToggleSetsTopMostAndTheFirstItemSaysTheOther) {
    TestHost h;
    CaptionMenu menu;
    menu.Build(h.hwnd());
    const auto topMost = [&] { return (GetWindowLongPtrW(h.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
    const struct {
        bool set;
        const char* firstItem; // UTF-8
    } steps[] = {{true, "取消置顶"}, {false, "窗口置顶"}, {true, "取消置顶"}};
    EXPECT_EQ(GbkToUtf8(WideToGbk(menu.Items().Item(1)->text)), "窗口置顶");
    for (const auto& s : steps) {
        menu.SetTopMost(s.set);
        EXPECT_EQ(topMost(), s.set);
        EXPECT_EQ(GbkToUtf8(WideToGbk(menu.Items().Item(1)->text)), s.firstItem);
        // The toggle, 过滤违规标题, 编辑违规词, three contact items and four separators.
        EXPECT_EQ(menu.Items().Count(), 10);
    }
}

// 过滤违规标题 is checked while titles with banned words are skipped, and a
// choice of it turns that off and on.
TEST(CaptionMenu, TheBannedTitleItemIsCheckedWhileTheFilterIsOn) {
    TestHost h;
    CaptionMenu menu;
    menu.Build(h.hwnd());
    const auto item = [&] { return menu.Items().Item(3); };
    ASSERT_EQ(GbkToUtf8(WideToGbk(item()->text)), "过滤违规标题");
    for (const bool on : {true, false, true}) {
        if (menu.FilterBannedTitles() != on) {
            const std::function<void()> choose = item()->routine; // the menu is filled again by it
            choose();
        }
        EXPECT_EQ(menu.FilterBannedTitles(), on);
        EXPECT_EQ(item()->state, on ? DuiMenuItemState::Checked : DuiMenuItemState::Normal);
        EXPECT_EQ(GbkToUtf8(WideToGbk(item()->text)), "过滤违规标题");
    }
}

// ---- Paste ----

// Another program holding the clipboard open, until the holder goes.
class ClipboardHolder {
public:
    ClipboardHolder() {
        m_thread = std::thread([this] {
            m_held = OpenClipboard(nullptr) != FALSE;
            SetEvent(m_opened);
            WaitForSingleObject(m_release, 10000);
            if (m_held)
                CloseClipboard();
        });
        WaitForSingleObject(m_opened, 5000);
    }
    ~ClipboardHolder() {
        SetEvent(m_release);
        m_thread.join();
        CloseHandle(m_opened);
        CloseHandle(m_release);
    }
    bool Held() const { return m_held; }

private:
    HANDLE m_opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE m_release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    bool m_held = false;
    std::thread m_thread;
};

// The root-word list's columns on a test host, and the row table the
// commands see over it.
struct TestRootWords {
    explicit TestRootWords(HWND host) {
        DuiListViewOptions options;
        options.singleSelection = false;
        view.Create(host, {10, 10, 237, 300}, options);
        for (const char* caption : {"ID", "商品词根", "权重", "几率"})
            view.InsertColumn(0, Utf8ToGbk(caption), 50);
    }
    ~TestRootWords() { view.Destroy(); }
    DuiListView view;
    ListViewRowTable list{view};
};

TEST(RootWordPaste, ABusyClipboardLeavesTheListAsItWas) {
    TestHost h;
    TestRootWords words(h.hwnd());
    ListViewRowTable& list = words.list;
    AppendRootWord(list, "a", "5");
    AppendRootWord(list, "b", "9");
    RootWordMenu menu;
    menu.Build(h.hwnd(), list);
    ASSERT_TRUE(WriteClipboardText(h.hwnd(), L"c\t7\r\n"));
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.Held());
        CloseTheNextBoxOf(h.hwnd());
        menu.Paste(); // returns when the warning is closed
        EXPECT_EQ(GbkToUtf8(WideToGbk(ClosedBoxTitle())), "提示信息：");
        EXPECT_EQ(list.RowCount(), 2);
        EXPECT_EQ(list.CellText(2, kWordColumn), "b");
    }
    menu.Paste(); // free again: the clipboard's words replace the list
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.CellText(1, kWordColumn), "c");
    EXPECT_EQ(list.CellText(1, kWeightColumn), "7");
}

// Puts data of one format alone on the clipboard (none: an empty clipboard).
void PutOnClipboard(HWND owner, UINT format = 0, const std::vector<std::uint8_t>& bytes = {}) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    if (format) {
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        std::copy(bytes.begin(), bytes.end(), static_cast<std::uint8_t*>(GlobalLock(memory)));
        GlobalUnlock(memory);
        SetClipboardData(format, memory); // the clipboard owns the memory now
    }
    CloseClipboard();
}

// A 1 x 1 picture as CF_DIB: its header, then one 32-bit pixel.
std::vector<std::uint8_t> OnePixelDib() {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = 1;
    header.biHeight = 1;
    header.biPlanes = 1;
    header.biBitCount = 32;
    std::vector<std::uint8_t> bytes(sizeof header + 4, 0xFF);
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

TEST(RootWordPaste, AClipboardWithoutAUsableWordLeavesTheListAndSaysSo) {
    TestHost h;
    TestRootWords words(h.hwnd());
    ListViewRowTable& list = words.list;
    AppendRootWord(list, "a", "5", "12");
    AppendRootWord(list, "b", "9", "3");
    list.SetSelection(2, {1});
    RootWordMenu menu;
    menu.Build(h.hwnd(), list);
    const struct {
        const char* name;
        std::function<void()> fill;
    } clipboards[] = {
        {"empty", [&] { PutOnClipboard(h.hwnd()); }},
        {"a picture", [&] { PutOnClipboard(h.hwnd(), CF_DIB, OnePixelDib()); }},
        {"line ends only", [&] { ASSERT_TRUE(WriteClipboardText(h.hwnd(), L"\r\n\r\n")); }},
    };
    for (const auto& c : clipboards) {
        c.fill();
        CloseTheNextBoxOf(h.hwnd());
        menu.Paste(); // returns when the warning is closed
        EXPECT_EQ(GbkToUtf8(WideToGbk(ClosedBoxTitle())), "提示信息：") << c.name;
        EXPECT_EQ(CopyAllRootWords(list), "a\t5\r\nb\t9\r\n") << c.name;
        EXPECT_EQ(list.CellText(1, kShareColumn), "12") << c.name;
        EXPECT_EQ(list.CurrentRow(), 2) << c.name;
        EXPECT_EQ(list.SelectedRows(), std::vector<int>{1}) << c.name;
    }
}

// ---- Undo and redo through the menu ----

// The row of the next popup menu to click, in UTF-8; none: the menu is closed
// without a choice.
std::string g_menuRow;

// Clicks the row as the mouse would (a greyed row takes no click), then closes
// the menu if the click left it open.
void CALLBACK ClickMenuRow(HWND, UINT, UINT_PTR id, DWORD) {
    HWND popup = DuiMenu::OpenPopup();
    DuiWindow* host = DuiWindow::FromWindow(popup);
    if (!host)
        return;
    KillTimer(nullptr, id);
    for (DuiControl* control = host->FirstTopLevel(); control; control = control->NextSibling()) {
        auto* row = dynamic_cast<DuiMenuItem*>(control);
        if (!row || GbkToUtf8(WideToGbk(row->Record().text)) != g_menuRow)
            continue;
        POINT at{int(row->Rect().x + row->Rect().width / 2), int(row->Rect().y + row->Rect().height / 2)};
        const LPARAM point = MAKELPARAM(at.x, at.y);
        ClientToScreen(popup, &at);
        SetCursorPos(at.x, at.y); // so that the popup does not see the mouse leave
        PostMessageW(popup, WM_MOUSEMOVE, 0, point);
        PostMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, point);
        PostMessageW(popup, WM_LBUTTONUP, 0, point);
    }
    PostMessageW(popup, WM_CLOSE, 0, 0);
}

TEST(RootWordMenu, UndoAndRedoStandAtTheTopGreyedWhileThereIsNoStep) {
    TestHost h;
    TestRootWords words(h.hwnd());
    DuiListView& view = words.view;
    ListViewRowTable& list = words.list;
    AppendRootWord(list, "a", "5", "12");
    AppendRootWord(list, "b", "9", "3");
    AppendRootWord(list, "c", "1", "0");
    list.SetSelection(3, {3, 1});
    RootWordMenu menu;
    menu.Build(h.hwnd(), list);
    const auto itemText = [&](int index) { return GbkToUtf8(WideToGbk(menu.Items().Item(index)->text)); };
    EXPECT_EQ(itemText(1), "撤销");
    EXPECT_EQ(itemText(3), "重做");
    EXPECT_EQ(itemText(5), "粘贴词根");

    const auto choose = [&](const char* row) {
        return [&menu, row] {
            g_menuRow = row;
            SetTimer(nullptr, 0, 20, ClickMenuRow);
            menu.Popup(); // returns when the menu has closed and its command has run
        };
    };
    const auto pasteXY = [&, paste = choose("粘贴词根")] {
        ASSERT_TRUE(WriteClipboardText(h.hwnd(), L"x\t3\r\ny\t4\r\n"));
        paste();
    };
    constexpr DuiMenuItemState kGrey = DuiMenuItemState::Disabled;
    constexpr DuiMenuItemState kOn = DuiMenuItemState::Normal;
    const std::string abc = "a\t5\r\nb\t9\r\nc\t1\r\n";
    const std::string xy = "x\t3\r\ny\t4\r\n";
    const struct {
        const char* name;
        std::function<void()> action;
        DuiMenuItemState undo; // as the next popup shows them
        DuiMenuItemState redo;
        std::string rows; // as 复制所有 copies them
    } steps[] = {
        {"nothing done yet", [] {}, kGrey, kGrey, abc},
        {"a greyed 撤销 takes no click", choose("撤销"), kGrey, kGrey, abc},
        {"清空列表", choose("清空列表"), kOn, kGrey, ""},
        {"撤销", choose("撤销"), kGrey, kOn, abc},
        {"重做", choose("重做"), kOn, kGrey, ""},
        {"撤销 once more", choose("撤销"), kGrey, kOn, abc},
        {"a command forgets the redo step", pasteXY, kOn, kGrey, xy},
        {"撤销 the paste", choose("撤销"), kGrey, kOn, abc},
        {"the 权重 header", [&] { menu.ReorderByWeight(); }, kOn, kGrey, "b\t9\r\na\t5\r\nc\t1\r\n"},
        {"撤销 the reordering", choose("撤销"), kGrey, kOn, abc},
    };
    for (const auto& step : steps) {
        step.action();
        choose("")(); // a popup shows the items' states
        EXPECT_EQ(menu.Items().Item(1)->state, step.undo) << step.name;
        EXPECT_EQ(menu.Items().Item(3)->state, step.redo) << step.name;
        EXPECT_EQ(CopyAllRootWords(list), step.rows) << step.name;
    }
    // Undone, the list has its shares, current row and selection back.
    EXPECT_EQ(list.CellText(1, kShareColumn), "12");
    EXPECT_EQ(list.CurrentRow(), 3);
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{3, 1}));
    EXPECT_TRUE(view.IsRowSelected(1));
    EXPECT_FALSE(view.IsRowSelected(2));
}

// ---- The weight dialog ----

WeightDialog* g_dialog = nullptr;
std::function<void(HWND)> g_script;

// Runs the script once the dialog is open (the dialog is modal: the test waits in it).
void CALLBACK DriveDialog(HWND, UINT, UINT_PTR id, DWORD) {
    if (!g_dialog || !g_dialog->Window())
        return;
    KillTimer(nullptr, id);
    g_script(g_dialog->Window());
}

void Open(WeightDialog& dialog, HWND owner, RowTable& list, WeightDialog::Mode mode,
          std::function<void(HWND)> script) {
    g_dialog = &dialog;
    g_script = std::move(script);
    SetTimer(nullptr, 0, 20, DriveDialog);
    dialog.Open(owner, list, mode, [] { return BannedWordList::FromText("ad\r\n"); });
}

void CALLBACK CloseDialog(HWND window, UINT, UINT_PTR, DWORD) {
    PostMessageW(window, WM_CLOSE, 0, 0);
}

void Type(HWND window, const char* text) {
    for (const char* c = text; *c; ++c)
        PostMessageW(window, WM_CHAR, WPARAM(*c), 0);
}

void Confirm(HWND window) {
    const LPARAM button = MAKELPARAM(18 + 54, 92 + 15);
    PostMessageW(window, WM_MOUSEMOVE, 0, button);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, button);
    PostMessageW(window, WM_LBUTTONUP, 0, button);
}

void Backspaces(HWND window, int count) {
    for (int i = 0; i < count; ++i)
        PostMessageW(window, WM_KEYDOWN, VK_BACK, 0);
}

TEST(WeightDialog, EditAddRefuseAndWhereTheListEnds) {
    TestHost owner;
    MemoryRowTable list;
    AppendRootWord(list, "a", "5");
    AppendRootWord(list, "b", "9");
    list.SetCurrentRow(2);
    WeightDialog dialog;

    // An edit writes the weight box as it stands into the current row; the
    // old weight is selected, so typing replaces it.
    Open(dialog, owner.hwnd(), list, WeightDialog::Mode::Edit, [](HWND w) {
        Type(w, "42x"); // the weight box takes digits only
        Confirm(w);
    });
    EXPECT_EQ(list.CellText(2, kWeightColumn), "42");
    EXPECT_EQ(list.VisibleRow(), 0); // after an edit the list stays where it was
    EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));

    // A banned word is refused and the dialog stays open until closed.
    int confirmations = 0;
    Open(dialog, owner.hwnd(), list, WeightDialog::Mode::Add, [&](HWND w) {
        Type(w, "ad");
        Confirm(w);
        ++confirmations;
        SetTimer(w, 1, 300, CloseDialog);
    });
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.VisibleRow(), 0); // closed without confirming: the last confirmation was an edit

    // An addition appends the word with the weight "1" and shows the last row.
    Open(dialog, owner.hwnd(), list, WeightDialog::Mode::Add, [](HWND w) {
        Type(w, "c");
        Confirm(w);
    });
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.CellText(3, kIdColumn), "3");
    EXPECT_EQ(list.CellText(3, kWordColumn), "c");
    EXPECT_EQ(list.CellText(3, kWeightColumn), "1");
    EXPECT_EQ(list.VisibleRow(), 3);

    // An empty weight is refused in the add mode, accepted in the edit mode.
    Open(dialog, owner.hwnd(), list, WeightDialog::Mode::Edit, [](HWND w) {
        Backspaces(w, 1); // the selected weight goes
        Confirm(w);
    });
    EXPECT_EQ(list.CellText(2, kWeightColumn), "");
}

} // namespace
