// Owners of GDI+ flat-API objects.
#pragma once

#include "toolkit/core/GdiplusApi.h"
#include "toolkit/core/UniqueAny.h"

#include <cstddef>
#include <cstdint>

namespace gdiplus_close {
// Each deleter hands the pointer straight to its flat-API call; the owners below pair each GDI+
// object type with the call that frees it.
inline void DisposeImage(GpImage* image) noexcept {
    GdipDisposeImage(image);
}
// A GpBitmap is freed through the same GdipDisposeImage call as any other image.
inline void DisposeBitmap(GpBitmap* bitmap) noexcept {
    GdipDisposeImage(bitmap);
}
inline void DeleteGraphics(GpGraphics* graphics) noexcept {
    GdipDeleteGraphics(graphics);
}
inline void DeleteFont(GpFont* font) noexcept {
    GdipDeleteFont(font);
}
inline void DeleteFontFamily(GpFontFamily* family) noexcept {
    GdipDeleteFontFamily(family);
}
inline void DeleteStringFormat(GpStringFormat* format) noexcept {
    GdipDeleteStringFormat(format);
}
inline void DeletePath(GpPath* path) noexcept {
    GdipDeletePath(path);
}
inline void DeleteBrush(GpBrush* brush) noexcept {
    GdipDeleteBrush(brush);
}
inline void DeletePen(GpPen* pen) noexcept {
    GdipDeletePen(pen);
}
inline void DeleteRegion(GpRegion* region) noexcept {
    GdipDeleteRegion(region);
}
inline void DisposeImageAttributes(GpImageAttributes* attributes) noexcept {
    GdipDisposeImageAttributes(attributes);
}
inline void DeleteMatrix(GpMatrix* matrix) noexcept {
    GdipDeleteMatrix(matrix);
}
} // namespace gdiplus_close

using UniqueGpImage = UniqueAny<GpImage*, gdiplus_close::DisposeImage>;
using UniqueGpBitmap = UniqueAny<GpBitmap*, gdiplus_close::DisposeBitmap>;
using UniqueGpGraphics = UniqueAny<GpGraphics*, gdiplus_close::DeleteGraphics>;
using UniqueGpFont = UniqueAny<GpFont*, gdiplus_close::DeleteFont>;
using UniqueGpFontFamily = UniqueAny<GpFontFamily*, gdiplus_close::DeleteFontFamily>;
using UniqueGpStringFormat = UniqueAny<GpStringFormat*, gdiplus_close::DeleteStringFormat>;
using UniqueGpPath = UniqueAny<GpPath*, gdiplus_close::DeletePath>;
using UniqueGpBrush = UniqueAny<GpBrush*, gdiplus_close::DeleteBrush>;
using UniqueGpPen = UniqueAny<GpPen*, gdiplus_close::DeletePen>;
using UniqueGpRegion = UniqueAny<GpRegion*, gdiplus_close::DeleteRegion>;
using UniqueGpImageAttributes = UniqueAny<GpImageAttributes*, gdiplus_close::DisposeImageAttributes>;
using UniqueGpMatrix = UniqueAny<GpMatrix*, gdiplus_close::DeleteMatrix>;

// Saves the clip of a surface and puts it back on scope exit.
class ScopedClip {
public:
    // The region is created first and the current clip is then copied into it; if creating the
    // region fails, m_saved stays empty and the destructor leaves the clip as it is.
    explicit ScopedClip(GpGraphics* graphics) noexcept : m_graphics(graphics) {
        if (GdipCreateRegion(m_saved.put()) == Gdiplus::Ok)
            GdipGetClip(m_graphics, m_saved.get());
    }
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;
    ~ScopedClip() {
        // Restoring replaces the whole clip, so any clipping set inside the scope is discarded;
        // the graphics object must still exist when the destructor runs.
        if (m_saved)
            GdipSetClipRegion(m_graphics, m_saved.get(), Gdiplus::CombineModeReplace);
    }

private:
    // Not owned: the caller keeps the graphics object alive for the whole scope.
    GpGraphics* m_graphics;
    // Members are destroyed after the destructor body, so the saved region still exists when
    // GdipSetClipRegion reads it and is deleted afterwards.
    UniqueGpRegion m_saved;
};

// GdipBitmapLockBits / GdipBitmapUnlockBits: a bitmap's pixels as 32-bit ARGB
// rows while the scope lasts.
class BitmapBitsLock {
public:
    BitmapBitsLock(GpBitmap* bitmap, int width, int height, Gdiplus::ImageLockMode mode) noexcept
        : m_bitmap(bitmap) {
        // The locked area always starts at the origin, so width and height must fit inside the
        // bitmap; if they do not, the lock fails and m_locked stays false.
        const Gdiplus::GpRect area{0, 0, width, height};
        // Asking for PixelFormat32bppARGB lets GDI+ convert from the bitmap's own format, so each
        // pixel reads as one 32-bit value with alpha in the top byte, then red, green and blue.
        m_locked =
            GdipBitmapLockBits(bitmap, &area, UINT(mode), PixelFormat32bppARGB, &m_data) == Gdiplus::Ok;
    }
    BitmapBitsLock(const BitmapBitsLock&) = delete;
    BitmapBitsLock& operator=(const BitmapBitsLock&) = delete;
    ~BitmapBitsLock() {
        // Unlocks only after a successful lock, passing back the same BitmapData that the lock
        // filled in.
        if (m_locked)
            GdipBitmapUnlockBits(m_bitmap, &m_data);
    }

    // Check this before calling Row: after a failed lock, Scan0 in m_data is still null.
    explicit operator bool() const noexcept { return m_locked; }
    // Row y's first pixel.
    std::uint32_t* Row(int y) const noexcept {
        // Stride is the byte distance between rows and can be larger than width * 4 because of
        // padding, so rows are stepped in bytes; the ptrdiff_t product avoids int overflow. For
        // example, y = 3 with a stride of 400 gives Scan0 + 1200 bytes. y must lie in [0, height).
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(m_data.Scan0) +
                                                std::ptrdiff_t(y) * m_data.Stride);
    }

private:
    GpBitmap* m_bitmap;
    Gdiplus::BitmapData m_data{};
    // Stays false unless GdipBitmapLockBits returned Ok, which guards both the unlock and operator
    // bool.
    bool m_locked = false;
};
