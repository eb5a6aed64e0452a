/*
 * Tests for DuiWindow, which takes over an existing top-level window. Create attaches a host to a
 * window only once. It works out the caption flags and buttons either from the window styles or
 * from DuiWindowOptions, and it swaps the frame styles for WS_POPUP. The message tests send real
 * window messages to the taken-over window and check the results: minimum and maximized sizes,
 * nonclient answers, hook order, title text, layout after a resize, cursor choice and teardown on
 * WM_DESTROY.
 */
#include "toolkit/TestHost.h"

#include "toolkit/controls/DuiLabel.h"
#include "toolkit/core/ToolkitStartup.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// With default options, Create reads these styles into icon, title, close, maximize and minimize
// caption flags and builds three caption buttons.
const DWORD kFramedStyle = WS_OVERLAPPEDWINDOW; // caption, thick frame, both boxes

// A null window fails. A second Create on a window that is already served also fails, whether it
// comes from the same host or from another one, and neither failure may change the style or the
// host found by FromWindow.
TEST(DuiWindowCreate, RefusesAnInvalidWindowAndASecondCreate) {
    DuiWindow host;
    EXPECT_FALSE(host.Create(nullptr));
    TestWindow window;
    ASSERT_TRUE(host.Create(window.get(), TestHost::NoCaption()));
    // The style is read after the successful Create, so the later comparison checks only the
    // refused calls.
    const LONG_PTR style = GetWindowLongPtrW(window.get(), GWL_STYLE);
    EXPECT_FALSE(host.Create(window.get(), TestHost::NoCaption()));
    DuiWindow other;
    EXPECT_FALSE(other.Create(window.get(), TestHost::NoCaption())); // another host serves it
    EXPECT_EQ(GetWindowLongPtrW(window.get(), GWL_STYLE), style);
    EXPECT_EQ(DuiWindow::FromWindow(window.get()), &host);
}

// No options given: the flags come from the styles, and kCaptionCreated is added once the caption
// controls exist.
TEST(DuiWindowCreate, DefaultsFromTheWindowStyles) {
    TestWindow window(500, 300, kFramedStyle);
    DuiWindow host;
    ASSERT_TRUE(host.Create(window.get()));
    EXPECT_EQ(host.CaptionFlags(), kCaptionIcon | kCaptionTitle | kCaptionClose | kCaptionMaximize |
                                       kCaptionMinimize | kCaptionCreated);
    EXPECT_EQ(host.CaptionButtons().size(), 3u);
    EXPECT_NE(host.CaptionLabel(), nullptr);
    EXPECT_NE(host.IconPicture(), nullptr);
    EXPECT_FALSE(host.Layered());
    const LONG_PTR style = GetWindowLongPtrW(window.get(), GWL_STYLE);
    // The frame and border styles are removed and WS_POPUP is set, but the maximize box stays.
    EXPECT_EQ(style & (WS_THICKFRAME | WS_DLGFRAME | WS_BORDER), 0);
    EXPECT_NE(style & WS_POPUP, 0);
    EXPECT_NE(style & WS_MAXIMIZEBOX, 0);
    // The default cursor is the toolkit's shared arrow cursor.
    EXPECT_EQ(host.DefaultCursorHandle(), Toolkit().arrowCursor);
    EXPECT_EQ(host.ToolTipWindow(), nullptr); // made with the first tip
    // The thick frame made it resizable: the corner is a resize zone.
    EXPECT_EQ(host.HitBorder(WM_MOUSEMOVE, Point(3, 3)), 1);
}

// For a 500-wide window, buttons are 19 high at y 7. Close is 39 wide at 455 = 500 - 45, so it
// ends at 494. Maximize starts at 427 = 455 - 28 and minimize at 399 = 427 - 28; index 0 is the
// rightmost button.
TEST(DuiWindowCreate, CaptionButtonsSitAtTheRightEdge) {
    TestWindow window(500, 300, kFramedStyle);
    DuiWindow host;
    ASSERT_TRUE(host.Create(window.get()));
    const auto& buttons = host.CaptionButtons();
    ASSERT_EQ(buttons.size(), 3u);
    // close, maximize, minimize from right to left
    EXPECT_EQ(buttons[0]->Rect(), (DuiRect{455, 7, 39, 19})); // spans width - 45 .. width - 6
    EXPECT_EQ(buttons[1]->Rect(), (DuiRect{427, 7, 28, 19}));
    EXPECT_EQ(buttons[2]->Rect(), (DuiRect{399, 7, 28, 19}));
    EXPECT_EQ(buttons[0]->Kind(), kDuiKindCaptionButton);
    // The title runs from after the icon up to the leftmost button.
    EXPECT_EQ(host.CaptionLabel()->Rect(), (DuiRect{28, 10, 399 - 28, 20}));
    EXPECT_EQ(host.IconPicture()->Rect(), (DuiRect{11, 11, 16, 16}));
}

// Flags that are given are kept as given; kCaptionFromStyles alone expands from the styles, here
// adding close and minimize for two buttons. Flags 0 build no buttons.
TEST(DuiWindowCreate, GivenCaptionFlags) {
    const struct {
        int flags;
        DWORD style;
        std::size_t buttons;
        int expected;
    } cases[] = {
        {kCaptionTitle | kCaptionClose, kFramedStyle, 1, kCaptionTitle | kCaptionClose},
        {0, kFramedStyle, 0, 0},
        {kCaptionFromStyles, WS_POPUP | WS_MINIMIZEBOX, 2,
         kCaptionFromStyles | kCaptionIcon | kCaptionTitle | kCaptionClose | kCaptionMinimize},
        {kCaptionClose | kCaptionMenu | 32, WS_POPUP, 3, kCaptionClose | kCaptionMenu | 32},
    };
    for (const auto& c : cases) {
        TestWindow window(400, 300, c.style);
        DuiWindow host;
        DuiWindowOptions options;
        options.captionFlags = c.flags;
        ASSERT_TRUE(host.Create(window.get(), options));
        EXPECT_EQ(host.CaptionFlags(), c.expected | kCaptionCreated) << c.flags;
        EXPECT_EQ(host.CaptionButtons().size(), c.buttons) << c.flags;
        // The system menu style stays only when there is a caption.
        EXPECT_EQ((GetWindowLongPtrW(window.get(), GWL_STYLE) & WS_SYSMENU) != 0,
                  c.flags != 0 || (c.style & WS_SYSMENU))
            << c.flags;
    }
}

// Minimum width is a base of 36, plus 28 for each of close, maximize and minimize, plus 11 more
// when close is present (its button is 39 wide). Icon and title add nothing. Example: close alone
// gives 28 + 11 + 36 = 75. Height is always 38. A given minimumSize wins only where it is larger:
// 100 x 20 loses to 131 x 38.
TEST(DuiWindowMessages, MinimumTrackSizeAndMaximizedPlacement) {
    const struct {
        int flags;
        std::optional<SIZE> minimum;
        LONG minWidth;
        LONG minHeight;
    } cases[] = {
        {kCaptionIcon | kCaptionTitle | kCaptionClose, {}, 28 + 11 + 36, 38},
        {kCaptionClose | kCaptionMaximize | kCaptionMinimize, {}, 3 * 28 + 11 + 36, 38},
        {kCaptionMinimize, {}, 28 + 36, 38},
        {0, {}, 36, 38},
        // A window's own smallest size, never less than its caption needs.
        {kCaptionClose, SIZE{650, 537}, 650, 537},
        {kCaptionClose | kCaptionMaximize | kCaptionMinimize, SIZE{100, 20}, 3 * 28 + 11 + 36, 38},
    };
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    for (const auto& c : cases) {
        TestWindow window;
        DuiWindow host;
        DuiWindowOptions options;
        options.captionFlags = c.flags;
        options.minimumSize = c.minimum;
        ASSERT_TRUE(host.Create(window.get(), options));
        MINMAXINFO info{};
        // WM_GETMINMAXINFO is answered with 0 and the structure filled in place.
        EXPECT_EQ(SendMessageW(window.get(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)), 0);
        EXPECT_EQ(info.ptMinTrackSize.x, c.minWidth) << c.flags;
        EXPECT_EQ(info.ptMinTrackSize.y, c.minHeight) << c.flags;
        // When maximized, the window is 14 wider than the work area and sits 7 above its top.
        EXPECT_EQ(info.ptMaxSize.x, work.right - work.left + 14);
        EXPECT_EQ(info.ptMaxPosition.y, work.top - 7);
    }
}

// WM_NCCALCSIZE with wParam TRUE returns 1 and leaves the proposed rectangle unchanged.
// WM_NCACTIVATE returns 1 even for deactivation.
TEST(DuiWindowMessages, WholeWindowIsClientAreaAndAlwaysActiveLooking) {
    TestHost h;
    NCCALCSIZE_PARAMS params{};
    params.rgrc[0] = {10, 10, 410, 310};
    EXPECT_EQ(SendMessageW(h.hwnd(), WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params)), 1);
    EXPECT_EQ(params.rgrc[0].left, 10); // untouched: the client area is the whole window
    EXPECT_EQ(SendMessageW(h.hwnd(), WM_NCACTIVATE, FALSE, 0), 1);
    RECT client{};
    GetClientRect(h.hwnd(), &client);
    EXPECT_EQ(client.right, 400);
    EXPECT_EQ(client.bottom, 300);
}

// The hook is called before the host handles a message. A result other than -1 is returned as the
// message's result (42 here); -1 lets the host answer as usual, so WM_NCCALCSIZE still yields 1.
TEST(DuiWindowMessages, MessageHookSeesEverythingFirst) {
    TestHost h;
    std::vector<UINT> seen;
    h.host.SetMessageHook([&](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
        seen.push_back(message);
        return message == WM_NCACTIVATE ? 42 : -1;
    });
    EXPECT_EQ(SendMessageW(h.hwnd(), WM_NCACTIVATE, 0, 0), 42);
    EXPECT_EQ(SendMessageW(h.hwnd(), WM_NCCALCSIZE, TRUE, 0), 1);
    EXPECT_EQ(seen, (std::vector<UINT>{WM_NCACTIVATE, WM_NCCALCSIZE}));
}

// SetWindowTextW still stores the text in the window and also copies it into the caption label,
// which is a DuiLabel.
TEST(DuiWindowMessages, SetTextUpdatesTheTitle) {
    TestWindow window(400, 300, kFramedStyle);
    DuiWindow host;
    ASSERT_TRUE(host.Create(window.get()));
    SetWindowTextW(window.get(), L"\u6807\u9898"); // 标题
    wchar_t text[16] = {};
    GetWindowTextW(window.get(), text, 16);
    EXPECT_STREQ(text, L"\u6807\u9898");
    auto* title = dynamic_cast<DuiLabel*>(host.CaptionLabel());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->TextWide(), L"\u6807\u9898");
}

// Resizing to 600 x 350 calls the resized hook exactly once with the new size. The host width and
// back buffer follow, and the close button moves to 600 - 45 = 555.
TEST(DuiWindowMessages, ResizeLaysTheCaptionOutAgain) {
    TestWindow window(400, 300, kFramedStyle);
    DuiWindow host;
    ASSERT_TRUE(host.Create(window.get()));
    std::vector<std::pair<int, int>> resized;
    host.SetResizedHook([&](HWND, int w, int h) { resized.emplace_back(w, h); });
    SetWindowPos(window.get(), nullptr, 0, 0, 600, 350, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(resized, (std::vector<std::pair<int, int>>{{600, 350}}));
    EXPECT_EQ(host.Width(), 600);
    EXPECT_EQ(host.BackBuffer().Width(), 600);
    EXPECT_EQ(host.CaptionButtons()[0]->Rect().x, 600 - 45);
}

// The window procedure is read before Create, so the two later checks show that Create replaced it
// and WM_DESTROY put it back.
TEST(DuiWindowMessages, DestroyTearsEverythingDown) {
    TestWindow window(400, 300, kFramedStyle);
    const LONG_PTR previous = GetWindowLongPtrW(window.get(), GWLP_WNDPROC);
    DuiWindow host;
    ASSERT_TRUE(host.Create(window.get()));
    TestControl control;
    control.Create(window.get(), {10, 40, 50, 20});
    EXPECT_NE(GetWindowLongPtrW(window.get(), GWLP_WNDPROC), previous);
    // Sending WM_DESTROY directly runs the teardown. The property is removed, the control is
    // detached after receiving one WM_DESTROY, and the host is reset: not installed, empty back
    // buffer, no top-level control and flags 0.
    SendMessageW(window.get(), WM_DESTROY, 0, 0);
    EXPECT_EQ(GetWindowLongPtrW(window.get(), GWLP_WNDPROC), previous);
    EXPECT_EQ(GetPropW(window.get(), kHostProperty), nullptr);
    EXPECT_FALSE(control.IsAttached());
    EXPECT_EQ(control.Codes({WM_DESTROY}).size(), 1u);
    EXPECT_FALSE(host.IsInstalled());
    EXPECT_FALSE(host.BackBuffer());
    EXPECT_EQ(host.FirstTopLevel(), nullptr);
    EXPECT_EQ(host.CaptionFlags(), 0);
}

// Any given alpha, even 255, makes the window layered with WS_EX_LAYERED.
TEST(DuiWindowMessages, LayeredWhenAnAlphaIsGiven) {
    DuiWindowOptions options = TestHost::NoCaption();
    options.alpha = 255;
    TestHost h(options);
    EXPECT_TRUE(h.host.Layered());
    EXPECT_NE(GetWindowLongPtrW(h.hwnd(), GWL_EXSTYLE) & WS_EX_LAYERED, 0);
    // Blur is only for layered windows when it is given.
    DuiWindowOptions notLayered = TestHost::NoCaption();
    notLayered.blur = true;
    TestHost plain(notLayered);
    EXPECT_FALSE(plain.host.Blur());
}

// WM_SETCURSOR over the client area returns TRUE and shows the cursor of the control under the
// last mouse move. It falls back to the toolkit arrow over a control that set no cursor.
TEST(DuiWindowMessages, SetCursorShowsTheHoverControlsCursor) {
    TestHost h;
    TestControl withCursor, without;
    withCursor.Create(h.hwnd(), {10, 10, 50, 50});
    withCursor.CursorById(IDC_HAND);
    without.Create(h.hwnd(), {100, 10, 50, 50});
    SendMessageW(h.hwnd(), WM_MOUSEMOVE, 0, Point(20, 20));
    EXPECT_EQ(SendMessageW(h.hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(h.hwnd()), HTCLIENT), TRUE);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    SendMessageW(h.hwnd(), WM_MOUSEMOVE, 0, Point(120, 20));
    SendMessageW(h.hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(h.hwnd()), HTCLIENT);
    EXPECT_EQ(GetCursor(), Toolkit().arrowCursor);
}

} // namespace
