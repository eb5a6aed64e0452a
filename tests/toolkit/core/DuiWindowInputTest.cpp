// Input routing, driven by real window messages sent to a host window.
#include "toolkit/TestHost.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Codes = std::vector<UINT>;

// The codes a button-like control cares about in these sequences.
const std::initializer_list<UINT> kMouseCodes = {WM_LBUTTONDOWN,   WM_LBUTTONUP,     DuiEvtClick,
                                                 DuiEvtMouseEnter, DuiEvtMouseLeave, DuiEvtFocusGained,
                                                 DuiEvtFocusLost};

// Records the system actions the routing asks for (moving, sizing,
// maximizing) and keeps them from running: they would start modal loops.
struct SystemActions {
    // Only WM_NCLBUTTONDOWN and WM_SYSCOMMAND are recorded and answered with 0 here; every other
    // message gets -1 from the hook.
    explicit SystemActions(DuiWindow& host) {
        host.SetMessageHook([this](HWND, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
            // For WM_NCLBUTTONDOWN the wParam is a hit-test code, so moves holds values such as
            // HTCAPTION, the code for a window drag.
            if (message == WM_NCLBUTTONDOWN) {
                moves.push_back(wParam);
                return 0;
            }
            // For WM_SYSCOMMAND the wParam is an SC_ code, such as SC_MAXIMIZE or SC_SIZE plus a
            // WMSZ_ zone, as the caption and border tests expect.
            if (message == WM_SYSCOMMAND) {
                commands.push_back(wParam);
                return 0;
            }
            return -1;
        });
    }
    // Hit-test codes of the requested drags, in the order they were asked for; tests clear it
    // between cases.
    std::vector<WPARAM> moves;
    // System command codes in request order; they are never executed, so the window keeps its size
    // and state.
    std::vector<WPARAM> commands;
};

// Fixture with two focusable controls side by side: button covers x 50..130 and other covers x
// 200..280, both at y 50..80, so (60,60) hits button and (210,60) hits other.
class Routing : public ::testing::Test {
protected:
    void SetUp() override {
        // Rects are x, y, width and height in client coordinates; button is created first, which
        // fixes its place in the Tab order.
        button.Create(h.hwnd(), {50, 50, 80, 30});
        other.Create(h.hwnd(), {200, 50, 80, 30});
    }
    // Packs the client point into lParam and sends synchronously, so the host has routed the
    // message when the call returns.
    void Send(UINT message, WPARAM wParam, int x, int y) {
        SendMessageW(h.hwnd(), message, wParam, Point(x, y));
    }
    // The move comes first so the control becomes the hover control and hears its enter before the
    // press.
    void Click(int x, int y) {
        Send(WM_MOUSEMOVE, 0, x, y);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, x, y);
        Send(WM_LBUTTONUP, 0, x, y);
    }
    TestHost h;
    // Declared after h so the host exists when the hook is installed; members are constructed in
    // declaration order.
    SystemActions actions{h.host};
    TestControl button;
    TestControl other;
};

TEST_F(Routing, PressAndReleaseOverTheControlClicksOnce) {
    std::vector<DuiControl*> clicked;
    h.host.SetClickHook([&](HWND, DuiControl* c, WPARAM, LPARAM, int kind) {
        clicked.push_back(c);
        EXPECT_EQ(kind, kDuiKindButton);
    });
    // A move before the press makes the button the hover control, which is why enter leads the
    // expected sequence.
    Send(WM_MOUSEMOVE, 0, 60, 60);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 60, 60);
    // The press sets both the host's own capture flag and the Win32 capture, so the release
    // reaches the window wherever it happens.
    EXPECT_TRUE(h.host.Capturing());
    EXPECT_EQ(GetCapture(), h.hwnd());
    // The release point (70,65) differs from the press point but still lies inside button, so the
    // press completes as a click.
    Send(WM_LBUTTONUP, 0, 70, 65);
    EXPECT_EQ(button.Codes(kMouseCodes),
              (Codes{DuiEvtMouseEnter, DuiEvtFocusGained, WM_LBUTTONDOWN, WM_LBUTTONUP, DuiEvtClick}));
    const auto clicks = button.Messages(DuiEvtClick);
    ASSERT_EQ(clicks.size(), 1u);
    // The click carries the control as wParam and the release point, not the press point, as
    // lParam.
    EXPECT_EQ(clicks[0].wParam, ToWParam(&button));
    EXPECT_EQ(clicks[0].lParam, Point(70, 65));
    // While pressed, the control gets its own handle as wParam.
    EXPECT_EQ(button.Messages(WM_LBUTTONUP)[0].wParam, ToWParam(&button));
    EXPECT_EQ(clicked, (std::vector<DuiControl*>{&button}));
    EXPECT_FALSE(h.host.Capturing());
    EXPECT_EQ(GetCapture(), nullptr);
    // The press landed on a control that took it, so no background drag was requested.
    EXPECT_TRUE(actions.moves.empty());
}

TEST_F(Routing, AClickRoutineMayDestroyThePressedControl) {
    // The routine destroys the very control whose click is being delivered.
    button.SetEventHandler(DuiEvtClick,
                           DuiTopLevelRoutine([](DuiControl* c, UINT, WPARAM, LPARAM) { c->Destroy(); }));
    int hooked = 0;
    h.host.SetClickHook([&](HWND, DuiControl*, WPARAM, LPARAM, int kind) {
        ++hooked;
        EXPECT_EQ(kind, kDuiKindButton); // taken before the routine ran
    });
    Click(60, 60);
    EXPECT_FALSE(button.IsAttached());
    EXPECT_EQ(hooked, 1);
    // After the destruction neither hover nor pressed still refers to the detached control.
    EXPECT_EQ(h.host.Hover(), nullptr);
    EXPECT_EQ(h.host.Pressed(), nullptr);
    Send(WM_MOUSEMOVE, 0, 210, 60); // routing goes on normally
    EXPECT_EQ(h.host.Hover(), &other);
}

TEST_F(Routing, ReleasingElsewhereLeavesWithoutAClick) {
    Send(WM_MOUSEMOVE, 0, 60, 60);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 60, 60);
    // The move lands over other, yet nothing reaches other while the capture holds.
    Send(WM_MOUSEMOVE, MK_LBUTTON, 210, 60); // still captured: goes to the button
    EXPECT_TRUE(other.Codes(kMouseCodes).empty());
    Send(WM_LBUTTONUP, 0, 210, 60);
    // The release lies outside the pressed button, so no click follows.
    EXPECT_EQ(button.Codes({DuiEvtClick}).size(), 0u);
    const auto leaves = button.Messages(DuiEvtMouseLeave);
    ASSERT_EQ(leaves.size(), 1u);
    // The button's leave comes only at release, and its lParam names the control entered next.
    EXPECT_EQ(leaves[0].lParam, ToLParam(&other));
    // other gets only its enter from the release.
    EXPECT_EQ(other.Codes(kMouseCodes), (Codes{DuiEvtMouseEnter}));
    EXPECT_EQ(h.host.Hover(), &other);
}

// The second press of a double click arrives as WM_LBUTTONDBLCLK rather than WM_LBUTTONDOWN.
TEST_F(Routing, DoubleClickIsASecondMarkedPress) {
    int doubleClicks = 0;
    h.host.SetDoubleClickHook([&](HWND, DuiControl*, WPARAM, LPARAM, int) { ++doubleClicks; });
    Send(WM_MOUSEMOVE, 0, 60, 60);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 60, 60);
    Send(WM_LBUTTONUP, 0, 60, 60);
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, 60, 60);
    Send(WM_LBUTTONUP, 0, 60, 60);
    // The control sees the double click as an ordinary press, and its release still makes a second
    // click.
    EXPECT_EQ(button.Codes({WM_LBUTTONDOWN, WM_LBUTTONUP, DuiEvtClick}),
              (Codes{WM_LBUTTONDOWN, WM_LBUTTONUP, DuiEvtClick, WM_LBUTTONDOWN, WM_LBUTTONUP, DuiEvtClick}));
    const auto presses = button.Messages(WM_LBUTTONDOWN);
    EXPECT_EQ(presses[0].wParam, WPARAM(MK_LBUTTON));
    // The second press is told apart only by wParam, which holds DuiDoubleClickMark instead of
    // MK_LBUTTON.
    EXPECT_EQ(presses[1].wParam, DuiDoubleClickMark);
    // The hook fires once, for the WM_LBUTTONDBLCLK alone, not for the first press.
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(Routing, ANonFocusableControlThatWantsThePressGetsCaptureNotFocus) {
    TestControl caption;
    // The third argument false creates the control as one that cannot take the focus.
    caption.Create(h.hwnd(), {300, 50, 40, 20}, false);
    // With wantsCapture at 0 the control becomes the pressed control, as the checks below confirm.
    caption.wantsCapture = 0;
    h.host.SetFocus(&button);
    // No move precedes the press; the press alone is enough to make the control pressed and set
    // the capture.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 310, 60);
    EXPECT_EQ(h.host.Pressed(), &caption);
    EXPECT_EQ(GetCapture(), h.hwnd());
    // Pressing a control that cannot take the focus leaves the focus on button.
    EXPECT_EQ(h.host.Focus(), &button);
    Send(WM_LBUTTONUP, 0, 310, 60);
    EXPECT_EQ(caption.Codes({DuiEvtClick}).size(), 1u);
    EXPECT_TRUE(caption.Codes({DuiEvtFocusGained}).empty());
    // Because the control took the press, the background drag is not requested.
    EXPECT_TRUE(actions.moves.empty());
}

// Table of cases: a press on empty client area under drag-anywhere asks for one HTCAPTION move,
// and with drag-anywhere off it asks for none.
TEST_F(Routing, PressOnTheBackgroundMovesTheWindow) {
    const struct {
        const char* name;
        bool dragAnywhere;
        bool onPassiveControl;
        std::size_t moves;
    } cases[] = {
        {"background", true, false, 1},
        {"control that takes no press", true, true, 1},
        {"drag anywhere off", false, false, 0},
    };
    TestControl passive;
    passive.Create(h.hwnd(), {300, 150, 40, 40}, false);
    for (const auto& c : cases) {
        // moves accumulates across sends, so each case starts from an empty list.
        actions.moves.clear();
        h.host.DragAnywhere(c.dragAnywhere);
        const int x = c.onPassiveControl ? 310 : 20;
        Send(WM_LBUTTONDOWN, MK_LBUTTON, x, 200);
        Send(WM_LBUTTONUP, 0, x, 200);
        EXPECT_EQ(actions.moves.size(), c.moves) << c.name;
        if (!actions.moves.empty()) {
            // A non-client press with HTCAPTION is the request that starts a window move.
            EXPECT_EQ(actions.moves[0], WPARAM(HTCAPTION)) << c.name;
        }
    }
}

// A host without the system caption but with close and maximize caption flags; y 20 counts as near
// the top and y 40 does not.
TEST(RoutingCaption, DoubleClickNearTheTopTogglesMaximizedWithoutAMove) {
    DuiWindowOptions options = TestHost::NoCaption();
    options.captionFlags = kCaptionClose | kCaptionMaximize;
    TestHost h(options);
    SystemActions actions(h.host);
    // A plain press first, so the double click follows a press as it would from a real mouse.
    SendMessageW(h.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Point(100, 20));
    // That first press itself asks for a move; clearing it leaves only what the double click does.
    actions.moves.clear();
    SendMessageW(h.hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, Point(100, 20));
    PumpMessages(); // the toggle is posted
    EXPECT_TRUE(actions.moves.empty());
    // Near the top the double click asks for SC_MAXIMIZE and no move.
    EXPECT_EQ(actions.commands, (std::vector<WPARAM>{SC_MAXIMIZE}));
    // Lower down, a double click is just a press that moves the window.
    actions.commands.clear();
    SendMessageW(h.hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, Point(100, 40));
    PumpMessages();
    EXPECT_TRUE(actions.commands.empty());
    // At y 40 the double click behaves like a press on the background: one move, no command.
    EXPECT_EQ(actions.moves.size(), 1u);
}

// A real overlapped window whose caption the host draws, including a title label.
TEST(RoutingCaption, DoubleClickOnTheTitleTogglesMaximized) {
    TestWindow window(400, 300, WS_OVERLAPPEDWINDOW);
    DuiWindow host;
    ASSERT_TRUE(host.Create(window.get()));
    SystemActions actions(host);
    DuiControl* title = host.CaptionLabel();
    ASSERT_NE(title, nullptr);
    // The point lies 20 right of and 10 below the label's top-left corner, inside the label.
    const int x = int(title->Rect().x) + 20;
    const int y = int(title->Rect().y) + 10; // on the label, which takes no press
    SendMessageW(window.get(), WM_LBUTTONDBLCLK, MK_LBUTTON, Point(x, y));
    PumpMessages();
    EXPECT_EQ(actions.commands, (std::vector<WPARAM>{SC_MAXIMIZE}));
    EXPECT_TRUE(actions.moves.empty());
}

// A program that draws its own title (a label or a picture in the caption
// band) maximizes on a double click there, as on the caption's own title.
TEST(RoutingCaption, DoubleClickOnAPassiveControlInTheCaptionTogglesMaximized) {
    // Same caption setup as above, but the program draws its own title controls.
    DuiWindowOptions options = TestHost::NoCaption();
    options.captionFlags = kCaptionClose | kCaptionMaximize;
    TestHost h(options);
    SystemActions actions(h.host);
    TestControl title, lower;
    // title covers y 8..28 and lower covers y 40..60; neither can take the focus.
    title.Create(h.hwnd(), {30, 8, 200, 20}, false);
    lower.Create(h.hwnd(), {30, 40, 200, 20}, false);
    // (100,15) falls on title, in the caption band, so it counts as a title click.
    SendMessageW(h.hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, Point(100, 15));
    PumpMessages();
    EXPECT_EQ(actions.commands, (std::vector<WPARAM>{SC_MAXIMIZE}));
    EXPECT_TRUE(actions.moves.empty());
    actions.commands.clear();
    // (100,45) falls on lower, below the band, so the double click only drags.
    SendMessageW(h.hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, Point(100, 45));
    PumpMessages();
    EXPECT_TRUE(actions.commands.empty());
    EXPECT_EQ(actions.moves.size(), 1u);
}

// unfocusable, hidden and disabled each fail one focus rule; they sit at 0,0, so their exclusion
// rests on those rules alone.
TEST_F(Routing, TabCyclesTopLevelFocusableControls) {
    TestControl third, unfocusable, hidden, disabled;
    unfocusable.Create(h.hwnd(), {0, 0, 5, 5}, false);
    hidden.Create(h.hwnd(), {0, 0, 5, 5});
    hidden.Visible(false);
    disabled.Create(h.hwnd(), {0, 0, 5, 5});
    disabled.Disabled(true);
    // third is created after button and other, making the top-level order button, other, third.
    third.Create(h.hwnd(), {300, 50, 20, 20});
    TestControl child;
    // A child inside button, not a top-level control, so Tab never lands on it.
    child.Create(&button, {55, 55, 5, 5});

    // Without a focus the walk starts after the first top-level control.
    const DuiControl* expected[] = {&other, &third, &button, &other, &third};
    for (const DuiControl* next : expected) {
        SendMessageW(h.hwnd(), WM_KEYDOWN, VK_TAB, 0);
        EXPECT_EQ(h.host.Focus(), next);
        // Focus moved by Tab also places the keyboard focus marker on the same control.
        EXPECT_EQ(h.host.KeyboardFocusMarker(), next);
    }
    // From a child, the walk starts after its top-level ancestor.
    h.host.SetFocus(&child);
    ASSERT_EQ(h.host.Focus(), &child);
    SendMessageW(h.hwnd(), WM_KEYDOWN, VK_TAB, 0);
    // The child's top-level ancestor is button, so the next stop is other.
    EXPECT_EQ(h.host.Focus(), &other);
}

TEST(RoutingCaption, PressingACaptionButtonKeepsTheFocus) {
    TestWindow window(400, 300, WS_OVERLAPPEDWINDOW);
    DuiWindow host;
    ASSERT_TRUE(host.Create(window.get()));
    TestControl edit;
    edit.Create(window.get(), {50, 50, 80, 30});
    host.SetFocus(&edit);
    // The leftmost (minimize) button; the press is not released, so nothing runs.
    const DuiRect r = host.CaptionButtons().back()->Rect();
    const int x = int(r.x + r.width / 2), y = int(r.y + r.height / 2);
    SendMessageW(window.get(), WM_MOUSEMOVE, 0, Point(x, y));
    SendMessageW(window.get(), WM_LBUTTONDOWN, MK_LBUTTON, Point(x, y));
    ASSERT_NE(host.Pressed(), nullptr);
    // The pressed control is the caption button itself, identified by its kind.
    EXPECT_EQ(host.Pressed()->Kind(), kDuiKindCaptionButton);
    // Pressing a caption button does not take the focus from the edit control.
    EXPECT_EQ(host.Focus(), &edit);
    // Deactivation cancels the open press, so the test leaves no capture behind.
    SendMessageW(window.get(), WM_ACTIVATE, WA_INACTIVE, 0);
}

TEST(RoutingTab, CaptionButtonsAndNothingEligibleChangeNothing) {
    TestWindow window(400, 300, WS_OVERLAPPEDWINDOW);
    DuiWindow host;
    ASSERT_TRUE(host.Create(window.get())); // only caption parts: none takes the focus
    SendMessageW(window.get(), WM_KEYDOWN, VK_TAB, 0);
    // With nothing eligible, Tab leaves the focus empty rather than landing on a caption part.
    EXPECT_EQ(host.Focus(), nullptr);
    TestControl only;
    only.Create(window.get(), {50, 50, 20, 20});
    SendMessageW(window.get(), WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(host.Focus(), &only);
    // With one eligible control, the walk wraps back to the same control.
    SendMessageW(window.get(), WM_KEYDOWN, VK_TAB, 0); // wraps back to itself
    EXPECT_EQ(host.Focus(), &only);
}

TEST_F(Routing, EnterAndSpaceClickTheFocusedControl) {
    std::vector<std::pair<WPARAM, LPARAM>> hooked;
    h.host.SetClickHook([&](HWND, DuiControl*, WPARAM w, LPARAM l, int) { hooked.emplace_back(w, l); });
    h.host.SetFocus(&button);
    // Enter and space click the focused control, while 'A' does nothing.
    SendMessageW(h.hwnd(), WM_KEYDOWN, VK_RETURN, 0);
    SendMessageW(h.hwnd(), WM_KEYDOWN, VK_SPACE, 0);
    SendMessageW(h.hwnd(), WM_KEYDOWN, 'A', 0);
    const auto clicks = button.Messages(DuiEvtClick);
    ASSERT_EQ(clicks.size(), 2u);
    // A keyboard click has no mouse point, so both wParam and lParam are 0.
    EXPECT_EQ(clicks[0].wParam, 0u);
    EXPECT_EQ(clicks[0].lParam, 0);
    EXPECT_EQ(hooked.size(), 2u);
    // A focused control that handles the key itself keeps it.
    button.keyDown = 0;
    SendMessageW(h.hwnd(), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(button.Messages(DuiEvtClick).size(), 2u);
}

TEST_F(Routing, AltAcceleratorsIgnoreCaseAndSkipHiddenControls) {
    TestControl later;
    later.Create(h.hwnd(), {300, 50, 20, 20});
    // DuiMsgAccelerator registers a control under a character; registering button returns 1.
    EXPECT_EQ(SendMessageW(h.hwnd(), DuiMsgAccelerator, ToWParam(&button), 'C'), 1);
    // later is registered under the same letter in the other case, after button.
    SendMessageW(h.hwnd(), DuiMsgAccelerator, ToWParam(&later), 'c');
    std::vector<WPARAM> hookedChars;
    h.host.SetClickHook([&](HWND, DuiControl*, WPARAM w, LPARAM, int) { hookedChars.push_back(w); });

    // The match ignores case, and the earlier registered button wins while it can take the click.
    EXPECT_EQ(SendMessageW(h.hwnd(), WM_SYSCHAR, 'c', 0), 0);
    EXPECT_EQ(SendMessageW(h.hwnd(), WM_SYSCHAR, 'C', 0), 0);
    EXPECT_EQ(button.Messages(DuiEvtClick).size(), 2u);
    EXPECT_TRUE(later.Messages(DuiEvtClick).empty());
    // The hook gets the typed character as wParam, not the registered one.
    EXPECT_EQ(hookedChars, (std::vector<WPARAM>{'c', 'C'}));

    button.Visible(false); // passed over: the later control registered for the same letter fires
    // While button is hidden, the lookup passes it over and finds later.
    SendMessageW(h.hwnd(), WM_SYSCHAR, 'C', 0);
    EXPECT_EQ(button.Messages(DuiEvtClick).size(), 2u);
    EXPECT_EQ(later.Messages(DuiEvtClick).size(), 1u);

    later.Disabled(true);
    // With button hidden and later disabled, no registered control is eligible, so nothing clicks.
    SendMessageW(h.hwnd(), WM_SYSCHAR, 'c', 0);
    EXPECT_EQ(later.Messages(DuiEvtClick).size(), 1u);

    // Re-registering replaces the character; 0 removes the entry.
    SendMessageW(h.hwnd(), DuiMsgAccelerator, ToWParam(&other), 'Y');
    SendMessageW(h.hwnd(), DuiMsgAccelerator, ToWParam(&other), 'N');
    // 'Y' was replaced by 'N', so 'y' no longer reaches other.
    SendMessageW(h.hwnd(), WM_SYSCHAR, 'y', 0);
    EXPECT_TRUE(other.Messages(DuiEvtClick).empty());
    SendMessageW(h.hwnd(), WM_SYSCHAR, 'n', 0);
    EXPECT_EQ(other.Messages(DuiEvtClick).size(), 1u);
    // Registering 0 removes the entry, so the next 'n' adds no click.
    SendMessageW(h.hwnd(), DuiMsgAccelerator, ToWParam(&other), 0);
    SendMessageW(h.hwnd(), WM_SYSCHAR, 'n', 0);
    EXPECT_EQ(other.Messages(DuiEvtClick).size(), 1u);
}

// A resizable 400 by 300 host without a caption, probed at each corner, each edge and the middle.
TEST(RoutingBorder, ResizeZonesAndCursors) {
    DuiWindowOptions options = TestHost::NoCaption();
    options.resizable = true;
    // (5,5) is a corner while (12,3) is the top edge, so the corner zone along the edge reaches
    // past 5 pixels but not 12.
    TestHost h(options, 400, 300);
    SystemActions actions(h.host);
    const struct {
        int x, y;
        WPARAM zone; // WMSZ_*, 0 for none
        LPCWSTR cursor;
    } cases[] = {
        {5, 5, WMSZ_TOPLEFT, IDC_SIZENWSE},
        {12, 3, WMSZ_TOP, IDC_SIZENS},
        {395, 3, WMSZ_TOPRIGHT, IDC_SIZENESW},
        {3, 100, WMSZ_LEFT, IDC_SIZEWE},
        {395, 100, WMSZ_RIGHT, IDC_SIZEWE},
        {5, 295, WMSZ_BOTTOMLEFT, IDC_SIZENESW},
        {200, 295, WMSZ_BOTTOM, IDC_SIZENS},
        {395, 295, WMSZ_BOTTOMRIGHT, IDC_SIZENWSE},
        {200, 100, 0, nullptr},
    };
    for (const auto& c : cases) {
        // commands accumulates, so each case starts from an empty list.
        actions.commands.clear();
        SendMessageW(h.hwnd(), WM_MOUSEMOVE, 0, Point(c.x, c.y));
        // Only border points set a sizing cursor; the middle case has none, so its cursor is not
        // checked.
        if (c.cursor) {
            EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, c.cursor)) << c.x << "," << c.y;
        }
        SendMessageW(h.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Point(c.x, c.y));
        SendMessageW(h.hwnd(), WM_LBUTTONUP, 0, Point(c.x, c.y));
        if (c.zone) {
            // A press in a zone asks for SC_SIZE plus that zone's WMSZ_ value, for example SC_SIZE
            // + WMSZ_TOPLEFT at (5,5).
            EXPECT_EQ(actions.commands, (std::vector<WPARAM>{SC_SIZE + c.zone})) << c.x << "," << c.y;
        } else {
            EXPECT_TRUE(actions.commands.empty()) << c.x << "," << c.y;
        }
    }
}

TEST(RoutingBorder, NotResizableOrMaximizedHasNoBorder) {
    TestHost fixed; // no thick frame: not resizable
    // HitBorder returns 1 when the message at that point is taken by the border and 0 otherwise.
    EXPECT_EQ(fixed.host.HitBorder(WM_LBUTTONDOWN, Point(5, 5)), 0);

    DuiWindowOptions options = TestHost::NoCaption();
    options.resizable = true;
    TestHost h(options);
    TestControl hovered;
    hovered.Create(h.hwnd(), {0, 0, 50, 50});
    SendMessageW(h.hwnd(), WM_MOUSEMOVE, 0, Point(20, 20));
    ASSERT_EQ(h.host.Hover(), &hovered);
    // A move over the border counts as a hit even though a control lies beneath it.
    EXPECT_EQ(h.host.HitBorder(WM_MOUSEMOVE, Point(5, 5)), 1);
    EXPECT_EQ(h.host.Hover(), nullptr); // the border takes the mouse from the control
    // Taking the mouse sends the control a single leave.
    EXPECT_EQ(hovered.Codes({DuiEvtMouseLeave}).size(), 1u);
    // A right-button press on the same border point is not taken.
    EXPECT_EQ(h.host.HitBorder(WM_RBUTTONDOWN, Point(5, 5)), 0);
    ShowWindow(h.hwnd(), SW_MAXIMIZE);
    ASSERT_TRUE(IsZoomed(h.hwnd()));
    // A maximized window has no resize border, so the same point no longer counts.
    EXPECT_EQ(h.host.HitBorder(WM_MOUSEMOVE, Point(5, 5)), 0);
}

TEST_F(Routing, DeactivationDuringAPressCancelsIt) {
    Send(WM_MOUSEMOVE, 0, 60, 60);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 60, 60);
    ASSERT_EQ(GetCapture(), h.hwnd());
    // Deactivation drops the host's capture flag and the Win32 capture at once.
    SendMessageW(h.hwnd(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_FALSE(h.host.Capturing());
    EXPECT_EQ(GetCapture(), nullptr);
    Send(WM_LBUTTONUP, 0, 60, 60);
    // The button loses the focus, and the later release brings no click.
    EXPECT_EQ(button.Codes({DuiEvtFocusLost, DuiEvtClick}), (Codes{DuiEvtFocusLost}));
    // The cancelled press also ends the hover, so the button hears one leave.
    EXPECT_EQ(button.Codes({DuiEvtMouseLeave}).size(), 1u);
    // Activated again, the control that was pressed hears of it.
    const std::size_t gained = button.Messages(DuiEvtFocusGained).size();
    SendMessageW(h.hwnd(), WM_ACTIVATE, WA_ACTIVE, 0);
    ASSERT_EQ(button.Messages(DuiEvtFocusGained).size(), gained + 1);
    // On reactivation the button regains the focus with WA_ACTIVE as wParam.
    EXPECT_EQ(button.Messages(DuiEvtFocusGained).back().wParam, WPARAM(WA_ACTIVE));
}

// A press can end without a release reaching the window: the mouse leaves it,
// another window takes the capture, or the pressed control is destroyed. Each
// time the window must end up idle, without the capture, and the next press on
// another control must click it.
TEST_F(Routing, APressEndsWhenTheReleaseCannotArrive) {
    // A second window that can take the capture away from the host.
    TestWindow elsewhere(100, 100);
    const struct {
        const char* what;
        std::function<void()> end;
        // A destroyed control hears nothing, so only the first two ways of ending the press send
        // it a leave.
        bool buttonHearsLeave;
    } cases[] = {
        {"the mouse left the window", [&] { SendMessageW(h.hwnd(), WM_MOUSELEAVE, 0, 0); }, true},
        {"another window took the capture", [&] { SetCapture(elsewhere.get()); }, true},
        {"the pressed control was destroyed", [&] { button.Destroy(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The destroy case leaves button detached, so later rounds create it again at the same
        // place.
        if (!h.host.IsLive(&button))
            button.Create(h.hwnd(), {50, 50, 80, 30});
        Send(WM_MOUSEMOVE, 0, 60, 60);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, 60, 60);
        ASSERT_TRUE(h.host.Capturing());
        ASSERT_EQ(GetCapture(), h.hwnd());
        // The log is cleared after the press, so the checks see only what the ending caused.
        button.ClearLog();
        c.end();
        EXPECT_FALSE(h.host.Capturing());
        EXPECT_NE(GetCapture(), h.hwnd());
        EXPECT_EQ(h.host.Pressed(), nullptr);
        EXPECT_EQ(button.Codes({DuiEvtMouseLeave}).size(), c.buttonHearsLeave ? 1u : 0u);
        // Drops any capture still held, such as the one taken by elsewhere.
        ReleaseCapture();

        other.ClearLog();
        Click(210, 60);
        EXPECT_EQ(other.Codes({DuiEvtClick}).size(), 1u);
        EXPECT_TRUE(button.Codes({DuiEvtClick}).empty());
        EXPECT_EQ(GetCapture(), nullptr);
        // Moving to empty ground at (300,200) ends the hover, so the next round enters button
        // afresh.
        Send(WM_MOUSEMOVE, 0, 300, 200);
    }
}

TEST_F(Routing, ControlDestroyedWhileTakingTheFocusLeavesNoCapture) {
    // Destroys button during its focus gain, which happens inside the press handling.
    button.onMessage = [&](UINT code) {
        if (code == DuiEvtFocusGained)
            button.Destroy();
    };
    Send(WM_MOUSEMOVE, 0, 60, 60);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 60, 60);
    // The press ends with no capture left behind even though its control is gone.
    EXPECT_FALSE(h.host.Capturing());
    EXPECT_EQ(GetCapture(), nullptr);
    // This release has no pressed control to reach and must not disturb the next click.
    Send(WM_LBUTTONUP, 0, 60, 60);
    Click(210, 60);
    EXPECT_EQ(other.Codes({DuiEvtClick}).size(), 1u);
}

TEST_F(Routing, TheClickRunsAfterThePressHasEnded) {
    // The flags start at the opposite of the expected values, so a hook that never ran fails the
    // checks.
    bool capturingDuringClick = true;
    HWND captureDuringClick = h.hwnd();
    h.host.SetClickHook([&](HWND, DuiControl*, WPARAM, LPARAM, int) {
        capturingDuringClick = h.host.Capturing();
        captureDuringClick = GetCapture();
    });
    Click(60, 60);
    // By the time the click hook runs, the host has already released the capture.
    EXPECT_FALSE(capturingDuringClick);
    EXPECT_EQ(captureDuringClick, nullptr);
    EXPECT_EQ(button.Codes({DuiEvtClick}).size(), 1u);
}

TEST_F(Routing, FocusByMouseCallsTheFocusHooks) {
    std::vector<std::pair<std::string, DuiControl*>> hooks;
    // Mouse focus calls the hooks in order: the gain for button, then its loss, then the gain for
    // other.
    h.host.SetFocusGainedHook(
        [&](HWND, DuiControl* c, WPARAM, LPARAM, int) { hooks.emplace_back("gained", c); });
    h.host.SetFocusLostHook([&](HWND, DuiControl* c, WPARAM, LPARAM, int) { hooks.emplace_back("lost", c); });
    Click(60, 60);
    Click(210, 60);
    EXPECT_EQ(hooks, (std::vector<std::pair<std::string, DuiControl*>>{
                         {"gained", &button}, {"lost", &button}, {"gained", &other}}));
    // The gain's lParam names the control that lost the focus, and the loss's lParam names the one
    // that took it.
    EXPECT_EQ(other.Messages(DuiEvtFocusGained)[0].lParam, ToLParam(&button));
    EXPECT_EQ(button.Messages(DuiEvtFocusLost)[0].lParam, ToLParam(&other));
    // Focus taken by the mouse shows no keyboard marker.
    EXPECT_EQ(h.host.KeyboardFocusMarker(), nullptr);
    // SetFocus by the program calls no hooks.
    h.host.SetFocus(&button);
    // A program SetFocus call adds no hook calls.
    EXPECT_EQ(hooks.size(), 3u);
}

TEST_F(Routing, SetFocusIgnoresControlsThatCannotTakeIt) {
    TestControl hidden, unfocusable;
    hidden.Create(h.hwnd(), {0, 0, 5, 5});
    hidden.Visible(false);
    unfocusable.Create(h.hwnd(), {0, 0, 5, 5}, false);
    for (DuiControl* c : {static_cast<DuiControl*>(&hidden), static_cast<DuiControl*>(&unfocusable)}) {
        // The Keyboard source does not override the rules; hidden or unfocusable controls leave
        // the focus empty.
        h.host.SetFocus(c, DuiFocusSource::Keyboard);
        EXPECT_EQ(h.host.Focus(), nullptr);
    }
    // Sent as a window message by menus: the focus moves, no marker.
    SendMessageW(h.hwnd(), DuiEvtFocusGained, 0, ToLParam(&other));
    EXPECT_EQ(h.host.Focus(), &other);
    EXPECT_EQ(h.host.KeyboardFocusMarker(), nullptr);
}

TEST_F(Routing, MouseLeavingTheWindowLeavesTheHoverControl) {
    std::vector<DuiControl*> left;
    h.host.SetMouseLeaveHook([&](HWND, DuiControl* c, WPARAM, LPARAM, int) { left.push_back(c); });
    Send(WM_MOUSEMOVE, 0, 60, 60);
    // WM_MOUSELEAVE ends the hover and passes the hover control to the hook.
    SendMessageW(h.hwnd(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(left, (std::vector<DuiControl*>{&button}));
    EXPECT_EQ(h.host.Hover(), nullptr);
}

TEST_F(Routing, RightButtonHooksGetTheControlUnderTheMouse) {
    std::vector<DuiControl*> downs, ups;
    h.host.SetRightDownHook([&](HWND, DuiControl* c, WPARAM, LPARAM, int) { downs.push_back(c); });
    h.host.SetRightUpHook([&](HWND, DuiControl* c, WPARAM, LPARAM, int) { ups.push_back(c); });
    Send(WM_RBUTTONDOWN, MK_RBUTTON, 60, 60);
    // The release at (5,250) is over no control, so the up hook gets nullptr rather than the
    // pressed control.
    Send(WM_RBUTTONUP, 0, 5, 250);
    EXPECT_EQ(downs, (std::vector<DuiControl*>{&button}));
    EXPECT_EQ(ups, (std::vector<DuiControl*>{nullptr}));
    EXPECT_EQ(button.Codes({WM_RBUTTONDOWN}).size(), 1u);
}

// TTM_GETTOOLCOUNT returns how many tools the tooltip control has registered.
int ToolCount(HWND tooltip) {
    return int(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
}

TEST_F(Routing, TooltipBelongsToTheControlEnteredLast) {
    button.TipText("\xCC\xE1\xCA\xBE"); // 提示
    // The tooltip window is created only when a control with tip text is first entered.
    EXPECT_EQ(h.host.ToolTipWindow(), nullptr); // no tip shown yet
    Send(WM_MOUSEMOVE, 0, 60, 60);
    HWND tooltip = h.host.ToolTipWindow();
    ASSERT_NE(tooltip, nullptr);
    ASSERT_EQ(ToolCount(tooltip), 1);
    wchar_t text[32] = {};
    TOOLINFOW tool{};
    // The size up to lpReserved is the structure without its last field.
    tool.cbSize = offsetof(TOOLINFOW, lpReserved);
    tool.hwnd = h.hwnd();
    tool.lpszText = text;
    // Reads at most 32 wide characters of the tool's text into the buffer.
    SendMessageW(tooltip, TTM_GETTEXTW, 32, reinterpret_cast<LPARAM>(&tool));
    // Tip text set as a char string reads back through the wide API as this wide string.
    EXPECT_STREQ(text, L"\u63d0\u793a");
    Send(WM_MOUSEMOVE, 0, 20, 250); // empty background keeps it
    EXPECT_EQ(ToolCount(tooltip), 1);
    Send(WM_MOUSEMOVE, 0, 210, 60); // a control without tip text removes it
    EXPECT_EQ(ToolCount(tooltip), 0);
    button.TipText("x", true); // updating registers it at once
    EXPECT_EQ(ToolCount(tooltip), 1);
}

TEST_F(Routing, AControlThatLetsTheMouseThroughIsNeverHit) {
    TestControl overlay;
    // overlay covers x 40..290 and y 40..90, spanning both buttons.
    overlay.Create(h.hwnd(), {40, 40, 250, 50}); // over both buttons, made last: on top
    Click(60, 60);
    // While it takes the mouse, overlay gets the press and the click, and button gets nothing.
    EXPECT_EQ(overlay.Codes({WM_LBUTTONDOWN, DuiEvtClick}), (Codes{WM_LBUTTONDOWN, DuiEvtClick}));
    EXPECT_TRUE(button.Codes({WM_LBUTTONDOWN}).empty());
    // After this call hit testing skips overlay, so clicks reach the controls beneath it.
    overlay.LetMouseThrough();
    Click(60, 60);
    Click(210, 60);
    EXPECT_EQ(overlay.Codes({WM_LBUTTONDOWN, DuiEvtClick}).size(), 2u); // no more than before
    EXPECT_EQ(button.Codes({WM_LBUTTONDOWN, DuiEvtClick}), (Codes{WM_LBUTTONDOWN, DuiEvtClick}));
    EXPECT_EQ(other.Codes({WM_LBUTTONDOWN, DuiEvtClick}), (Codes{WM_LBUTTONDOWN, DuiEvtClick}));
}

TEST_F(Routing, MouseIsIgnoredWhilePaintingIsSuspended) {
    {
        // The suspension lasts until the end of this block; clicks made while it lives reach no
        // control.
        const DuiPaintSuspension suspended(h.host);
        Click(60, 60);
    }
    // The check runs after the suspension has ended, so only its own period is tested.
    EXPECT_TRUE(button.Codes(kMouseCodes).empty());
}

} // namespace
