// Popup menus: size and placement, sub-menus, closing, and the delivery of the
// chosen command once the menu is gone. Each popup is driven by messages
// posted from the menu's created routine, which runs before its loop starts.
#include "toolkit/controls/DuiMenu.h"
#include "toolkit/TestHost.h"
#include "toolkit/core/PopupWindow.h"
#include "toolkit/core/ToolkitStartup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

RECT WorkArea() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

RECT WindowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// Puts the real mouse over a client point of a popup (so the window does not
// see it leave) and returns the point for its mouse messages.
LPARAM MouseTo(HWND popup, int x, int y) {
    POINT p{x, y};
    ClientToScreen(popup, &p);
    SetCursorPos(p.x, p.y);
    return MAKELPARAM(x, y);
}

HWND AnyMenuWindow() {
    return FindWindowW(kToolkitWindowClass, L"Re_DirovaDE_Menu");
}

// A menu of four rows and a separator: 4 x 22 + 3 + 16 = 107 pixels high.
void AddFourRowsAndASeparator(DuiMenu& menu, std::vector<std::string>* ran = nullptr) {
    for (const char* text : {"one(&O)", "two(&T)"})
        menu.AddRoutine(text, [ran, text] {
            if (ran)
                ran->push_back(text);
        });
    menu.AddSeparator();
    menu.AddCommand("three(&H)", 3);
    menu.AddCommand("four(&F)", 4);
}

TEST(Menus, SizeCountsRowsSeparatorsAndPadding) {
    DuiMenu menu;
    AddFourRowsAndASeparator(menu);
    EXPECT_EQ(menu.PopupSize().cy, 107);
    menu.ItemState(1, DuiMenuItemState::Hidden); // out of the size
    EXPECT_EQ(menu.PopupSize().cy, 85);
    menu.MinimumWidth(30);
    EXPECT_EQ(menu.PopupSize().cx, 50); // raised to 50
    menu.MinimumWidth(200);
    DuiMenu sub;
    menu.AddSubMenu("more", sub);
    EXPECT_EQ(menu.PopupSize().cx, 200); // no room added for the arrow with a set width
    menu.MinimumWidth(0);
    const int fromTexts = menu.PopupSize().cx;
    menu.RemoveItem(menu.Count());
    EXPECT_EQ(menu.PopupSize().cx, fromTexts - 15);
}

TEST(Menus, ItemOperationsIgnoreInvalidIndexes) {
    DuiMenu menu;
    menu.AddCommand("\xB8\xB4\xD6\xC6", 1); // 复制
    EXPECT_EQ(menu.ItemText(1), "\xB8\xB4\xD6\xC6");
    EXPECT_EQ(menu.ItemTextWide(1), L"\u590d\u5236");
    EXPECT_EQ(menu.ItemText(0), "");
    EXPECT_EQ(menu.ItemText(2, "x"), "");
    EXPECT_FALSE(menu.RemoveItem(2));
    EXPECT_FALSE(menu.IsValidIndex(0));
    EXPECT_EQ(menu.ItemState(5, DuiMenuItemState::Checked), DuiMenuItemState::Normal);
    menu.AccentColour(0xFF102030); // fills in the hot colour of items without one
    EXPECT_EQ(menu.Item(1)->hotColour, 0xFF102030u);
}

TEST(Menus, PlacementOpensAwayFromTheWorkAreaEdges) {
    TestHost owner;
    const RECT area = WorkArea();
    DuiMenu menu;
    AddFourRowsAndASeparator(menu);
    const SIZE size = menu.PopupSize();
    const struct {
        const char* name;
        int x, y;
        int left, top;
    } cases[] = {
        {"room to the right and below", 100, 100, 100, 100},
        {"near the right edge: to the left", int(area.right) - 10, 100, int(area.right) - 10 - size.cx, 100},
        {"near the bottom: upwards", 100, int(area.bottom) - 20, 100, int(area.bottom) - 20 - size.cy + 5},
    };
    for (const auto& c : cases) {
        RECT popup{};
        menu.SetCreatedRoutine([&popup](HWND window, bool topLevel) {
            EXPECT_TRUE(topLevel);
            popup = WindowRect(window);
            PostMessageW(window, WM_CLOSE, 0, 0);
        });
        menu.Popup(owner.hwnd(), c.x, c.y);
        EXPECT_EQ(popup.left, c.left) << c.name;
        EXPECT_EQ(popup.top, c.top) << c.name;
        EXPECT_EQ(popup.right - popup.left, size.cx) << c.name;
    }
    EXPECT_EQ(AnyMenuWindow(), nullptr);
}

TEST(Menus, EscClosesThePopupThatHasTheKeyboard) {
    TestHost owner;
    DuiMenu menu;
    AddFourRowsAndASeparator(menu);
    HWND popup = nullptr;
    menu.SetCreatedRoutine([&](HWND window, bool) {
        popup = window;
        PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    menu.Popup(owner.hwnd(), 100, 100);
    EXPECT_FALSE(IsWindow(popup));
}

TEST(Menus, TheCommandRunsAfterTheMenuIsGone) {
    TestHost owner;
    std::vector<UINT> commands;
    owner.host.SetMessageHook([&](HWND, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        if (message == WM_COMMAND) {
            EXPECT_EQ(AnyMenuWindow(), nullptr); // a dialog opened here finds no menu
            commands.push_back(UINT(wParam));
        }
        return -1;
    });
    DuiMenu menu;
    std::vector<std::string> ran;
    AddFourRowsAndASeparator(menu, &ran);
    // Chosen by accelerator (a plain key in a menu) and by a click on the row.
    const struct {
        const char* name;
        std::function<void(HWND)> choose;
        std::vector<UINT> commands;
        std::vector<std::string> routines;
    } cases[] = {
        {"key h", [](HWND w) { PostMessageW(w, WM_KEYDOWN, 'H', 0); }, {3}, {}},
        {"key t", [](HWND w) { PostMessageW(w, WM_KEYDOWN, 'T', 0); }, {}, {"two(&T)"}},
        {"click on four",
         [](HWND w) {
             const LPARAM row = MouseTo(w, 40, 8 + 22 + 22 + 3 + 22 + 11); // the fourth row
             PostMessageW(w, WM_MOUSEMOVE, 0, row);
             PostMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, row);
             PostMessageW(w, WM_LBUTTONUP, 0, row);
         },
         {4},
         {}},
    };
    for (const auto& c : cases) {
        commands.clear();
        ran.clear();
        menu.SetCreatedRoutine([&](HWND window, bool) { c.choose(window); });
        menu.Popup(owner.hwnd(), 100, 100);
        EXPECT_EQ(commands, c.commands) << c.name;
        EXPECT_EQ(ran, c.routines) << c.name;
    }
}

TEST(Menus, ADisabledRowDoesNothing) {
    TestHost owner;
    DuiMenu menu;
    std::vector<std::string> ran;
    AddFourRowsAndASeparator(menu, &ran);
    menu.ItemState(1, DuiMenuItemState::Disabled);
    menu.SetCreatedRoutine([](HWND window, bool) {
        PostMessageW(window, WM_KEYDOWN, 'O', 0);
        PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    menu.Popup(owner.hwnd(), 100, 100);
    EXPECT_TRUE(ran.empty());
}

class SubMenus : public ::testing::Test {
protected:
    void SetUp() override {
        menu.AddCommand("one", 1);
        menu.AddSubMenu("more(&M)", sub);
        menu.AddCommand("three", 3);
        sub.AddCommand("inner(&I)", 10);
        sub.SetCreatedRoutine([this](HWND window, bool topLevel) {
            EXPECT_FALSE(topLevel);
            subWindow = window;
            subOpened = GetTickCount();
            if (onSubOpened)
                onSubOpened(window);
        });
    }
    // Puts the mouse on the sub-menu row.
    static void HoverSubMenuRow(HWND popup) {
        PostMessageW(popup, WM_MOUSEMOVE, 0, MouseTo(popup, 40, 8 + 22 + 11));
    }

    TestHost owner;
    DuiMenu menu;
    DuiMenu sub;
    HWND subWindow = nullptr;
    DWORD subOpened = 0;
    std::function<void(HWND)> onSubOpened;
};

TEST_F(SubMenus, HoveringTheRowOpensItsSubMenuAfterHalfASecond) {
    DWORD hovered = 0;
    HWND top = nullptr;
    onSubOpened = [&](HWND window) {
        EXPECT_EQ(GetPropW(window, kMenuHostProperty), top); // the chain's top popup
        EXPECT_EQ(GetPropW(top, kMenuSubProperty), window);
        RECT parent = WindowRect(top);
        RECT mine = WindowRect(window);
        EXPECT_EQ(mine.left, parent.right - 10); // beside the parent
        EXPECT_EQ(mine.top, parent.top + 8 + 22 - 7);
        PostMessageW(top, WM_CLOSE, 0, 0); // closing the top closes the chain
    };
    menu.SetCreatedRoutine([&](HWND window, bool) {
        top = window;
        hovered = GetTickCount();
        HoverSubMenuRow(window);
    });
    menu.Popup(owner.hwnd(), 100, 100);
    ASSERT_NE(subWindow, nullptr);
    EXPECT_GE(subOpened - hovered, 450u);
    EXPECT_FALSE(IsWindow(subWindow));
    EXPECT_FALSE(IsWindow(top));
}

void CALLBACK ClosePopup(HWND popup, UINT, UINT_PTR, DWORD) {
    PostMessageW(popup, WM_CLOSE, 0, 0);
}

// A moment after the sub-menu row was hovered the mouse is on the next row; a
// later timer closes the menu once the sub-menu's delay has passed.
void CALLBACK MoveToTheNextRow(HWND popup, UINT, UINT_PTR id, DWORD) {
    KillTimer(popup, id);
    PostMessageW(popup, WM_MOUSEMOVE, 0, MouseTo(popup, 40, 8 + 44 + 11));
    SetTimer(popup, 98, 700, ClosePopup);
}

TEST_F(SubMenus, MovingOnBeforeHalfASecondLeavesItClosed) {
    menu.SetCreatedRoutine([](HWND window, bool) {
        HoverSubMenuRow(window);
        SetTimer(window, 99, 150, MoveToTheNextRow);
    });
    menu.Popup(owner.hwnd(), 100, 100);
    EXPECT_EQ(subWindow, nullptr);
}

TEST_F(SubMenus, AnotherApplicationTakingTheFocusClosesTheWholeChain) {
    TestWindow other;
    HWND top = nullptr;
    onSubOpened = [&](HWND window) {
        // The system tells the sub-menu it lost the activation to a window
        // outside the chain.
        PostMessageW(window, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(other.get()));
    };
    menu.SetCreatedRoutine([&](HWND window, bool) {
        top = window;
        PostMessageW(window, WM_KEYDOWN, 'M', 0); // opens the sub-menu at once
    });
    menu.Popup(owner.hwnd(), 100, 100);
    ASSERT_NE(subWindow, nullptr);
    EXPECT_FALSE(IsWindow(subWindow));
    EXPECT_FALSE(IsWindow(top));
}

TEST_F(SubMenus, ACommandOfTheSubMenuReachesTheOwnerOnceTheChainIsGone) {
    std::vector<UINT> commands;
    owner.host.SetMessageHook([&](HWND, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        if (message == WM_COMMAND) {
            EXPECT_EQ(AnyMenuWindow(), nullptr);
            commands.push_back(UINT(wParam));
        }
        return -1;
    });
    onSubOpened = [](HWND window) { PostMessageW(window, WM_KEYDOWN, 'I', 0); };
    menu.SetCreatedRoutine([](HWND window, bool) { PostMessageW(window, WM_KEYDOWN, 'M', 0); });
    menu.Popup(owner.hwnd(), 100, 100);
    EXPECT_EQ(commands, (std::vector<UINT>{10}));
}

HWND g_subMenu = nullptr;
HANDLE g_leftOnTheParent = nullptr;

// Waits on the top popup until its sub-menu is gone, then reads what the
// parent keeps of it and closes the menu.
void CALLBACK AfterTheSubMenuCloses(HWND top, UINT, UINT_PTR id, DWORD) {
    if (IsWindow(g_subMenu))
        return;
    KillTimer(top, id);
    g_leftOnTheParent = GetPropW(top, kMenuSubProperty);
    PostMessageW(top, WM_CLOSE, 0, 0);
}

TEST_F(SubMenus, ASubMenuClosedOnItsOwnLeavesNoHandleOnItsParent) {
    // Esc closes the sub-menu alone; the parent stays open and must not keep
    // the handle of a window that is gone (the system hands handles out again).
    g_leftOnTheParent = reinterpret_cast<HANDLE>(1);
    onSubOpened = [](HWND window) {
        g_subMenu = window;
        PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
        SetTimer(GetWindow(window, GW_OWNER), 1, 20, AfterTheSubMenuCloses);
    };
    menu.SetCreatedRoutine([](HWND window, bool) { PostMessageW(window, WM_KEYDOWN, 'M', 0); });
    menu.Popup(owner.hwnd(), 100, 100);
    ASSERT_NE(subWindow, nullptr);
    EXPECT_EQ(g_leftOnTheParent, nullptr);
}

// A menu with two rows that open sub-menus, switched between by their keys.
class TwoSubMenus : public ::testing::Test {
protected:
    void SetUp() override {
        menu.AddSubMenu("more(&M)", first);
        menu.AddSubMenu("else(&E)", second);
        first.AddCommand("inner(&I)", 10);
        second.AddCommand("other(&O)", 20);
    }

    TestHost owner;
    DuiMenu menu;
    DuiMenu first;
    DuiMenu second;
};

TEST_F(TwoSubMenus, SwitchingRowsEndsTheOpenSubMenusLoopBeforeTheNextOpens) {
    constexpr std::size_t kOpenings = 6;
    struct Opening {
        HWND window;
        bool previousGone;    // the sub-menu opened before it
        HWND innermost;       // DuiMenu::OpenPopup() as it opens
        std::uintptr_t stack; // how deep the stack stands
    };
    std::vector<Opening> openings;
    HWND top = nullptr;
    // Each sub-menu, once made, has the other row chosen; the last closes the menu.
    const auto opened = [&](HWND window, WPARAM otherRow) {
        volatile char marker = 0;
        const bool previousGone = openings.empty() || !IsWindow(openings.back().window);
        openings.push_back(
            {window, previousGone, DuiMenu::OpenPopup(), reinterpret_cast<std::uintptr_t>(&marker)});
        if (openings.size() < kOpenings)
            PostMessageW(top, WM_KEYDOWN, otherRow, 0);
        else
            PostMessageW(top, WM_CLOSE, 0, 0);
    };
    menu.SetCreatedRoutine([&](HWND window, bool) {
        top = window;
        PostMessageW(window, WM_KEYDOWN, 'M', 0);
    });
    first.SetCreatedRoutine([&](HWND window, bool) { opened(window, 'E'); });
    second.SetCreatedRoutine([&](HWND window, bool) { opened(window, 'M'); });
    menu.Popup(owner.hwnd(), 100, 100);
    ASSERT_EQ(openings.size(), kOpenings);
    for (std::size_t i = 0; i < kOpenings; ++i) {
        const Opening& o = openings[i];
        // The one before is gone and its loop has returned: the innermost
        // popup open is the top one.
        EXPECT_TRUE(o.previousGone) << i;
        EXPECT_EQ(o.innermost, top) << i;
        // Loops do not pile up with the switches: each sub-menu opens from
        // where the first did.
        EXPECT_EQ(o.stack, openings[0].stack) << i;
    }
    EXPECT_EQ(AnyMenuWindow(), nullptr);
    EXPECT_EQ(DuiMenu::OpenPopup(), nullptr);
}

HWND g_menuOwner = nullptr;
HWND g_beforeTheOwnerWent = nullptr;
HWND g_afterTheOwnerWent = nullptr;

void CALLBACK DestroyTheMenusOwner(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    g_beforeTheOwnerWent = DuiMenu::OpenPopup();
    DestroyWindow(g_menuOwner); // its popups go with it
    g_afterTheOwnerWent = DuiMenu::OpenPopup();
}

TEST(Menus, APopupWhoseWindowIsGoneIsNotHandedOut) {
    TestHost owner;
    DuiMenu menu;
    AddFourRowsAndASeparator(menu);
    HWND top = nullptr;
    g_menuOwner = owner.hwnd();
    g_afterTheOwnerWent = reinterpret_cast<HWND>(1);
    // The owner closes while its menu is open (a request from elsewhere);
    // the code that closed it asks for the open popup before the menu's loop
    // has noticed.
    menu.SetCreatedRoutine([&](HWND window, bool) {
        top = window;
        SetTimer(nullptr, 0, 10, DestroyTheMenusOwner);
    });
    menu.Popup(owner.hwnd(), 100, 100);
    EXPECT_EQ(g_beforeTheOwnerWent, top);
    EXPECT_FALSE(IsWindow(top));
    EXPECT_EQ(g_afterTheOwnerWent, nullptr);
}

WPARAM g_editMenuKey = 0;

void CALLBACK PressEditMenuKey(HWND, UINT, UINT_PTR, DWORD) {
    if (HWND popup = DuiMenu::OpenPopup())
        PostMessageW(popup, WM_KEYDOWN, g_editMenuKey, 0);
}

TEST(EditContextMenu, DeliversTheKeyCodesByCommand) {
    // Made at start-up: 剪切(&T), 复制(&C), 粘贴(&P), a separator, 全部选择(&A).
    DuiMenu& menu = EditContextMenu();
    ASSERT_EQ(menu.Count(), 5);
    EXPECT_EQ(menu.Item(4)->kind, DuiMenuItemKind::Separator);
    TestHost owner;
    std::vector<UINT> commands;
    owner.host.SetMessageHook([&](HWND, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        if (message == WM_COMMAND)
            commands.push_back(UINT(wParam));
        return -1;
    });
    // The menu is not ours to change: a thread timer finds its popup instead
    // of a created routine.
    for (WPARAM k : {'T', 'C', 'P', 'A'}) {
        g_editMenuKey = k;
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, PressEditMenuKey);
        menu.Popup(owner.hwnd(), 100, 100);
        KillTimer(nullptr, timer);
    }
    EXPECT_EQ(commands, (std::vector<UINT>{88, 67, 86, 65}));
}

} // namespace
