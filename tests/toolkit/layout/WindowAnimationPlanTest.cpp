/*
 * Checks the frame lists behind the window show and close animations. ShowAnimationFrames gives
 * ten frames with alpha rising by 25, and CloseAnimationFrames gives fifteen or twenty with alpha
 * falling. Each frame either draws the whole window towards a target rectangle or wipes an extent
 * in from one side, and carries its own sleep. SoftEdgeAlpha gives the alpha for a line of a faded
 * edge.
 */
#include "toolkit/layout/WindowAnimationPlan.h"

#include <gtest/gtest.h>

namespace {

// Fade and Zoom draw the whole window; SwellThenShrink and any value outside the named ones show
// as a bottom wipe, like WipeFromBottom.
TEST(ShowAnimationFrames, TenStepsWithRisingAlpha) {
    const struct {
        DuiAnimation animation;
        AnimationFrame::Kind kind;
        WipeSide side;
    } cases[] = {
        {DuiAnimation::Fade, AnimationFrame::Kind::Whole, WipeSide::Left},
        {DuiAnimation::WipeFromLeft, AnimationFrame::Kind::Wipe, WipeSide::Left},
        {DuiAnimation::WipeFromRight, AnimationFrame::Kind::Wipe, WipeSide::Right},
        {DuiAnimation::WipeFromTop, AnimationFrame::Kind::Wipe, WipeSide::Top},
        {DuiAnimation::Zoom, AnimationFrame::Kind::Whole, WipeSide::Left},
        {DuiAnimation::SwellThenShrink, AnimationFrame::Kind::Wipe, WipeSide::Bottom},
        {DuiAnimation::WipeFromBottom, AnimationFrame::Kind::Wipe, WipeSide::Bottom},
        {DuiAnimation(9), AnimationFrame::Kind::Wipe, WipeSide::Bottom}, // a value without a meaning
    };
    for (const auto& c : cases) {
        std::vector<AnimationFrame> frames = ShowAnimationFrames(c.animation, 650, 537, 200);
        ASSERT_EQ(frames.size(), 10u) << int(c.animation);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(frames[i].kind, c.kind) << int(c.animation);
            EXPECT_EQ(frames[i].alpha, 25 * i) << int(c.animation);
            if (c.kind == AnimationFrame::Kind::Wipe) {
                EXPECT_EQ(frames[i].side, c.side) << int(c.animation);
            }
        }
    }
    // None plans no frames at all.
    EXPECT_TRUE(ShowAnimationFrames(DuiAnimation::None, 650, 537, 200).empty());
}

TEST(ShowAnimationFrames, WipeFromTopSleepsAStepOfTheDuration) {
    // A 200 ms duration gives 200 / 10 = 20 per frame; frame i reveals i steps of 537 / 10 = 53,
    // so frame 0 reveals nothing and frame 9 reveals 477.
    std::vector<AnimationFrame> frames = ShowAnimationFrames(DuiAnimation::WipeFromTop, 650, 537, 200);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(frames[i].sleepMs, 20);
        EXPECT_EQ(frames[i].extent, 53 * i); // trunc(537 / 10) per step
        EXPECT_TRUE(frames[i].reveal);
    }
    // Left and right wipes step by the width instead: 650 / 10 = 65.
    EXPECT_EQ(ShowAnimationFrames(DuiAnimation::WipeFromLeft, 650, 537, 100)[4].extent, 65 * 4);
}

TEST(ShowAnimationFrames, ZoomInsetShrinksToTheWindow) {
    // Frame i is inset (9 - i) times a truncated hundredth of each side (6 and 5 here) on both
    // edges, so 650 - 2 * 54 = 542; the sleep falls from 10 to 1.
    std::vector<AnimationFrame> frames = ShowAnimationFrames(DuiAnimation::Zoom, 650, 537, 200);
    EXPECT_EQ(frames[0].target, (DuiRect{54, 45, 542, 447})); // inset 6 x 9 and 5 x 9
    EXPECT_EQ(frames[0].sleepMs, 10);                         // 11 - 1, at most 10
    EXPECT_EQ(frames[9].target, (DuiRect{0, 0, 650, 537}));
    EXPECT_EQ(frames[9].sleepMs, 1);
}

TEST(ShowAnimationFrames, SoftEdgeFadesOverOneHundredLines) {
    EXPECT_EQ(SoftEdgeAlpha(200, 1), 200);
    EXPECT_EQ(SoftEdgeAlpha(200, 100), 2);
    EXPECT_EQ(SoftEdgeAlpha(25, 50), 12); // 0.25 * 51 = 12.75, truncated
}

TEST(CloseAnimationFrames, FrameCountsAndLastAlpha) {
    const struct {
        DuiAnimation kind;
        std::size_t frames;
        int lastAlpha;
    } cases[] = {
        {DuiAnimation::Fade, 15, 0},           {DuiAnimation::SwellThenShrink, 20, 15},
        {DuiAnimation::Zoom, 15, 0},           {DuiAnimation::WipeFromLeft, 15, 0},
        {DuiAnimation::WipeFromRight, 15, 0},  {DuiAnimation::WipeFromTop, 15, 0},
        {DuiAnimation::WipeFromBottom, 15, 0},
    };
    for (const auto& c : cases) {
        std::vector<AnimationFrame> frames = CloseAnimationFrames(c.kind, 650, 537);
        ASSERT_EQ(frames.size(), c.frames) << int(c.kind);
        EXPECT_EQ(frames.back().alpha, c.lastAlpha) << int(c.kind);
    }
    EXPECT_TRUE(CloseAnimationFrames(DuiAnimation::None, 650, 537).empty());
}

TEST(CloseAnimationFrames, KindTwoSwellsThenShrinks) {
    std::vector<AnimationFrame> frames = CloseAnimationFrames(DuiAnimation::SwellThenShrink, 650, 537);
    // The first three frames grow by 0.75 a side each; from frame 3 the outset drops one pixel a
    // side per step, from 2 to 1. The sleep is 16 - (i + 1), held at 10.
    EXPECT_EQ(frames[0].target, (DuiRect{-0.75f, -0.75f, 651.5f, 538.5f}));
    EXPECT_EQ(frames[2].target, (DuiRect{-2.25f, -2.25f, 654.5f, 541.5f}));
    EXPECT_EQ(frames[3].target, (DuiRect{-2, -2, 654, 541})); // m = 6
    EXPECT_EQ(frames[4].target, (DuiRect{-1, -1, 652, 539})); // 2 pixels smaller each step
    EXPECT_EQ(frames[0].sleepMs, 15);
    EXPECT_EQ(frames[19].sleepMs, 10); // 16 - 20, at least 10
}

TEST(CloseAnimationFrames, WipesRemoveFromTheirSide) {
    // Close wipes step by a truncated fifteenth of the side: 650 / 15 = 43 for right, 537 / 15 =
    // 35 for top. Frame i removes i + 1 steps, so the last reaches 645, not the full 650.
    std::vector<AnimationFrame> frames = CloseAnimationFrames(DuiAnimation::WipeFromRight, 650, 537);
    EXPECT_EQ(frames[0].side, WipeSide::Right);
    EXPECT_FALSE(frames[0].reveal);
    EXPECT_EQ(frames[0].extent, 43);
    EXPECT_EQ(frames[14].extent, 43 * 15);
    EXPECT_EQ(frames[0].sleepMs, 8);
    EXPECT_EQ(CloseAnimationFrames(DuiAnimation::WipeFromTop, 650, 537)[1].extent, 35 * 2);
}

} // namespace
