/*
 * Turns a bar's size into fixed arrow and track rects and maps between a scroll position and the
 * thumb's start coordinate. ThumbStart and ValueFromPoint share the same travel, track length less
 * thumb length, so each inverts the other up to truncation.
 */
#include "toolkit/layout/ScrollBarGeometry.h"

#include <algorithm>
#include <cmath>

ScrollBarLayout LayOutScrollBar(float w, float h, DuiOrientation orientation) {
    if (orientation == DuiOrientation::Vertical)
        return {{0, 0, 10, 9}, {0, h - 9, 10, 9}, {1, 10, 8, h - 20}};
    return {{0, 0, 9, 10}, {w - 9, 0, 9, 10}, {10, 1, w - 20, 8}};
}

int ThumbLength(float trackLength, int maximum) {
    if (maximum <= 0)
        return 0;
    // With L 200 and maximum 100 this is 40000 / 300 = 133; with maximum 2000 it is 18, raised to
    // 30.
    const double length = std::trunc(double(trackLength) * trackLength / (double(trackLength) + maximum));
    return std::max(int(length), 30);
}

float ThumbStart(float trackStart, float trackLength, int thumbLength, ScrollRange range, int position) {
    // An empty range returns before the division, so it never divides by zero.
    if (position == 0 || range.maximum == range.minimum)
        return trackStart;
    const double travel = double(trackLength) - thumbLength;
    return float(trackStart +
                 std::trunc(double(position - range.minimum) * travel / (range.maximum - range.minimum)));
}

int ValueFromPoint(float c, float trackStart, float trackLength, int thumbLength, ScrollRange range) {
    const float travel = trackLength - float(thumbLength);
    if (c <= trackStart)
        return range.minimum;
    // When the thumb fills the track, travel is 0 or less and every point gives the maximum.
    if (c >= trackStart + travel || travel <= 0)
        return range.maximum;
    return range.minimum + int(std::trunc(double(c - trackStart) * (range.maximum - range.minimum) / travel));
}
