/*
 * Turns image bytes held in memory or in a resource into GDI+ bitmaps. StreamOverCopy copies the
 * bytes into a movable global block, optionally behind the PNG signature, and wraps the block in
 * an IStream that takes ownership of it. LoadImageKeepDecoded decodes from that stream and keeps
 * the stream with the image. LoadImageFromBytes then redraws the result into a separate 32 bpp
 * ARGB bitmap so that the stream can be freed. BitmapFromIcon reads an icon's colour and mask
 * bitmaps through GetDIBits and builds an ARGB bitmap from them.
 */
#include "toolkit/core/ImageLoad.h"

#include "toolkit/core/GdiOwners.h"

#include <cstring>
#include <vector>

namespace {

// A stream over a private copy of the bytes; the stream frees the memory.
UniqueStream StreamOverCopy(ImageBytes bytes, bool addSignature) {
    if (bytes.empty())
        return {};
    // With the signature the block is eight bytes longer; for example, 100 input bytes need a
    // 108-byte block.
    const std::size_t prefix = addSignature ? sizeof kPngSignature : 0;
    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size() + prefix));
    if (!memory)
        return {};
    {
        // The lock is scoped so the block is unlocked before the stream takes it; an early return
        // here still frees the block through UniqueGlobal.
        GlobalMemoryLock lock(memory.get());
        auto* target = static_cast<std::uint8_t*>(lock.Data());
        if (!target)
            return {};
        if (addSignature)
            std::memcpy(target, kPngSignature, prefix);
        std::memcpy(target + prefix, bytes.data(), bytes.size());
    }
    UniqueStream stream;
    // TRUE makes the stream free the block on its final release; if creation fails, UniqueGlobal
    // still owns the block and frees it.
    if (FAILED(CreateStreamOnHGlobal(memory.get(), TRUE, stream.put())))
        return {};
    // Ownership is given up only after the stream exists, so the block is never freed twice and
    // never leaks.
    memory.release(); // the stream frees it now
    return stream;
}

} // namespace

StreamImage LoadImageKeepDecoded(ImageBytes bytes, bool addSignature) {
    StreamImage result;
    result.stream = StreamOverCopy(bytes, addSignature);
    if (!result.stream)
        return {};
    // GDI+ may keep reading from the stream after this call, so the stream is returned with the
    // image.
    if (GdipLoadImageFromStream(result.stream.get(), result.image.put()) != Gdiplus::Ok)
        return {};
    return result;
}

UniqueGpBitmap LoadImageFromBytes(ImageBytes bytes, bool addSignature) {
    // The decoded image and its stream are freed when this function returns, after their pixels
    // have been drawn into the copy.
    StreamImage decoded = LoadImageKeepDecoded(bytes, addSignature);
    if (!decoded)
        return {};
    const int width = ImageWidth(decoded.image.get());
    const int height = ImageHeight(decoded.image.get());
    if (width <= 0 || height <= 0)
        return {};
    UniqueGpBitmap copy;
    // A stride of 0 and a null buffer make GDI+ allocate and own the new bitmap's pixels.
    if (GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, copy.put()) != Gdiplus::Ok)
        return {};
    UniqueGpGraphics graphics;
    if (GdipGetImageGraphicsContext(copy.get(), graphics.put()) != Gdiplus::Ok)
        return {};
    // SourceCopy writes the source pixels, alpha included, as they are instead of blending them
    // onto the target.
    GdipSetCompositingMode(graphics.get(), Gdiplus::CompositingModeSourceCopy);
    // Drawing into an explicit pixel rectangle keeps the copy at exactly width by height.
    if (GdipDrawImageRectI(graphics.get(), decoded.image.get(), 0, 0, width, height) != Gdiplus::Ok)
        return {};
    return copy;
}

int ImageWidth(GpImage* image) {
    UINT width = 0;
    if (!image || GdipGetImageWidth(image, &width) != Gdiplus::Ok)
        return 0;
    return int(width);
}

int ImageHeight(GpImage* image) {
    UINT height = 0;
    if (!image || GdipGetImageHeight(image, &height) != Gdiplus::Ok)
        return 0;
    return int(height);
}

// Returns 0 when the bitmap is empty or cannot be locked.
ColourRef AverageColour(GpBitmap* bitmap) {
    const int width = ImageWidth(bitmap);
    const int height = ImageHeight(bitmap);
    if (width <= 0 || height <= 0)
        return 0;
    // 64-bit sums: a 32-bit sum of 255 per pixel would overflow at about 16.8 million pixels.
    unsigned long long sum[3] = {0, 0, 0};
    {
        const BitmapBitsLock bits(bitmap, width, height, Gdiplus::ImageLockModeRead);
        if (!bits)
            return 0;
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* row = bits.Row(y);
            for (int x = 0; x < width; ++x) {
                // In ARGB, bits 16 to 23 hold red, bits 8 to 15 green and bits 0 to 7 blue. Alpha
                // is ignored, so transparent pixels count too.
                sum[0] += (row[x] >> 16) & 255;
                sum[1] += (row[x] >> 8) & 255;
                sum[2] += row[x] & 255;
            }
        }
    }
    const unsigned long long count = (unsigned long long)width * (unsigned long long)height;
    // Integer division truncates: two pixels with red values 255 and 0 give a red of 127.
    return MakeColourRef(int(sum[0] / count), int(sum[1] / count), int(sum[2] / count));
}

ImageBytes ResourceBytes(const wchar_t* name) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!resource)
        return {};
    HGLOBAL loaded = LoadResource(module, resource);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return {};
    // No copy is made: the span points into the loaded module's resource data and stays valid
    // while the executable is loaded.
    return {static_cast<const std::uint8_t*>(data), SizeofResource(module, resource)};
}

namespace {

// The pixels of a bitmap as 32 bpp top-down rows.
bool ReadPixels(HBITMAP bitmap, int width, int height, std::vector<std::uint32_t>& pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height asks for top-down rows, so row 0 is the top, the same order as
    // BitmapBitsLock::Row.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Rows of 32 bpp pixels need no padding, so width * height values hold the whole image.
    pixels.assign(std::size_t(width) * std::size_t(height), 0);
    // GetDC with a null window gives the screen DC, which is released on return.
    UniqueWindowDc screen(nullptr);
    // Succeeds only when all height scan lines were copied.
    return GetDIBits(screen.get(), bitmap, 0, UINT(height), pixels.data(), &info, DIB_RGB_COLORS) == height;
}

} // namespace

UniqueGpBitmap BitmapFromIcon(HICON icon) {
    ICONINFO info{};
    // GetIconInfo hands back new colour and mask bitmaps that the caller must delete; the two
    // owners below free both on every return.
    if (!icon || !GetIconInfo(icon, &info))
        return {};
    UniqueHbitmap colour(info.hbmColor);
    UniqueHbitmap mask(info.hbmMask);
    BITMAP header{};
    // A monochrome icon has no colour bitmap and gives an empty result.
    if (!colour || !GetObjectW(colour.get(), sizeof header, &header))
        return {};
    const int width = header.bmWidth;
    const int height = header.bmHeight;
    std::vector<std::uint32_t> pixels;
    if (!ReadPixels(colour.get(), width, height, pixels))
        return {};
    // Any non-zero alpha byte means the icon carries its own alpha channel, which is then kept as
    // it is.
    bool hasAlpha = false;
    for (std::uint32_t p : pixels)
        hasAlpha = hasAlpha || (p >> 24) != 0;
    std::vector<std::uint32_t> maskPixels;
    // A mask pixel with any colour bits set becomes fully transparent, and a black one becomes
    // opaque. For example, mask 0x00FFFFFF gives alpha 0, and mask 0 gives 0xFF.
    if (!hasAlpha && mask && ReadPixels(mask.get(), width, height, maskPixels))
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = (pixels[i] & 0x00FFFFFFu) | ((maskPixels[i] & 0x00FFFFFFu) ? 0u : 0xFF000000u);
    UniqueGpBitmap bitmap;
    if (GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, bitmap.put()) !=
        Gdiplus::Ok)
        return {};
    {
        // Rows are copied one at a time because the bitmap's stride may differ from width * 4.
        const BitmapBitsLock bits(bitmap.get(), width, height, Gdiplus::ImageLockModeWrite);
        if (!bits)
            return {};
        for (int y = 0; y < height; ++y)
            std::memcpy(bits.Row(y), pixels.data() + std::size_t(y) * std::size_t(width),
                        std::size_t(width) * 4);
    }
    return bitmap;
}
