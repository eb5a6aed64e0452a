// The scroll bar driven by mouse messages through its host: auto-repeat on
// the arrows, thumb drags with and without live tracking, the track.
#include "toolkit/controls/DuiScrollBar.h"
#include "toolkit/TestHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ScrollBars : public ::testing::Test {
protected:
    // A horizontal bar at (20, 40), 300 x 10: track 280 pixels from x = 30.
    void Make(const DuiScrollBarOptions& options = {.maximum = 1000}) {
        ASSERT_TRUE(bar.Create(h.hwnd(), {20, 40, 300, 10}, options));
        bar.SetScrollHandler([this](DuiControl* parent, int position) {
            EXPECT_EQ(parent, nullptr); // a top-level bar
            reports.push_back(position);
        });
    }
    void Press(int x) { SendMessageW(h.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Point(x, 45)); }
    void Drag(int x) { SendMessageW(h.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, Point(x, 45)); }
    void Release(int x) { SendMessageW(h.hwnd(), WM_LBUTTONUP, 0, Point(x, 45)); }
    int ThumbCentre() const { return 20 + int(bar.ThumbRect().x + bar.ThumbRect().width / 2); }

    TestHost h;
    DuiScrollBar bar;
    std::vector<int> reports;
};

TEST_F(ScrollBars, HoldingAnArrowRepeatsEveryHundredMillisecondsUpToTheLimit) {
    Make({.maximum = 5, .lineStep = 2});
    Press(20 + 295); // the second arrow
    EXPECT_EQ(bar.PressedPart(), ScrollBarPart::SecondArrow);
    PumpMessagesFor(40);
    EXPECT_TRUE(reports.empty()); // the first step comes 100 ms after the press
    PumpMessagesFor(600);
    EXPECT_EQ(reports, (std::vector<int>{2, 4, 5})); // the last step stops at the maximum
    Release(20 + 295);
    EXPECT_EQ(bar.Position(), 5);

    reports.clear();
    Press(20 + 4); // the first arrow, back down
    PumpMessagesFor(700);
    Release(20 + 4);
    EXPECT_EQ(reports, (std::vector<int>{3, 1, 0}));
}

TEST_F(ScrollBars, ReleasingAnArrowStopsTheRepeat) {
    Make({.maximum = 1000, .lineStep = 10});
    Press(20 + 295);
    PumpMessagesFor(150);
    Release(20 + 295);
    const std::size_t seen = reports.size();
    EXPECT_GE(seen, 1u);
    PumpMessagesFor(300);
    EXPECT_EQ(reports.size(), seen);
}

TEST_F(ScrollBars, DraggingTheThumbToEitherEndGivesExactlyTheLimits) {
    Make();
    EXPECT_EQ(bar.ThumbLength(), 61);
    Press(ThumbCentre());
    EXPECT_EQ(bar.PressedPart(), ScrollBarPart::Thumb);
    Drag(2000);
    EXPECT_EQ(bar.Position(), 1000);
    Drag(-500);
    EXPECT_EQ(bar.Position(), 0);
    Drag(ThumbCentre() + 100);
    Release(ThumbCentre());
    EXPECT_GT(bar.Position(), 400);
    EXPECT_LT(bar.Position(), 500);
    ASSERT_EQ(reports.size(), 3u); // live: every change
    EXPECT_EQ(reports[0], 1000);
    EXPECT_EQ(reports[1], 0);
}

TEST_F(ScrollBars, WithoutLiveTrackingADragReportsOnceOnRelease) {
    Make({.maximum = 1000, .liveTracking = false});
    Press(ThumbCentre());
    Drag(100);
    Drag(200);
    Drag(2000);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(bar.Position(), 1000); // the thumb follows all the same
    Release(2000);
    EXPECT_EQ(reports, (std::vector<int>{1000}));
}

TEST_F(ScrollBars, ClickingTheTrackChangesNothing) {
    Make();
    bar.Position(100);
    Press(20 + 250);
    EXPECT_EQ(bar.PressedPart(), ScrollBarPart::Track);
    PumpMessagesFor(250);
    Release(20 + 250);
    EXPECT_EQ(bar.Position(), 100);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ScrollBars, PositionsStayInRangeAndAreNotReported) {
    Make();
    const struct {
        int set;
        int position;
    } cases[] = {{500, 500}, {-20, 0}, {5000, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(bar.Position(c.set), c.position) << c.set;
    bar.Maximum(300); // the position follows a smaller maximum
    EXPECT_EQ(bar.Position(), 300);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ScrollBars, NothingToScrollMeansNoThumbAndNoReports) {
    Make({.maximum = 0});
    EXPECT_EQ(bar.ThumbLength(), 0);
    Press(20 + 295);
    PumpMessagesFor(250);
    Release(20 + 295);
    EXPECT_TRUE(reports.empty());
}

} // namespace
