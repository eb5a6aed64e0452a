/*
 * Owns a top-down 32 bpp DIB section selected into a memory DC, with a GDI+ bitmap and graphics
 * over the same bits. Create builds every part into local owners and moves them into the members
 * only when all steps succeed. Reset tears them down in reverse. Reading pixels, clearing,
 * scrolling and copying work on the bits directly after a GdiFlush, so batched GDI drawing lands
 * first.
 */
#include "toolkit/core/DibSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

DibSurface::~DibSurface() {
    Reset();
}

void DibSurface::Reset() {
    // The GDI+ objects use the DIB's bits, so they go first. The DIB is then selected back out of
    // the DC before it is deleted, because GDI does not delete a bitmap that is still selected.
    m_graphics.reset();
    m_bitmap.reset();
    if (m_dc && m_originalBitmap)
        SelectObject(m_dc.get(), m_originalBitmap);
    m_originalBitmap = nullptr;
    m_dib.reset();
    m_dc.reset();
    m_bits = nullptr;
    m_width = m_height = 0;
}

bool DibSurface::Create(int width, int height) {
    Reset();
    // Sizes below 1 become 1, so a zero-size request still gets a 1 x 1 surface.
    width = std::max(width, 1);
    height = std::max(height, 1);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down: row 0 is the top of the window
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = DWORD(width) * DWORD(height) * 4;

    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc)
        return false;
    void* bits = nullptr;
    UniqueHbitmap dib(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dib || !bits)
        return false;
    UniqueGpBitmap bitmap;
    // The stride is width * 4, the DIB's own row size, since 32 bpp rows need no padding. PARGB
    // tells GDI+ that the pixels are premultiplied.
    if (GdipCreateBitmapFromScan0(width, height, width * 4, PixelFormat32bppPARGB, static_cast<BYTE*>(bits),
                                  bitmap.put()) != Gdiplus::Ok)
        return false;
    UniqueGpGraphics graphics;
    if (GdipGetImageGraphicsContext(bitmap.get(), graphics.put()) != Gdiplus::Ok)
        return false;
    GdipSetSmoothingMode(graphics.get(), Gdiplus::SmoothingModeAntiAlias);
    GdipSetTextRenderingHint(graphics.get(), Gdiplus::TextRenderingHintAntiAliasGridFit);

    // The members change only here, after every step has succeeded. An earlier failure returns
    // with the local owners freeing what was made, and the surface stays empty from Reset.
    m_originalBitmap = SelectObject(dc.get(), dib.get());
    m_dc = std::move(dc);
    m_dib = std::move(dib);
    m_bitmap = std::move(bitmap);
    m_graphics = std::move(graphics);
    m_bits = static_cast<std::uint32_t*>(bits);
    m_width = width;
    m_height = height;
    std::memset(m_bits, 0, std::size_t(width) * std::size_t(height) * 4);
    return true;
}

std::uint32_t DibSurface::Pixel(int x, int y) const {
    if (!m_bits || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    GdiFlush();
    return Row(y)[x];
}

void DibSurface::Clear(const DuiRect& area) {
    if (!m_bits)
        return;
    // Left and top truncate, right and bottom round up, then all are clamped to the surface. An
    // area at x 2.5 with width 3 clears columns 2 to 5. An area wholly outside clamps to an empty
    // span.
    const int left = std::clamp(int(area.x), 0, m_width);
    const int top = std::clamp(int(area.y), 0, m_height);
    const int right = std::clamp(int(std::ceil(area.Right())), 0, m_width);
    const int bottom = std::clamp(int(std::ceil(area.Bottom())), 0, m_height);
    if (right <= left)
        return;
    GdiFlush();
    for (int y = top; y < bottom; ++y)
        std::memset(Row(y) + left, 0, std::size_t(right - left) * 4);
}

void DibSurface::ClearAll() {
    Clear({0, 0, float(m_width), float(m_height)});
}

void DibSurface::ScrollRows(int dy) {
    if (!m_bits || dy == 0)
        return;
    GdiFlush();
    const std::size_t rowBytes = std::size_t(m_width) * 4;
    const int moved = m_height - std::abs(dy);
    if (moved > 0) {
        // memmove is used because source and target overlap. With height 10 and dy 3, rows 0-6
        // move to 3-9 and rows 0-2 are cleared. With dy -3, rows 3-9 move to 0-6 and rows 7-9 are
        // cleared. Once |dy| reaches the height, nothing moves and every row is cleared.
        std::uint32_t* from = dy > 0 ? Row(0) : Row(-dy);
        std::uint32_t* to = dy > 0 ? Row(dy) : Row(0);
        std::memmove(to, from, rowBytes * std::size_t(moved));
    }
    if (dy > 0)
        Clear({0, 0, float(m_width), float(std::min(dy, m_height))});
    else
        Clear({0, float(std::max(m_height + dy, 0)), float(m_width), float(std::min(-dy, m_height))});
}

void DibSurface::CopyFrom(const DibSurface& other) {
    // When either surface is missing or the sizes differ, nothing is copied.
    if (!m_bits || !other.m_bits || other.m_width != m_width || other.m_height != m_height)
        return;
    GdiFlush();
    std::memcpy(m_bits, other.m_bits, std::size_t(m_width) * std::size_t(m_height) * 4);
}

void DibSurface::BlendOnto(HDC target, float x, float y, const DuiRect& clip) const {
    const DuiRect placed{x, y, float(m_width), float(m_height)};
    const DuiRect visible = IntersectRects(placed, clip);
    if (!m_dc || visible.width <= 0 || visible.height <= 0)
        return;
    const int left = int(std::floor(visible.x));
    const int top = int(std::floor(visible.y));
    const int width = int(std::ceil(visible.Right())) - left;
    const int height = int(std::ceil(visible.Bottom())) - top;
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // The source starts at the visible part's offset from (x, y). A 100 x 100 surface at (20, 30),
    // clipped to 0,0-50,50, blends its top-left 30 x 20 pixels at (20, 30).
    GdiAlphaBlend(target, left, top, width, height, m_dc.get(), left - int(x), top - int(y), width, height, blend);
}
