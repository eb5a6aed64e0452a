/*
 * Exercises the DuiControl life cycle inside a TestHost: attaching to the host window or to a
 * parent control, the sibling and child lists, moves and resizes, visibility, alpha and disabled
 * state, focus, destruction, posted and sent events, timers, the per-code event table read by
 * DuiDispatch, and HitTest. Most tests create TestControls, make one change, then read the
 * control's message log through Codes() or Messages(). Many notifications are posted to the host
 * rather than sent, so tests call PumpMessages() before checking them. Several tests destroy a
 * control, or reuse its memory, before pumping, to show that events posted to an earlier
 * attachment are dropped.
 */
#include "toolkit/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <thread>

namespace {

using Codes = std::vector<UINT>;

class ControlTree : public ::testing::Test {
protected:
    // Controls are locals of each test body, so they are destroyed before this host at the end of
    // the test.
    TestHost h;
};

TEST_F(ControlTree, AttachAppendsAndSendsCreateThenPaint) {
    TestControl a, b;
    // Create returns the control itself on success and nullptr on refusal; the order of the calls
    // sets the sibling order.
    ASSERT_EQ(a.Create(h.hwnd(), {10, 10, 50, 20}), &a);
    ASSERT_EQ(b.Create(h.hwnd(), {10, 40, 50, 20}), &b);
    EXPECT_EQ(h.host.FirstTopLevel(), &a);
    EXPECT_EQ(h.host.LastTopLevel(), &b);
    EXPECT_EQ(a.NextSibling(), &b);
    EXPECT_EQ(b.PreviousSibling(), &a);
    // log[0] is WM_CREATE, carrying the new image's bitmap in wParam; log[1] is WM_PAINT, carrying
    // the surface in lParam.
    ASSERT_EQ(a.Codes(), (Codes{WM_CREATE, WM_PAINT}));
    // Both carry the new image and its surface.
    EXPECT_EQ(a.log[0].wParam, reinterpret_cast<WPARAM>(a.Image()->Bitmap()));
    EXPECT_EQ(a.log[1].lParam, reinterpret_cast<LPARAM>(a.Surface()));
    EXPECT_EQ(a.Image()->Width(), 50);
    EXPECT_EQ(a.Alpha(), 255);
    EXPECT_TRUE(a.Visible());
    EXPECT_FALSE(a.Disabled());
    EXPECT_TRUE(a.RedrawEnabled());
    EXPECT_EQ(a.GetHostWindow(), h.hwnd());
    // Attaching a control that is already attached returns it unchanged and sends no second
    // WM_CREATE.
    EXPECT_EQ(a.Attach(h.hwnd(), {}), &a); // already attached: nothing happens
    EXPECT_EQ(a.Codes({WM_CREATE}).size(), 1u);
}

TEST_F(ControlTree, AttachUnderAControl) {
    TestControl group, child;
    group.Create(h.hwnd(), {0, 0, 200, 100});
    ASSERT_EQ(child.Create(&group, {10, 10, 20, 20}), &child);
    EXPECT_EQ(child.GetParent(), &group);
    EXPECT_EQ(group.FirstChild(), &child);
    EXPECT_EQ(group.LastChild(), &child);
    // The host's top-level list holds only controls without a parent, so the group is still its
    // last member.
    EXPECT_EQ(h.host.LastTopLevel(), &group); // the child is not a top-level control
    EXPECT_EQ(child.Root(), &h.host);
}

// A window that is not a host, and a parent control that is not attached, are both refused: Create
// returns nullptr and the control keeps no handle.
TEST(ControlAttach, RefusesOwnersThatAreNotHostsOrBelongElsewhere) {
    TestWindow plain;
    TestControl orphan;
    EXPECT_EQ(orphan.Create(plain.get(), {0, 0, 10, 10}), nullptr);
    EXPECT_FALSE(orphan.IsAttached());
    EXPECT_EQ(orphan.GetHandle(), nullptr);

    TestControl unattachedParent;
    EXPECT_EQ(orphan.Create(&unattachedParent, {0, 0, 10, 10}), nullptr);
}

TEST_F(ControlTree, SetParentAndZOrderKeepTheListsLinked) {
    TestControl a, b, c, group;
    a.Create(h.hwnd(), {0, 0, 10, 10});
    b.Create(h.hwnd(), {0, 0, 10, 10});
    c.Create(h.hwnd(), {0, 0, 10, 10});
    group.Create(h.hwnd(), {0, 0, 100, 100});

    // The top-level list goes from a, b, c, group to a, c, group, and b becomes the group's only
    // child.
    b.SetParent(&group);
    EXPECT_EQ(a.NextSibling(), &c);
    EXPECT_EQ(c.PreviousSibling(), &a);
    EXPECT_EQ(group.FirstChild(), &b);
    EXPECT_EQ(b.PreviousSibling(), nullptr);

    // First gives c, a, group; Last then gives a, group, c, so the group is followed by c.
    c.ZOrder(DuiZOrder::First);
    EXPECT_EQ(h.host.FirstTopLevel(), &c);
    EXPECT_EQ(c.NextSibling(), &a);
    c.ZOrder(DuiZOrder::Last);
    EXPECT_EQ(h.host.LastTopLevel(), &c);
    EXPECT_EQ(group.NextSibling(), &c);

    // Appending b at the top level gives a, group, c, b; Unlink then removes b, leaving c last.
    b.SetParent(nullptr); // back to the top level, as the last member
    EXPECT_EQ(h.host.LastTopLevel(), &b);
    EXPECT_EQ(group.FirstChild(), nullptr);
    EXPECT_EQ(group.LastChild(), nullptr);

    b.Unlink();
    EXPECT_EQ(h.host.LastTopLevel(), &c);
    EXPECT_EQ(b.PreviousSibling(), nullptr);
}

TEST_F(ControlTree, SetParentRefusesACycle) {
    TestControl outer, inner;
    outer.Create(h.hwnd(), {0, 0, 100, 100});
    inner.Create(&outer, {0, 0, 10, 10});
    // Making a control the child of its own child, or of itself, is ignored, and the existing
    // links stay as they were.
    outer.SetParent(&inner);
    EXPECT_EQ(outer.GetParent(), nullptr);
    outer.SetParent(&outer);
    EXPECT_EQ(outer.GetParent(), nullptr);
    EXPECT_EQ(inner.GetParent(), &outer);
}

TEST_F(ControlTree, MoveCarriesDescendantsInWholePixels) {
    TestControl group, child, grandchild;
    group.Create(h.hwnd(), {20, 20, 100, 100});
    child.Create(&group, {30, 30, 50, 50});
    grandchild.Create(&child, {35, 35, 10, 10});
    // Rects are in host coordinates: moving the group from (20, 20) to (30, 25) shifts every
    // descendant by (10, 5), e.g. the child from (30, 30) to (40, 35).
    group.Move(30, 25);
    EXPECT_EQ(child.Rect(), (DuiRect{40, 35, 50, 50}));
    EXPECT_EQ(grandchild.Rect(), (DuiRect{45, 40, 10, 10}));
    group.Move(30.9f, 25.5f); // less than a pixel: the children stay
    EXPECT_EQ(child.Rect(), (DuiRect{40, 35, 50, 50}));
    // The group itself did take the fractional move, since its previous rect is where it stood
    // before that move; only the children wait for whole-pixel deltas.
    EXPECT_EQ(group.PreviousRect(), (DuiRect{30, 25, 100, 100}));
}

TEST_F(ControlTree, MoveWithinToleranceDoesNothing) {
    TestControl a;
    a.Create(h.hwnd(), {10, 10, 50, 20});
    a.ClearLog();
    // Values within the tolerance of the current rect, and an unchanged width, log no messages and
    // leave the previous rect at the creation rect.
    a.Move(10.00000001f, 10, 50, 20);
    a.Left(10.00000001f);
    a.Width(50);
    EXPECT_TRUE(a.log.empty());
    EXPECT_EQ(a.PreviousRect(), (DuiRect{10, 10, 50, 20}));
}

TEST_F(ControlTree, ResizeMakesANewImageThenResizedThenPaint) {
    TestControl a;
    a.Create(h.hwnd(), {10, 10, 50, 20});
    a.ClearLog();
    a.Move(std::nullopt, std::nullopt, 70, 30);
    EXPECT_EQ(a.Image()->Width(), 70);
    EXPECT_EQ(a.Image()->Height(), 30);
    // A size change makes a 70 x 30 image first, then sends DuiEvtResized with width in wParam and
    // height in lParam, WM_PAINT, and finally DuiMsgMoved.
    ASSERT_EQ(a.Codes(), (Codes{DuiEvtResized, WM_PAINT, DuiMsgMoved}));
    EXPECT_EQ(a.log[0].wParam, 70u);
    EXPECT_EQ(a.log[0].lParam, 30);
    a.ClearLog();
    a.Move(12.f); // a move without a size change repaints nothing of its own
    EXPECT_EQ(a.Codes(), (Codes{DuiMsgMoved}));
}

// A hidden control resized (a window resized while it is hidden) is drawn at
// its new size when it is shown, not at every step of the resize.
TEST_F(ControlTree, AHiddenControlIsDrawnAtItsNewSizeWhenShown) {
    // While hidden, each resize logs only DuiEvtResized and DuiMsgMoved; the paint is put off
    // until the control is shown, and then done once at the latest size.
    TestControl a;
    a.Create(h.hwnd(), {10, 10, 50, 20});
    a.Visible(false);
    a.ClearLog();
    a.Move(std::nullopt, std::nullopt, 70, 30);
    a.Move(std::nullopt, std::nullopt, 80, 40);
    EXPECT_EQ(a.Codes(), (Codes{DuiEvtResized, DuiMsgMoved, DuiEvtResized, DuiMsgMoved}));
    a.ClearLog();
    a.Visible(true);
    ASSERT_FALSE(a.Codes().empty());
    EXPECT_EQ(a.Codes()[0], UINT(WM_PAINT));
    EXPECT_EQ(a.Image()->Width(), 80);
    EXPECT_EQ(a.Image()->Height(), 40);
    a.Visible(false);
    a.ClearLog();
    // Shown again with no change since the last paint, the control is not asked to draw.
    a.Visible(true); // nothing changed meanwhile: no drawing again
    const Codes again = a.Codes();
    EXPECT_EQ(std::count(again.begin(), again.end(), UINT(WM_PAINT)), 0);
}

TEST_F(ControlTree, TinyImageKindKeepsItsOnePixelImage) {
    TestControl a;
    // The fourth argument sets the kind; this kind's image stays 1 pixel wide through resizes and
    // it gets no DuiEvtResized.
    a.Create(h.hwnd(), {10, 10, 50, 20}, true, kDuiKindTinyImage);
    a.Move(std::nullopt, std::nullopt, 80, 40);
    EXPECT_EQ(a.Image()->Width(), 1);
    EXPECT_EQ(a.Codes({DuiEvtResized}).size(), 0u);
}

// Invalidations waiting in the host's queue.
int PendingInvalidations(HWND host) {
    // Removes every pending DuiMsgInvalidate for the host to count them, then posts them again in
    // the same order, so later pumping still handles them.
    int count = 0;
    MSG message;
    std::vector<MSG> kept;
    while (PeekMessageW(&message, host, DuiMsgInvalidate, DuiMsgInvalidate, PM_REMOVE)) {
        ++count;
        kept.push_back(message);
    }
    for (const MSG& m : kept)
        PostMessageW(m.hwnd, m.message, m.wParam, m.lParam);
    return count;
}

TEST_F(ControlTree, VisibleAndAlphaSendEventsOnChangeOnly) {
    TestControl a;
    a.Create(h.hwnd(), {10, 10, 50, 20});
    PumpMessages();
    a.ClearLog();
    // Each step clears the log, makes one change, checks the events and the invalidations posted,
    // then pumps so the next step starts with an empty queue.
    const struct {
        const char* step;
        std::function<void()> change;
        Codes events;      // of DuiEvtShown, DuiEvtHidden, DuiEvtAlphaChanged
        int invalidations; // posted to the host
    } steps[] = {
        {"show a shown control", [&] { a.Visible(true); }, {}, 0},
        {"hide", [&] { a.Visible(false); }, {DuiEvtHidden}, 1},
        {"hide again", [&] { a.Visible(false); }, {}, 0},
        {"show", [&] { a.Visible(true); }, {DuiEvtShown}, 1},
        {"alpha 128", [&] { a.Alpha(128); }, {DuiEvtAlphaChanged}, 1},
        {"alpha 128 again", [&] { a.Alpha(128); }, {}, 0},
        {"alpha 384 is 128 too", [&] { a.Alpha(384); }, {}, 0},
        {"alpha 200 without invalidating", [&] { a.Alpha(200, false); }, {DuiEvtAlphaChanged}, 0},
    };
    for (const auto& s : steps) {
        a.ClearLog();
        s.change();
        EXPECT_EQ(a.Codes({DuiEvtShown, DuiEvtHidden, DuiEvtAlphaChanged}), s.events) << s.step;
        EXPECT_EQ(PendingInvalidations(h.hwnd()), s.invalidations) << s.step;
        PumpMessages();
    }
    EXPECT_EQ(a.Alpha(), 200);
}

TEST_F(ControlTree, DisablingTheFocusedControlPostsFocusLostThenMouseLeave) {
    TestControl a;
    a.Create(h.hwnd(), {10, 10, 50, 20});
    h.host.SetFocus(&a);
    ASSERT_EQ(h.host.Focus(), &a);
    a.ClearLog();
    // The host's focus is cleared at once, but DuiEvtFocusLost and DuiEvtMouseLeave are posted, so
    // the log stays empty until the queue is pumped.
    a.Disabled(true);
    EXPECT_EQ(h.host.Focus(), nullptr);
    EXPECT_TRUE(a.log.empty()); // posted, not sent
    PumpMessages();
    EXPECT_EQ(a.Codes({DuiEvtFocusLost, DuiEvtMouseLeave}), (Codes{DuiEvtFocusLost, DuiEvtMouseLeave}));
    a.ClearLog();
    a.Disabled(false); // re-enabled: leave again, no focus change
    PumpMessages();
    EXPECT_EQ(a.Codes({DuiEvtFocusLost, DuiEvtMouseLeave}), (Codes{DuiEvtMouseLeave}));
}

// focusQuery is the control's answer to DuiEvtFocusQuery: 1 means focused and 0 means not focused,
// whatever the host says, while -1 leaves the answer to the host's focus.
TEST_F(ControlTree, IsFocusedAsksTheControlFirst) {
    TestControl a;
    a.Create(h.hwnd(), {10, 10, 50, 20});
    const struct {
        LRESULT answer;
        bool hostFocus;
        bool expected;
    } cases[] = {
        {1, false, true},
        {0, true, false},
        {-1, true, true},
        {-1, false, false},
    };
    // A second control gives the host somewhere else to put the focus in the cases where a should
    // not hold it.
    TestControl other;
    other.Create(h.hwnd(), {100, 10, 50, 20});
    for (const auto& c : cases) {
        h.host.SetFocus(c.hostFocus ? static_cast<DuiControl*>(&a) : &other);
        a.focusQuery = c.answer;
        EXPECT_EQ(a.IsFocused(), c.expected) << c.answer << " " << c.hostFocus;
    }
}

TEST_F(ControlTree, DestroyLeavesNoReferenceInTheHost) {
    TestControl group, child, other;
    group.Create(h.hwnd(), {0, 0, 100, 100});
    child.Create(&group, {10, 10, 20, 20});
    other.Create(h.hwnd(), {200, 0, 50, 50});
    // Hover, press and focus on the child, through real mouse messages.
    SendMessageW(h.hwnd(), WM_MOUSEMOVE, 0, Point(15, 15));
    SendMessageW(h.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Point(15, 15));
    ASSERT_EQ(h.host.Pressed(), &child);
    ASSERT_EQ(h.host.Focus(), &child);
    ASSERT_EQ(h.host.Hover(), &child);
    SendMessageW(h.hwnd(), DuiMsgAccelerator, ToWParam(&child), 'X');

    // Destroying the group also destroys its child, and every host reference to either is cleared,
    // including the capture.
    group.Destroy();
    EXPECT_EQ(h.host.Pressed(), nullptr);
    EXPECT_FALSE(h.host.Capturing());
    EXPECT_EQ(h.host.Focus(), nullptr);
    EXPECT_EQ(h.host.Hover(), nullptr);
    EXPECT_FALSE(child.IsAttached());
    EXPECT_FALSE(group.IsAttached());
    EXPECT_EQ(h.host.FirstTopLevel(), &other);
    // Children first, each one's WM_DESTROY before its parent's.
    EXPECT_EQ(child.Codes({WM_DESTROY}).size(), 1u);
    // The destroyed child's rect is reset to empty and its image is released.
    EXPECT_EQ(child.Rect(), DuiRect{});
    EXPECT_EQ(child.Image(), nullptr);
    EXPECT_FALSE(h.host.IsLive(&child));
    // The accelerator went with it: Alt+X clicks nothing.
    EXPECT_EQ(SendMessageW(h.hwnd(), WM_SYSCHAR, 'x', 0), DefWindowProcW(h.hwnd(), WM_SYSCHAR, 'x', 0));

    // A destroyed control can be attached again.
    ASSERT_EQ(group.Create(h.hwnd(), {0, 0, 100, 100}), &group);
    EXPECT_EQ(h.host.LastTopLevel(), &group);
}

TEST_F(ControlTree, EventsPostedToADestroyedControlAreDropped) {
    // The object is freed before the messages arrive: the host must not touch
    // it (a freed control's address is no longer live).
    auto a = std::make_unique<TestControl>();
    // PostEvent and Invalidate both post to the host; freeing the control then posts one more
    // invalidation, which makes the 2 counted below.
    a->Create(h.hwnd(), {0, 0, 10, 10});
    const DuiControl* address = a.get();
    a->PostEvent(DuiEvtClick, 0, 0);
    a->Invalidate();
    a.reset();
    EXPECT_FALSE(h.host.IsLive(address));
    EXPECT_EQ(PendingInvalidations(h.hwnd()), 2); // the one asked for, and the one the destruction posts
    // Pumping drains both invalidations and the click without reaching the freed object, leaving
    // nothing pending.
    PumpMessages();
    EXPECT_EQ(PendingInvalidations(h.hwnd()), 0);
}

TEST_F(ControlTree, AnEventPostedBeforeDestructionNeverReachesTheNextControlAtThatAddress) {
    // Controls made, posted to, destroyed and made again in the same memory
    // while their events are still queued: each event reaches only the
    // attachment it was posted to, and only while that attachment lives.
    alignas(TestControl) unsigned char memory[sizeof(TestControl)];
    const struct {
        const char* step;
        bool destroyBeforeDelivery;
    } steps[] = {
        {"destroyed first", true}, {"alive", false}, {"destroyed again", true}, {"alive again", false}};
    for (const auto& s : steps) {
        auto* control = new (memory) TestControl;
        control->Create(h.hwnd(), {0, 0, 10, 10});
        control->PostEvent(DuiEvtClick, 7, 0);
        if (s.destroyBeforeDelivery) {
            // The click posted to this attachment is still queued when the control is destroyed
            // and rebuilt in the same memory; it must not reach the new attachment.
            control->Destroy();
            control->~TestControl();
            control = new (memory) TestControl; // the same address, attached anew
            control->Create(h.hwnd(), {0, 0, 10, 10});
        }
        control->ClearLog();
        PumpMessages();
        EXPECT_EQ(control->Messages(DuiEvtClick).size(), s.destroyBeforeDelivery ? 0u : 1u) << s.step;
        // The buffer owns nothing, so each iteration ends the control's lifetime by hand before
        // the next placement new.
        control->~TestControl();
    }
}

TEST_F(ControlTree, AttachingAgainGivesANewSerial) {
    TestControl a;
    a.Create(h.hwnd(), {0, 0, 10, 10});
    // The serial is nonzero while attached, 0 after Destroy, and different after attaching again;
    // the click posted under the first serial is never delivered.
    const auto first = a.Serial();
    EXPECT_NE(first, 0u);
    a.PostEvent(DuiEvtClick, 0, 0);
    a.Destroy();
    EXPECT_EQ(a.Serial(), 0u);
    a.Create(h.hwnd(), {0, 0, 10, 10});
    EXPECT_NE(a.Serial(), first);
    a.ClearLog();
    PumpMessages();
    EXPECT_TRUE(a.Messages(DuiEvtClick).empty()); // posted to the first attachment
}

TEST_F(ControlTree, SendEventReturnsTheDispatchResultFromAnyThread) {
    TestControl a;
    a.Create(h.hwnd(), {0, 0, 10, 10});
    a.focusQuery = 7;
    // On the window thread SendEvent returns the control's own dispatch result, here the
    // focusQuery answer 7.
    EXPECT_EQ(a.SendEvent(DuiEvtFocusQuery, 0, 0), 7);

    DWORD seenOnThread = 0;
    a.onMessage = [&](UINT code) {
        if (code == DuiEvtClick)
            seenOnThread = GetCurrentThreadId();
    };
    LRESULT fromWorker = 0;
    std::thread worker([&] {
        fromWorker = a.SendEvent(DuiEvtFocusQuery, 0, 0);
        a.SendEvent(DuiEvtClick, 0, 0);
    });
    // The window thread keeps pumping until the worker's click has been handled, so both of the
    // worker's sends are served here before the join.
    while (seenOnThread == 0)
        PumpMessagesFor(10);
    worker.join();
    EXPECT_EQ(fromWorker, 7);
    EXPECT_EQ(seenOnThread, GetCurrentThreadId()); // delivered on the window thread
}

TEST_F(ControlTree, PostEventArrivesLater) {
    TestControl a;
    a.Create(h.hwnd(), {0, 0, 10, 10});
    a.ClearLog();
    a.PostEvent(DuiEvtClick, 3, 4);
    EXPECT_TRUE(a.log.empty());
    PumpMessages();
    ASSERT_EQ(a.Messages(DuiEvtClick).size(), 1u);
    EXPECT_EQ(a.Messages(DuiEvtClick)[0].wParam, 3u);
    EXPECT_EQ(a.Messages(DuiEvtClick)[0].lParam, 4);
}

TEST_F(ControlTree, ControlTimerTicksReachTheControl) {
    TestControl a;
    a.Create(h.hwnd(), {0, 0, 10, 10});
    // Ticks every 10 ms; pumping for 100 ms gives the timer time for at least one tick.
    a.StartTimer(10);
    PumpMessagesFor(100);
    a.StopTimer();
    EXPECT_GE(a.Messages(WM_TIMER).size(), 1u);
    // A timer identifier that is no control of this host reaches no control
    // (and a destroyed control's timer is gone with it).
    a.ClearLog();
    // 12345 is not the identifier of any control of this host, so the WM_TIMER goes nowhere.
    SendMessageW(h.hwnd(), WM_TIMER, 12345, 0);
    EXPECT_TRUE(a.Messages(WM_TIMER).empty());
    a.StartTimer(10);
    TestControl b;
    b.Create(h.hwnd(), {20, 0, 10, 10});
    a.Destroy();
    a.ClearLog();
    b.ClearLog();
    // Sends a WM_TIMER whose identifier is the destroyed control's address, with b still attached,
    // and then pumps for the timer started just before Destroy; neither control may get a tick.
    SendMessageW(h.hwnd(), WM_TIMER, reinterpret_cast<WPARAM>(&a), 0);
    PumpMessagesFor(60);
    EXPECT_TRUE(a.Messages(WM_TIMER).empty());
    EXPECT_TRUE(b.Messages(WM_TIMER).empty());
}

TEST_F(ControlTree, TheKindAControlHasNowIsWhatTheHostGoesBy) {
    // Made as a label, then turned into a caption button: the click hook gets
    // the kind of the moment, and a caption button never takes the focus.
    TestControl a, other;
    a.Create(h.hwnd(), {0, 0, 10, 10}, true, kDuiKindLabel);
    other.Create(h.hwnd(), {20, 0, 10, 10});
    std::vector<int> clickedKinds;
    h.host.SetClickHook([&](HWND, DuiControl*, WPARAM, LPARAM, int kind) { clickedKinds.push_back(kind); });
    // Presses and releases at (5, 5), inside a and outside other.
    const auto click = [&] {
        SendMessageW(h.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Point(5, 5));
        SendMessageW(h.hwnd(), WM_LBUTTONUP, 0, Point(5, 5));
    };
    // As a label the control takes the focus on a click; once its kind is changed to a caption
    // button, the focus stays on other, and the click hook sees each click's current kind.
    click();
    EXPECT_EQ(h.host.Focus(), &a);
    h.host.SetFocus(&other);
    a.Kind(kDuiKindCaptionButton);
    click();
    EXPECT_EQ(h.host.Focus(), &other);
    EXPECT_EQ(clickedKinds, (std::vector<int>{kDuiKindLabel, kDuiKindCaptionButton}));
}

// ---- Dispatch ----

class Dispatch : public ControlTree {
protected:
    // Each Dispatch test starts with a 50 x 20 top-level button at the host's origin.
    void SetUp() override { button.Create(h.hwnd(), {0, 0, 50, 20}); }
    TestControl button;
    std::vector<std::string> calls;
};

TEST_F(Dispatch, RegisteringACodeAgainReplacesItsRoutineInPlace) {
    button.SetEventHandler(DuiEvtClick, DuiTopLevelRoutine([&](DuiControl*, UINT, WPARAM, LPARAM) {
                               calls.push_back("first");
                           }));
    button.SetEventHandler(DuiEvtMouseEnter, DuiTopLevelRoutine([&](DuiControl*, UINT, WPARAM, LPARAM) {
                               calls.push_back("enter");
                           }));
    // Registering DuiEvtClick again replaces its routine but keeps its entry first in the table,
    // so the table still has 2 entries and only "second" runs.
    button.SetEventHandler(DuiEvtClick, DuiTopLevelRoutine([&](DuiControl*, UINT, WPARAM, LPARAM) {
                               calls.push_back("second");
                           }));
    ASSERT_EQ(button.EventTable().size(), 2u);
    EXPECT_EQ(button.EventTable()[0].first, DuiEvtClick); // kept its place
    DuiDispatch(&button, DuiEvtClick, 0, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

// A press marked with DuiDoubleClickMark matches either a double-click entry or a button-down
// entry, whichever was registered first; a plain press matches only the button-down entry. Calls
// are recorded as the decimal codes, 513 for WM_LBUTTONDOWN and 515 for WM_LBUTTONDBLCLK.
TEST_F(Dispatch, DoubleClickEntryMatchesMarkedPressFirstMatchWins) {
    const struct {
        const char* name;
        std::vector<UINT> order;
        WPARAM wParam;
        std::vector<std::string> expected;
    } cases[] = {
        {"dblclk entry first", {WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}, DuiDoubleClickMark, {"515"}},
        {"down entry first", {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}, DuiDoubleClickMark, {"513"}},
        {"plain press", {WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}, MK_LBUTTON, {"513"}},
        {"only dblclk, plain press", {WM_LBUTTONDBLCLK}, MK_LBUTTON, {}},
    };
    for (const auto& c : cases) {
        TestControl control;
        control.Create(h.hwnd(), {0, 0, 10, 10});
        calls.clear();
        for (UINT code : c.order)
            control.SetEventHandler(code, DuiTopLevelRoutine([this, code](DuiControl*, UINT, WPARAM, LPARAM) {
                                        calls.push_back(std::to_string(code));
                                    }));
        DuiDispatch(&control, WM_LBUTTONDOWN, c.wParam, 0);
        EXPECT_EQ(calls, c.expected) << c.name;
    }
}

TEST_F(Dispatch, RoutinesGetTheParentOnlyWhenThereIsOne) {
    TestControl group, child;
    group.Create(h.hwnd(), {0, 0, 200, 100});
    child.Create(&group, {10, 10, 50, 20});
    std::vector<std::tuple<DuiControl*, DuiControl*, UINT, WPARAM, LPARAM>> seen;
    auto childForm = DuiChildRoutine([&](DuiControl* parent, DuiControl* control, UINT code, WPARAM w,
                                         LPARAM l) { seen.emplace_back(parent, control, code, w, l); });
    auto topForm = DuiTopLevelRoutine([&](DuiControl* control, UINT code, WPARAM w, LPARAM l) {
        seen.emplace_back(nullptr, control, code, w, l);
    });
    child.SetEventHandler(DuiEvtClick, childForm);
    button.SetEventHandler(DuiEvtClick, topForm);
    // A parent-form routine on a top-level control is still called, with nullptr as the parent.
    group.SetEventHandler(DuiEvtClick, childForm); // a parent-form routine on a top-level control

    DuiDispatch(&child, DuiEvtClick, ToWParam(&child), Point(3, 4));
    DuiDispatch(&button, DuiEvtClick, ToWParam(&button), Point(5, 6));
    DuiDispatch(&group, DuiEvtClick, 0, 0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_tuple(&group, &child, DuiEvtClick, ToWParam(&child), Point(3, 4)));
    EXPECT_EQ(seen[1], std::make_tuple(nullptr, &button, DuiEvtClick, ToWParam(&button), Point(5, 6)));
    EXPECT_EQ(seen[2], std::make_tuple(nullptr, &group, DuiEvtClick, WPARAM(0), LPARAM(0)));
}

TEST_F(Dispatch, ResultComesFromTheControlNotTheRoutine) {
    button.focusQuery = 1;
    // The routine returns nothing; DuiDispatch returns the control's own answer, 1 here, and 0 for
    // a null control.
    button.SetEventHandler(DuiEvtFocusQuery, DuiTopLevelRoutine([](DuiControl*, UINT, WPARAM, LPARAM) {}));
    EXPECT_EQ(DuiDispatch(&button, DuiEvtFocusQuery, 0, 0), 1);
    EXPECT_EQ(DuiDispatch(nullptr, DuiEvtFocusQuery, 0, 0), 0);
}

// The routine destroys its control in the middle of the dispatch and then keeps running; the test
// checks that it finishes and that the control ends detached.
TEST_F(Dispatch, ARoutineMayDestroyItsOwnControl) {
    button.SetEventHandler(DuiEvtClick, DuiTopLevelRoutine([&](DuiControl* control, UINT, WPARAM, LPARAM) {
                               control->Destroy(); // frees the event table this routine came from
                               calls.push_back("done");
                           }));
    DuiDispatch(&button, DuiEvtClick, 0, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(button.IsAttached());
}

// ---- Hit testing ----

TEST_F(ControlTree, HitTestFindsTheDeepestVisibleEnabledControl) {
    // Layout: back and front overlap at 50..99; the group holds inside; the hidden and disabled
    // controls each hold a child placed at their own top-left corner.
    TestControl back, front, group, inside, hidden, hiddenChild, disabled, disabledChild;
    back.Create(h.hwnd(), {0, 0, 100, 100});
    front.Create(h.hwnd(), {50, 50, 100, 100});
    group.Create(h.hwnd(), {200, 0, 100, 100});
    inside.Create(&group, {210, 10, 20, 20});
    hidden.Create(h.hwnd(), {0, 150, 50, 50});
    hiddenChild.Create(&hidden, {0, 150, 10, 10});
    hidden.Visible(false);
    disabled.Create(h.hwnd(), {100, 150, 50, 50});
    disabledChild.Create(&disabled, {100, 150, 10, 10});
    disabled.Disabled(true);

    // Each case is tried from the last top-level control. A later sibling wins where rects
    // overlap, left and top edges count as inside, right and bottom edges as outside, and hidden
    // or disabled controls hide their children from the hit test too.
    const struct {
        float x, y;
        DuiControl* expected;
    } cases[] = {
        {10, 10, &back},          {60, 60, &front},   // the later sibling wins where they overlap
        {149.9f, 149.9f, &front}, {150, 60, nullptr}, // right and bottom edges are outside
        {50, 50, &front},                             // left and top edges are inside
        {215, 15, &inside},                           // the deepest hit
        {250, 50, &group},        {5, 155, nullptr},  // a hidden control and its children
        {105, 155, nullptr},                          // a disabled one and its children
    };
    for (const auto& c : cases)
        EXPECT_EQ(HitTest(h.host.LastTopLevel(), c.x, c.y), c.expected) << c.x << "," << c.y;
}

} // namespace
