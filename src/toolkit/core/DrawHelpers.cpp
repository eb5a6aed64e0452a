/*
 * Wraps the GDI+ flat API in drawing primitives for controls. Pens, brushes and paths are made per
 * call by MakePen, MakeSolidBrush and RoundRectPath and held by owning handles, so each one is
 * released when the call returns. Every outline and fill goes through those makers, and a call
 * quietly draws nothing when one of them fails. Rounded borders split one outline between two pens
 * by clipping against a large triangle. Images are drawn at natural size, at reduced opacity, or
 * as a nine-grid whose stretched parts are resampled by hand with nearest-neighbour sampling and
 * then drawn one to one.
 */
#include "toolkit/core/DrawHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// GpRectF holds the same x, y, width, height order, so the conversion is member by member.
Gdiplus::GpRectF ToGp(const DuiRect& r) {
    return {r.x, r.y, r.width, r.height};
}

// The colours of the border styles.
constexpr Argb kSunkenShade = MakeArgb(160, 0, 0, 0);
constexpr Argb kRaisedShade = MakeArgb(168, 0, 0, 0);
constexpr Argb kEdgeLight = MakeArgb(245, 255, 255, 255);
constexpr Argb kDashedDefault = MakeArgb(120, 0, 0, 0);

// Solid borders fall back to this grey in DrawBorder when no colour is given; DrawRoundBorder
// always uses it.
Argb SolidDefault() {
    return ToArgb(MakeColourRef(100, 100, 100));
}

// Sunken and raised around a rounded rect: one pen on the outline's top-left
// half, another on its bottom-right half, split along the diagonal from the
// top-right to the bottom-left corner, where a square frame's edges meet.
void DrawRoundHalves(GpGraphics* surface, const DuiRect& r, float diameter, Argb topLeft, float topLeftWidth,
                     Argb bottomRight, float bottomRightWidth) {
    // If the path cannot be created, neither half of the outline is drawn.
    UniqueGpPath half;
    if (GdipCreatePath(Gdiplus::FillModeAlternate, half.put()) != Gdiplus::Ok)
        return;
    // A triangle well beyond the rect whose long side runs along that diagonal.
    const Gdiplus::PointF corners[3] = {{r.x - r.width, r.y - r.height},
                                        {r.x + 2 * r.width, r.y - r.height},
                                        {r.x - r.width, r.y + 2 * r.height}};
    // Worked example: for r = (0,0,10,10) the points are (-10,-10), (20,-10) and (-10,20). The
    // side from (20,-10) to (-10,20) is the line x + y = 10, which runs through the corners (10,0)
    // and (0,10). The triangle therefore covers the top-left half, with room to spare for the
    // pen's width. For any rect that side runs through (x+width, y) and (x, y+height).
    GdipAddPathPolygon(half.get(), corners, 3);
    {
        // The inner block confines this ScopedClip to the top-left pass. The bottom-right pass
        // below opens its own.
        ScopedClip clip(surface);
        // Intersect narrows any clip already on the surface, so an outer clip still applies to
        // this half.
        ClipToPath(surface, half.get(), Gdiplus::CombineModeIntersect);
        DrawRoundRect(surface, r, diameter, topLeft, Gdiplus::DashStyleSolid, topLeftWidth);
    }
    ScopedClip clip(surface);
    // Exclude keeps everything outside the triangle, which is the bottom-right half of the
    // outline.
    ClipToPath(surface, half.get(), Gdiplus::CombineModeExclude);
    DrawRoundRect(surface, r, diameter, bottomRight, Gdiplus::DashStyleSolid, bottomRightWidth);
}

void OutlineRect(GpGraphics* surface, const DuiRect& rect, Argb argb, int dashStyle, float penWidth) {
    UniqueGpPen pen = MakePen(argb, penWidth);
    if (!pen)
        return;
    GdipSetPenDashStyle(pen.get(), Gdiplus::DashStyle(dashStyle));
    // Width and height minus one keep a 1-pixel outline inside the rect. For rect (0,0,10,10) the
    // pen covers columns 0 to 9, matching RoundRectPath.
    GdipDrawRectangle(surface, pen.get(), rect.x, rect.y, rect.width - 1, rect.height - 1);
}

} // namespace

// Callers test the returned owner before use. fill starts null, so the owner never wraps an
// uninitialised pointer.
UniqueGpBrush MakeSolidBrush(Argb argb) {
    Gdiplus::GpSolidFill* fill = nullptr;
    GdipCreateSolidFill(argb, &fill);
    return UniqueGpBrush(fill);
}

UniqueGpPen MakePen(Argb argb, float width) {
    UniqueGpPen pen;
    // UnitPixel makes the width surface pixels, whatever page unit the graphics uses.
    GdipCreatePen1(argb, width, Gdiplus::UnitPixel, pen.put());
    return pen;
}

UniqueGpPath RoundRectPath(const DuiRect& r, float d) {
    UniqueGpPath path;
    if (GdipCreatePath(Gdiplus::FillModeAlternate, path.put()) != Gdiplus::Ok)
        return {};
    // The arcs run clockwise from the top-left corner. GDI+ joins each arc's end to the next arc's
    // start with a straight edge. Example: r = (0,0,20,10), d = 6 puts the arc boxes at (0,0),
    // (13,0), (13,3) and (0,3), so the outline reaches x = 19 and y = 9.
    GdipAddPathArc(path.get(), r.x, r.y, d, d, 180, 90);
    GdipAddPathArc(path.get(), r.x + r.width - d - 1, r.y, d, d, 270, 90);
    GdipAddPathArc(path.get(), r.x + r.width - d - 1, r.y + r.height - d - 1, d, d, 0, 90);
    GdipAddPathArc(path.get(), r.x, r.y + r.height - d - 1, d, d, 90, 90);
    // Closing adds the left edge, from the last arc back to the first.
    GdipClosePathFigure(path.get());
    return path;
}

void FillRoundRect(GpGraphics* surface, const DuiRect& rect, float diameter, Argb argb) {
    UniqueGpPath path = RoundRectPath(rect, diameter);
    UniqueGpBrush brush = MakeSolidBrush(argb);
    // If either creation fails, the fill is skipped silently.
    if (path && brush)
        GdipFillPath(surface, brush.get(), path.get());
}

void DrawRoundRect(GpGraphics* surface, const DuiRect& rect, float diameter, Argb argb, int dashStyle,
                   float penWidth) {
    UniqueGpPath path = RoundRectPath(rect, diameter);
    UniqueGpPen pen = MakePen(argb, penWidth);
    if (!path || !pen)
        return;
    GdipSetPenDashStyle(pen.get(), Gdiplus::DashStyle(dashStyle));
    GdipDrawPath(surface, pen.get(), path.get());
}

void FillRect(GpGraphics* surface, const DuiRect& rect, Argb argb) {
    UniqueGpBrush brush = MakeSolidBrush(argb);
    if (brush)
        GdipFillRectangle(surface, brush.get(), rect.x, rect.y, rect.width, rect.height);
}

std::uint32_t FillOnePixel(DibSurface& surface, int x, int y, Argb argb) {
    FillRect(surface.Graphics(), {float(x), float(y), 1, 1}, argb);
    // GDI+ is flushed, then GDI, before the DIB memory is read directly, so the pixel just written
    // is really in memory.
    GdipFlush(surface.Graphics(), Gdiplus::FlushIntentionSync);
    GdiFlush();
    // This is the raw stored value in the surface's own pixel format, not argb converted here. The
    // copies therefore match what GDI+ wrote.
    return surface.Row(y)[x];
}

void FillClearedSurface(DibSurface& surface, Argb argb) {
    // A missing or zero-sized surface has no pixel to sample.
    if (!surface || surface.Width() <= 0 || surface.Height() <= 0)
        return;
    // Only pixel (0,0) goes through GDI+. Each row is then filled with its value.
    const std::uint32_t pixel = FillOnePixel(surface, 0, 0, argb);
    for (int y = 0; y < surface.Height(); ++y)
        std::fill(surface.Row(y), surface.Row(y) + surface.Width(), pixel);
}

void DrawLine(GpGraphics* surface, Argb argb, float x1, float y1, float x2, float y2, float penWidth) {
    UniqueGpPen pen = MakePen(argb, penWidth);
    if (pen)
        GdipDrawLine(surface, pen.get(), x1, y1, x2, y2);
}

void DrawBorder(GpGraphics* surface, const DuiRect& r, DuiBorder style, std::optional<Argb> argb, float w) {
    // These are the last pixel column and row inside the rect. For r = (10,20,30,40), right = 39
    // and bottom = 59.
    const float right = r.x + r.width - 1;
    const float bottom = r.y + r.height - 1;
    switch (style) {
    case DuiBorder::None:
        return;
    case DuiBorder::Sunken:
        // Sunken: dark top and left edges at full width, light bottom and right edges at half
        // width.
        DrawLine(surface, kSunkenShade, r.x, r.y, right, r.y, w);
        DrawLine(surface, kSunkenShade, r.x, r.y, r.x, bottom, w);
        DrawLine(surface, kEdgeLight, r.x, bottom, right, bottom, w / 2);
        DrawLine(surface, kEdgeLight, right, r.y, right, bottom, w / 2);
        return;
    case DuiBorder::Raised:
        // The light edges stop two pixels short of the far ends, leaving those corners to the
        // shade lines drawn next.
        DrawLine(surface, kEdgeLight, r.x, r.y, right - 2, r.y, w / 2);
        DrawLine(surface, kEdgeLight, r.x, r.y, r.x, bottom - 2, w / 2);
        DrawLine(surface, kRaisedShade, r.x, bottom, right, bottom, w);
        DrawLine(surface, kRaisedShade, right, r.y, right, bottom, w);
        return;
    case DuiBorder::Solid:
        // argb is read only by Solid and Dashed; the shaded styles have fixed colours.
        OutlineRect(surface, r, argb.value_or(SolidDefault()), Gdiplus::DashStyleSolid, w);
        return;
    case DuiBorder::Dashed:
        OutlineRect(surface, r, argb.value_or(kDashedDefault), Gdiplus::DashStyleDash, w);
        return;
    default:
        // Any other value is the colour itself (BorderColour), and argb is ignored.
        OutlineRect(surface, r, Argb(style), Gdiplus::DashStyleSolid, w);
        return;
    }
}

void DrawRoundBorder(GpGraphics* surface, const DuiRect& r, float diameter, DuiBorder style, float w) {
    switch (style) {
    case DuiBorder::None:
        return;
    case DuiBorder::Sunken:
        // The same pens and widths as DrawBorder's sunken lines, split by DrawRoundHalves along
        // the diagonal.
        DrawRoundHalves(surface, r, diameter, kSunkenShade, w, kEdgeLight, w / 2);
        return;
    case DuiBorder::Raised:
        DrawRoundHalves(surface, r, diameter, kEdgeLight, w / 2, kRaisedShade, w);
        return;
    case DuiBorder::Solid:
        // This overload takes no colour, so Solid always uses the default grey.
        DrawRoundRect(surface, r, diameter, SolidDefault(), Gdiplus::DashStyleSolid, w);
        return;
    case DuiBorder::Dashed:
        DrawRoundRect(surface, r, diameter, kDashedDefault, Gdiplus::DashStyleDash, w);
        return;
    default:
        DrawRoundRect(surface, r, diameter, Argb(style), Gdiplus::DashStyleSolid, w);
        return;
    }
}

void FillGradient(GpGraphics* surface, const DuiRect& rect, Argb from, Argb to, DuiGradient mode) {
    Gdiplus::GpRectF area = ToGp(rect);
    Gdiplus::GpLineGradient* gradient = nullptr;
    // The cast relies on DuiGradient's values matching LinearGradientMode.
    if (GdipCreateLineBrushFromRect(&area, from, to, Gdiplus::LinearGradientMode(mode),
                                    Gdiplus::WrapModeTileFlipXY, &gradient) != Gdiplus::Ok)
        return;
    // The owner takes the brush only after creation succeeded and frees it on return.
    UniqueGpBrush brush(gradient);
    // Minus one leaves the last column and row unfilled, matching outlines that end one pixel
    // inside.
    GdipFillRectangle(surface, brush.get(), rect.x, rect.y, rect.width - 1, rect.height - 1);
}

UniqueGpRegion RegionFromHrgn(HRGN region) {
    UniqueGpRegion result;
    // A null HRGN gives an empty owner, which ClipToRegion then ignores.
    if (region)
        GdipCreateRegionHrgn(region, result.put());
    return result;
}

void ClipToRegion(GpGraphics* surface, GpRegion* region, Gdiplus::CombineMode mode) {
    // A null region leaves the clip unchanged; ClipToPath does the same for a null path.
    if (region)
        GdipSetClipRegion(surface, region, Gdiplus::CombineMode(mode));
}

void ClipToRect(GpGraphics* surface, const DuiRect& rect, Gdiplus::CombineMode mode) {
    GdipSetClipRect(surface, rect.x, rect.y, rect.width, rect.height, Gdiplus::CombineMode(mode));
}

void ClipToPath(GpGraphics* surface, GpPath* path, Gdiplus::CombineMode mode) {
    if (path)
        GdipSetClipPath(surface, path, Gdiplus::CombineMode(mode));
}

void ResetClip(GpGraphics* surface) {
    GdipResetClip(surface);
}

void DrawImageNaturalSize(GpGraphics* surface, GpImage* image, const DuiRect& rect, DuiImagePlace place) {
    if (!image)
        return;
    UINT width = 0;
    UINT height = 0;
    GdipGetImageWidth(image, &width);
    GdipGetImageHeight(image, &height);
    float x = rect.x;
    float y = rect.y;
    if (place == DuiImagePlace::Centred) {
        // Worked example: a 50-wide image in a 30-wide rect at x = 100 gives x -= round(10), so x
        // = 90 and it overhangs 10 on each side. A 25-wide image gives x -= round(-2.5) = -3, so x
        // = 103.
        x -= std::round((float(width) - rect.width) / 2);
        y -= std::round((float(height) - rect.height) / 2);
    }
    // Source and destination are the same size, so nothing is scaled.
    GdipDrawImageRectRect(surface, image, x, y, float(width), float(height), 0, 0, float(width),
                          float(height), Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
}

namespace {

// A copy of part of a bitmap stretched to exactly that many pixels, nearest
// neighbour. GDI+ implementations differ at the edges of a scaled image (one
// leaves the first row of an enlarged image empty, others blend in the pixels
// beyond the part): the nine-grid stretches its parts itself and draws them
// at their own size.
UniqueGpBitmap StretchedPart(GpBitmap* image, const DuiRect& source, int width, int height) {
    // Cropping first means sampling reads only the part's own pixels.
    UniqueGpBitmap part = CropImage(image, source);
    UniqueGpBitmap stretched;
    if (!part || width <= 0 || height <= 0 ||
        GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, stretched.put()) !=
            Gdiplus::Ok)
        return {};
    // Sizes are truncated to whole pixels for the locks and the sampling.
    const int sourceWidth = int(source.width);
    const int sourceHeight = int(source.height);
    {
        const BitmapBitsLock from(part.get(), sourceWidth, sourceHeight, Gdiplus::ImageLockModeRead);
        const BitmapBitsLock to(stretched.get(), width, height, Gdiplus::ImageLockModeWrite);
        if (!from || !to)
            return {};
        for (int y = 0; y < height; ++y) {
            // Row y samples source row y * sourceHeight / height. For sourceHeight 4 and height 10
            // that gives rows 0,0,0,1,1,2,2,2,3,3; columns are sampled the same way.
            const std::uint32_t* in = from.Row(std::min(y * sourceHeight / height, sourceHeight - 1));
            std::uint32_t* out = to.Row(y);
            for (int x = 0; x < width; ++x)
                out[x] = in[std::min(x * sourceWidth / width, sourceWidth - 1)];
        }
    }
    // The block above has already ended both locks, so the bitmap is returned unlocked.
    return stretched;
}

} // namespace

void DrawNineGrid(GpGraphics* surface, GpImage* image, const DuiRect& d, const Margins& m) {
    if (!image)
        return;
    UINT iw = 0;
    UINT ih = 0;
    GdipGetImageWidth(image, &iw);
    GdipGetImageHeight(image, &ih);
    const float sw = float(iw);
    const float sh = float(ih);
    // Column and row edges in the source and in the destination.
    const float sx[4] = {0, m.left, sw - m.right, sw};
    const float sy[4] = {0, m.top, sh - m.bottom, sh};
    const float dx[4] = {d.x, d.x + m.left, d.Right() - m.right, d.Right()};
    const float dy[4] = {d.y, d.y + m.top, d.Bottom() - m.bottom, d.Bottom()};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const float w = dx[col + 1] - dx[col];
            const float h = dy[row + 1] - dy[row];
            const float srcW = sx[col + 1] - sx[col];
            const float srcH = sy[row + 1] - sy[row];
            // Skips empty cells, for example when the margins together exceed the destination or
            // the image.
            if (w <= 0 || h <= 0 || srcW <= 0 || srcH <= 0)
                continue;
            // A cell whose size is unchanged (the corners, usually) is drawn straight from the
            // image with no copy.
            if (w == srcW && h == srcH) {
                GdipDrawImageRectRect(surface, image, dx[col], dy[row], w, h, sx[col], sy[row], srcW, srcH,
                                      Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
                continue;
            }
            // Rounded to whole pixels so the stretched copy can be drawn one to one. If the copy
            // fails, the cell stays empty.
            const int width = int(std::lround(w));
            const int height = int(std::lround(h));
            UniqueGpBitmap part =
                StretchedPart(static_cast<GpBitmap*>(image), {sx[col], sy[row], srcW, srcH}, width, height);
            if (part)
                GdipDrawImageRectRect(surface, part.get(), dx[col], dy[row], float(width), float(height), 0,
                                      0, float(width), float(height), Gdiplus::UnitPixel, nullptr, nullptr,
                                      nullptr);
        }
}

void DrawImageAlpha(GpGraphics* surface, GpImage* image, const DuiRect& rect, int alpha) {
    // Zero or less draws nothing.
    if (!image || alpha <= 0)
        return;
    if (alpha >= 255) {
        // Full opacity skips the image attributes altogether.
        GdipDrawImageRect(surface, image, rect.x, rect.y, rect.width, rect.height);
        return;
    }
    // An identity colour matrix whose alpha entry scales each pixel's alpha. For example, alpha
    // 128 multiplies it by about 0.502.
    Gdiplus::ColorMatrix matrix{};
    for (int i = 0; i < 5; ++i)
        matrix.m[i][i] = 1;
    matrix.m[3][3] = float(alpha) / 255.f;
    UniqueGpImageAttributes attributes;
    if (GdipCreateImageAttributes(attributes.put()) != Gdiplus::Ok)
        return;
    GdipSetImageAttributesColorMatrix(attributes.get(), Gdiplus::ColorAdjustTypeDefault, TRUE, &matrix,
                                      nullptr, Gdiplus::ColorMatrixFlagsDefault);
    GdipDrawImageRectRect(surface, image, rect.x, rect.y, rect.width, rect.height, 0, 0, rect.width,
                          rect.height, Gdiplus::UnitPixel, attributes.get(), nullptr, nullptr);
}

UniqueGpBitmap CropImage(GpBitmap* image, const DuiRect& rect) {
    UniqueGpBitmap copy;
    Gdiplus::PixelFormat format = PixelFormat32bppARGB;
    // The queried format replaces the default; if the query fails, nothing is copied.
    if (!image || GdipGetImagePixelFormat(image, &format) != Gdiplus::Ok)
        return {};
    // A failed clone leaves the owner empty.
    GdipCloneBitmapArea(rect.x, rect.y, rect.width, rect.height, format, image, copy.put());
    return copy;
}
