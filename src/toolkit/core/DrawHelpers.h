// Shape, border, gradient and image primitives every control draws with.
// All GDI+ through the flat API; coordinates are floats in surface pixels.
#pragma once

#include "toolkit/core/DibSurface.h"
#include "toolkit/core/GdiplusOwners.h"
#include "toolkit/layout/Colour.h"
#include "toolkit/layout/DuiRect.h"

#include <cstdint>
#include <optional>

// A closed path of four d x d corner arcs. The right and bottom arcs end one
// pixel inside the rect, so an outline drawn with a 1-pixel pen stays inside it.
UniqueGpPath RoundRectPath(const DuiRect& rect, float diameter);

void FillRoundRect(GpGraphics* surface, const DuiRect& rect, float diameter, Argb argb);
void DrawRoundRect(GpGraphics* surface, const DuiRect& rect, float diameter, Argb argb, int dashStyle = 0,
                   float penWidth = 1);
void FillRect(GpGraphics* surface, const DuiRect& rect, Argb argb);
// GDI+ goes through every pixel of a fill at some cost (Wine's in
// particular), which a window-sized surface pays at each new size. Over
// transparent pixels a solid fill gives every pixel the same value, so GDI+
// fills one and the others are set to its value.
// The value FillRect gives the transparent pixel (x, y), under the surface's
// clip; the pixel keeps it.
std::uint32_t FillOnePixel(DibSurface& surface, int x, int y, Argb argb);
// Fills a whole transparent surface with one colour, as FillRect over it would.
void FillClearedSurface(DibSurface& surface, Argb argb);
void DrawLine(GpGraphics* surface, Argb argb, float x1, float y1, float x2, float y2, float penWidth = 1);

// Border styles. Solid defaults to RGB(100,100,100), Dashed to black at alpha
// 120. Any other value is a solid outline whose ARGB colour is the value itself
// (BorderColour), which is how controls store "a style or a colour" in one field.
enum class DuiBorder : Argb { None = 0, Sunken = 1, Raised = 2, Solid = 3, Dashed = 4 };
constexpr DuiBorder BorderColour(Argb argb) {
    return DuiBorder(argb);
}
void DrawBorder(GpGraphics* surface, const DuiRect& rect, DuiBorder style,
                std::optional<Argb> argb = std::nullopt, float penWidth = 1);
// The same styles (or colour) along a rounded rect's outline (RoundRectPath):
// sunken and raised shade its top-left half and light its bottom-right half,
// or the other way round, as DrawBorder does the edges of a square one.
void DrawRoundBorder(GpGraphics* surface, const DuiRect& rect, float diameter, DuiBorder style,
                     float penWidth = 1);

// Directions of a linear gradient (the values of GDI+'s LinearGradientMode).
enum class DuiGradient { Horizontal = 0, Vertical = 1, ForwardDiagonal = 2, BackwardDiagonal = 3 };
void FillGradient(GpGraphics* surface, const DuiRect& rect, Argb from, Argb to,
                  DuiGradient mode = DuiGradient::Vertical);

UniqueGpRegion RegionFromHrgn(HRGN region);

// Clip helpers: the new clip replaces, narrows or cuts into the current one.
void ClipToRegion(GpGraphics* surface, GpRegion* region,
                  Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace);
void ClipToRect(GpGraphics* surface, const DuiRect& rect,
                Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace);
void ClipToPath(GpGraphics* surface, GpPath* path, Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace);
void ResetClip(GpGraphics* surface);

// Where an image drawn at its natural size stands in a rect: at its top-left
// corner, or centred on it (offsets rounded; a larger image overhangs evenly).
enum class DuiImagePlace { TopLeft, Centred };
void DrawImageNaturalSize(GpGraphics* surface, GpImage* image, const DuiRect& rect, DuiImagePlace place);

// Corners copied, edges stretched along them, centre stretched both ways.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};
void DrawNineGrid(GpGraphics* surface, GpImage* image, const DuiRect& dest, const Margins& margins);

// The image scaled into the rect at an opacity of alpha / 255.
void DrawImageAlpha(GpGraphics* surface, GpImage* image, const DuiRect& rect, int alpha);

// A copy of part of a bitmap in the bitmap's own pixel format.
UniqueGpBitmap CropImage(GpBitmap* image, const DuiRect& rect);

UniqueGpBrush MakeSolidBrush(Argb argb);
UniqueGpPen MakePen(Argb argb, float width = 1);
