/*
 * Tests for decoding byte buffers into GDI+ bitmaps. They cover the optional PNG signature prefix,
 * conversion to 32-bit straight-alpha ARGB, the variant that keeps its stream alive, averaging
 * pixel colours and the toolkit's embedded artwork. TestPng is a 3 x 2 image.
 */
#include "toolkit/core/ImageLoad.h"
#include "toolkit/ToolkitTestSupport.h"
#include "toolkit/core/ToolkitStartup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drops the eight-byte PNG signature to imitate image data stored without it; the input must hold
// at least eight bytes.
std::vector<std::uint8_t> WithoutSignature(std::span<const std::uint8_t> png) {
    return {png.begin() + 8, png.end()};
}

// The status is ignored, so a failed read yields 0.
ARGB PixelOf(GpBitmap* bitmap, int x, int y) {
    ARGB argb = 0;
    GdipBitmapGetPixel(bitmap, x, y, &argb);
    return argb;
}

// A signature must be added only to bytes that lack one. Adding it to a complete file gives two
// signatures and fails. Empty input fails even when a signature is added.
TEST(LoadImageFromBytes, SignatureAddedOnlyWhenAsked) {
    const std::vector<std::uint8_t> full(TestPng().begin(), TestPng().end());
    const std::vector<std::uint8_t> bare = WithoutSignature(TestPng());
    const std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const struct {
        const char* name;
        const std::vector<std::uint8_t>& bytes;
        bool addSignature;
        bool decodes;
    } cases[] = {
        {"stored without signature, signature added", bare, true, true},
        {"complete file, nothing added", full, false, true},
        {"stored without signature, nothing added", bare, false, false},
        {"complete file, signature added twice", full, true, false},
        {"not an image", junk, false, false},
    };
    for (const auto& c : cases) {
        UniqueGpBitmap image = LoadImageFromBytes(c.bytes, c.addSignature);
        EXPECT_EQ(bool(image), c.decodes) << c.name;
        if (image) {
            EXPECT_EQ(ImageWidth(image.get()), 3) << c.name;
            EXPECT_EQ(ImageHeight(image.get()), 2) << c.name;
        }
    }
    EXPECT_FALSE(LoadImageFromBytes({}, true));
}

// The result is 32bppARGB, with opaque red at (0, 0) and opaque blue at (2, 0).
TEST(LoadImageFromBytes, CopyIsArgbAndIndependentOfTheBytes) {
    std::vector<std::uint8_t> bytes(TestPng().begin(), TestPng().end());
    UniqueGpBitmap image = LoadImageFromBytes(bytes);
    ASSERT_TRUE(image);
    bytes.assign(bytes.size(), 0); // the decoded copy must not read the caller's bytes again
    Gdiplus::PixelFormat format = 0;
    GdipGetImagePixelFormat(image.get(), &format);
    EXPECT_EQ(format, PixelFormat32bppARGB);
    EXPECT_EQ(PixelOf(image.get(), 0, 0), 0xFFFF0000u);
    EXPECT_EQ(PixelOf(image.get(), 2, 0), 0xFF0000FFu);
    EXPECT_EQ(PixelAlpha(PixelOf(image.get(), 2, 1)), 128); // straight alpha kept
}

// The stream the bitmap was decoded from is kept in the returned StreamImage next to it.
TEST(LoadImageKeepDecoded, StreamStaysWithTheImage) {
    StreamImage image = LoadImageKeepDecoded(WithoutSignature(TestPng()), true);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image.stream);
    EXPECT_EQ(ImageWidth(image.image.get()), 3);
}

TEST(AverageColour, MeanOfAllPixels) {
    UniqueGpBitmap image = LoadImageFromBytes(TestPng());
    ASSERT_TRUE(image);
    // Each channel is 255 twice and 128 once over six pixels: 638 / 6, truncated.
    EXPECT_EQ(AverageColour(image.get()), MakeColourRef(106, 106, 106));
    // A null bitmap averages to 0.
    EXPECT_EQ(AverageColour(nullptr), 0u);
}

// Each piece of artwork decodes from the module's resources at a fixed size. An unknown resource
// name gives no bytes.
TEST(ResourceBytes, TheToolkitsPicturesAreEmbeddedAtTheirSizes) {
    const struct {
        DuiArtwork which;
        int width, height;
    } cases[] = {
        {DuiArtwork::CaptionSprite, 729, 20},   {DuiArtwork::ShineSprite, 55, 28},
        {DuiArtwork::MessageBoxIcons, 200, 40}, {DuiArtwork::MessageBoxBody, 2, 160},
        {DuiArtwork::MenuCheck, 20, 20},        {DuiArtwork::CheckBoxStrip, 51, 17},
    };
    for (const auto& c : cases) {
        GpBitmap* picture = Artwork(c.which);
        ASSERT_NE(picture, nullptr) << int(c.which);
        EXPECT_EQ(ImageWidth(picture), c.width) << int(c.which);
        EXPECT_EQ(ImageHeight(picture), c.height) << int(c.which);
    }
    EXPECT_TRUE(ResourceBytes(L"NO_SUCH_RESOURCE").empty());
}

} // namespace
