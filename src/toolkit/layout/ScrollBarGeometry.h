// Where the parts of a scroll bar go and how its thumb maps to positions.
// Portable: no Windows header.
#pragma once

#include "toolkit/layout/DuiRect.h"

enum class DuiOrientation { Horizontal = 1, Vertical = 2 };

// The parts of a scroll bar, in the order a press looks for them.
enum class ScrollBarPart { None = 0, FirstArrow = 1, SecondArrow = 2, Thumb = 3, Track = 4 };

struct ScrollBarLayout {
    DuiRect firstArrow;
    DuiRect secondArrow;
    DuiRect track;
};

// Arrows 9 pixels long at both ends, the track between them one pixel in from
// the bar's sides, for a bar of that size in its own coordinates.
ScrollBarLayout LayOutScrollBar(float width, float height, DuiOrientation orientation);

// The range a bar maps its thumb onto. All conversions truncate toward zero.
struct ScrollRange {
    int minimum = 0;
    int maximum = 100;
};

// trunc(L * L / (L + maximum)), at least 30; 0 when the maximum is 0 or less
// (nothing to scroll).
int ThumbLength(float trackLength, int maximum);

// Where the thumb starts along the bar.
float ThumbStart(float trackStart, float trackLength, int thumbLength, ScrollRange range, int position);

// The position a thumb start at coordinate c (along the bar) stands for: the
// minimum at or before the track's start, the maximum at or past the last
// place the thumb fits.
int ValueFromPoint(float c, float trackStart, float trackLength, int thumbLength, ScrollRange range);
