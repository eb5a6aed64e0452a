/*
 * Works out the image and text rectangles for an area by first computing the centred coordinates
 * each kind may need, then letting the kind pick among them, with every rect truncated to whole
 * pixels by WholeRect. Where one part follows the other, the second is placed from the first's
 * already truncated rect, so the gap is counted from a whole-pixel edge.
 */
#include "toolkit/layout/ImageTextLayout.h"

namespace {

// The int conversion truncates toward zero, so -2.7 becomes -2, not -3.
float Whole(float v) {
    return float(int(v));
}

DuiRect WholeRect(float x, float y, float width, float height) {
    return {Whole(x), Whole(y), Whole(width), Whole(height)};
}

} // namespace

ImageTextRects LayoutImageText(float iw, float ih, DuiImageTextLayout kind, const DuiRect& a, float tw,
                               float th, float dx, float dy, float gap) {
    // With an area at y 0 that is 40 high and an image 16 high with dy 0, centreImageY is (40 -
    // 16) / 2 = 12.
    const float centreImageY = dy + a.y + (a.height - ih) / 2;
    const float centreTextY = dy + a.y + (a.height - th) / 2;
    const float centreImageX = dx + a.x + (a.width - iw) / 2;
    const float centreTextX = dx + a.x + (a.width - tw) / 2;
    // The left edge of image, gap and text centred as one block; with an area 100 wide at x 0, iw
    // 16, gap 4 and tw 40 it is (100 - 60) / 2 = 20.
    const float pairX = dx + a.x + (a.width - (iw + gap + tw)) / 2;
    ImageTextRects r;
    switch (kind) {
    case DuiImageTextLayout::TextLeft:
        r.text = WholeRect(pairX, centreTextY, tw + 2, th + 2);
        r.image = WholeRect(r.text.x + tw + gap, centreImageY, iw, ih);
        break;
    case DuiImageTextLayout::ImageAbove:
        r.image = WholeRect(centreImageX, dy + a.y + (a.height - ih - gap - th) / 2, iw, ih);
        r.text = WholeRect(centreTextX, r.image.Bottom() + gap, tw + 2, th + 2);
        break;
    case DuiImageTextLayout::Overlaid:
        r.image = WholeRect(centreImageX, centreImageY, iw, ih);
        r.text = WholeRect(centreTextX, centreTextY, tw + 2, th + 2);
        break;
    case DuiImageTextLayout::ImageAtLeftEdge:
        r.image = WholeRect(dx + a.x, centreImageY, iw, ih);
        // The text takes the rest of the width: with a.width 100, iw 16, gap 4 and dx 2 it is 78.
        r.text = WholeRect(r.image.Right() + gap, centreTextY, a.width - iw - gap - dx, th + 2);
        break;
    case DuiImageTextLayout::TextAtLeftEdge:
        r.text = WholeRect(dx + a.x, centreTextY, a.width - iw - gap - dx, th + 2);
        r.image = WholeRect(r.text.Right() + gap, centreImageY, iw, ih);
        break;
    case DuiImageTextLayout::ImageAtTop:
        r.image = WholeRect(centreImageX, dy + a.y, iw, ih);
        r.text = WholeRect(centreTextX, r.image.Bottom() + gap, tw + 5, th + 2);
        break;
    // ImageLeft and any value outside the enum land here.
    default:
        r.image = WholeRect(pairX, centreImageY, iw, ih);
        r.text = WholeRect(r.image.Right() + gap, centreTextY, tw + 2, th + 2);
        break;
    }
    return r;
}
