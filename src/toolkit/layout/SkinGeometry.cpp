/*
 * Computes a skin's frame from fixed insets measured from the window edge: 5 for the inner area, 6
 * for the outer border and background clip, 7 for the inner border and control clip. The Square
 * style sets every diameter and ellipse to 0. EdgeFadeBands and ResizeZoneAt stand apart, sharing
 * only these margins.
 */
#include "toolkit/layout/SkinGeometry.h"

#include <algorithm>

namespace {

RoundRegionSpec Region(int inset, int w, int h, int ellipse) {
    // With inset 6 and a width of 200 the region runs from 6 to 195.
    return {inset, inset, w - inset + 1, h - inset + 1, ellipse};
}

} // namespace

SkinGeometry ComputeSkinGeometry(int w, int h, DuiSkinStyle style, bool maximized, ColourRef shadowColour) {
    const bool square = style == DuiSkinStyle::Square;
    SkinGeometry g;
    g.inner = {5, 5, float(w - 10), float(h - 10)};
    g.backgroundClip = Region(6, w, h, square ? 0 : 4);
    g.controlClip = Region(7, w, h, square ? 0 : 3);
    // A maximized window's region starts one pixel further out, at 5.
    g.windowRegion = Region(maximized ? 5 : 6, w, h, square ? 0 : 5);
    // Built directly rather than by Region: it ends at w - 5 and keeps an ellipse of 6 in both
    // styles.
    g.blurRegion = {6, 6, w - 5, h - 5, 6};
    g.outerBorder = {
        {6, 6, float(w - 12), float(h - 12)}, square ? 0.f : 7.f, ToArgb(MakeColourRef(96, 96, 96), 204)};
    g.innerBorder = {
        {7, 7, float(w - 14), float(h - 14)}, square ? 0.f : 6.f, ToArgb(MakeColourRef(255, 255, 255), 102)};
    static constexpr float kRoundDiameters[4] = {10, 12, 15, 18};
    static constexpr float kSquareDiameters[4] = {1, 4, 7, 11};
    static constexpr int kAlphas[4] = {45, 25, 10, 5};
    // Ring i is the inner area adjusted by -i and 2i; its alpha falls from 45 to 5 as i rises
    // while its diameter grows.
    for (int i = 0; i < 4; ++i) {
        DuiRect r = AdjustRect(g.inner, float(-i), float(-i), float(2 * i), float(2 * i));
        g.shadow[i] = {r, square ? kSquareDiameters[i] : kRoundDiameters[i],
                       ToArgb(shadowColour, kAlphas[i])};
    }
    return g;
}

std::vector<FadeBand> EdgeFadeBands(const DuiRect& imageRect, bool allEdges) {
    // The bands sit one frame margin further in than the image, so that the
    // fade ends on the window's border line rather than on the shadow.
    const DuiRect r = AdjustRect(imageRect, 6, 6, 0, 0);
    // A band is at most 100 pixels deep and at most half the image, so opposite bands never
    // overlap: an image 150 wide gives bands 75 wide.
    const float bandWidth = std::min(100.f, r.width / 2);
    const float bandHeight = std::min(100.f, r.height / 2);
    std::vector<FadeBand> bands;
    bands.push_back({{r.x, r.Bottom() - bandHeight, r.width, bandHeight + 1}, true, false});
    bands.push_back({{r.Right() - bandWidth, r.y, bandWidth + 1, r.height}, false, false});
    if (allEdges) {
        bands.push_back({{r.x - 6, r.y - 6, r.width, bandHeight + 1}, true, true});
        bands.push_back({{r.x - 6, r.y - 6, bandWidth + 1, r.height}, false, true});
    }
    return bands;
}

// The left-edge threshold differs by row: x 9 or less in the top band, 7 or less in the middle,
// under 10 at the bottom. For a 300 x 300 window, (5, 150) gives 1 and (295, 295) gives 8.
int ResizeZoneAt(int x, int y, int w, int h) {
    const bool nearRight = x > w - 10;
    const bool nearBottom = y > h - 10;
    if (y <= 7) {
        if (x <= 9)
            return 4;
        return nearRight ? 5 : 3;
    }
    if (!nearBottom) {
        if (x <= 7)
            return 1;
        return nearRight ? 2 : 0;
    }
    if (x < 10)
        return 7;
    return nearRight ? 8 : 6;
}
