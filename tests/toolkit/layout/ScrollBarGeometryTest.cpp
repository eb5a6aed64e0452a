/*
 * Checks the scroll bar arithmetic. ThumbLength sizes the thumb from the track length and the
 * range maximum. LayOutScrollBar places the two arrows and the track for either orientation.
 * ValueFromPoint and ThumbStart map between a pixel coordinate and a value in a ScrollRange in
 * both directions, up to truncation.
 */
#include "toolkit/layout/ScrollBarGeometry.h"

#include <gtest/gtest.h>

namespace {

// Expected lengths follow track * track / (track + maximum), truncated and raised to 30 if
// smaller, so 200 * 200 / 400 = 100; a maximum of zero or less gives 0.
TEST(ScrollBarGeometry, ThumbLengthShrinksWithTheRangeButNotBelowThirty) {
    const struct {
        float track;
        int maximum;
        int length;
    } cases[] = {
        {280, 1000, 61}, // 280 * 280 / 1280 = 61.25
        {100, 1000, 30}, // 9.09: raised to 30
        {280, 0, 0},     // nothing to scroll
        {280, -5, 0},    {200, 200, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThumbLength(c.track, c.maximum), c.length) << c.track << " " << c.maximum;
}

TEST(ScrollBarGeometry, PartsOfBothOrientations) {
    const ScrollBarLayout h = LayOutScrollBar(300, 10, DuiOrientation::Horizontal);
    EXPECT_EQ(h.firstArrow, (DuiRect{0, 0, 9, 10}));
    EXPECT_EQ(h.secondArrow, (DuiRect{291, 0, 9, 10}));
    // The track starts after the 10-pixel first arrow and runs 300 - 2 * 10 = 280 long, one pixel
    // in from each side across the bar.
    EXPECT_EQ(h.track, (DuiRect{10, 1, 280, 8}));
    const ScrollBarLayout v = LayOutScrollBar(10, 300, DuiOrientation::Vertical);
    EXPECT_EQ(v.firstArrow, (DuiRect{0, 0, 10, 9}));
    EXPECT_EQ(v.secondArrow, (DuiRect{0, 291, 10, 9}));
    EXPECT_EQ(v.track, (DuiRect{1, 10, 8, 280}));
}

TEST(ScrollBarGeometry, ThumbAndPointMapOntoEachOther) {
    const ScrollRange range{0, 1000};
    const int thumb = ThumbLength(280, 1000); // 61: the thumb travels 219 pixels
    const struct {
        float c;
        int value;
    } points[] = {
        {10, 0},       {-50, 0},    // at or before the track's start: the minimum
        {229, 1000},   {900, 1000}, // at or past the last place the thumb fits: the maximum
        {119.5f, 500},              // 109.5 / 219 of the way
        {11, 4},                    // 1 / 219 * 1000 = 4.57, truncated
    };
    for (const auto& p : points)
        EXPECT_EQ(ValueFromPoint(p.c, 10, 280, thumb, range), p.value) << p.c;
    // ThumbStart is the inverse: track start plus value / maximum of the 219 pixels of travel.
    EXPECT_EQ(ThumbStart(10, 280, thumb, range, 0), 10);
    EXPECT_EQ(ThumbStart(10, 280, thumb, range, 1000), 10 + 219);
    EXPECT_EQ(ThumbStart(10, 280, thumb, range, 500), 10 + 109); // 109.5 truncated
}

} // namespace
