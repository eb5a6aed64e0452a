/*
 * Checks the drawing helpers pixel by pixel on DibSurface targets: clearing, rounded rects, border
 * styles, gradients, nine-grid stretching, alpha-scaled and naturally sized images, and cropping.
 * Each test makes a fresh surface, draws through its Graphics(), then reads pixels back.
 * ExpectPixel compares the premultiplied channels one by one with a tolerance chosen per test,
 * because edges and blends seldom land on exact values, while the nine-grid test uses zero to
 * demand exact colours.
 */
#include "toolkit/core/DrawHelpers.h"
#include "toolkit/ToolkitTestSupport.h"
#include "toolkit/core/DibSurface.h"
#include "toolkit/core/ImageLoad.h"

#include <gtest/gtest.h>

namespace {

// At full alpha the premultiplied value equals the straight ARGB value, so it can be compared
// directly with pixels read back from a surface.
constexpr Argb kOpaqueRed = 0xFFFF0000;

struct Probe {
    int x;
    int y;
    // Zero here means a fully transparent pixel, the state of an untouched surface.
    std::uint32_t pixel; // premultiplied, compared per channel with a tolerance
};

// Checks each channel separately so a failure names the channel and the probe position, not just
// two packed numbers.
void ExpectPixel(const DibSurface& s, const Probe& p, const char* name, int tolerance = 3) {
    const std::uint32_t got = s.Pixel(p.x, p.y);
    EXPECT_NEAR(PixelAlpha(got), PixelAlpha(p.pixel), tolerance) << name << " at " << p.x << "," << p.y;
    EXPECT_NEAR(PixelRed(got), PixelRed(p.pixel), tolerance) << name << " at " << p.x << "," << p.y;
    EXPECT_NEAR(PixelGreen(got), PixelGreen(p.pixel), tolerance) << name << " at " << p.x << "," << p.y;
    EXPECT_NEAR(PixelBlue(got), PixelBlue(p.pixel), tolerance) << name << " at " << p.x << "," << p.y;
}

// Clear({5, 2, 4, 3}) covers x 5..8 and y 2..4, so (8, 4) is its last cleared pixel while (9, 4)
// and (5, 5) lie just past it and keep the red fill; Pixel(20, 0) is past the 20-pixel width and
// reads 0.
TEST(DibSurface, StartsTransparentAndClearsAnArea) {
    DibSurface s;
    ASSERT_TRUE(s.Create(20, 10));
    EXPECT_EQ(s.Pixel(19, 9), 0u);
    FillRect(s.Graphics(), {0, 0, 20, 10}, kOpaqueRed);
    s.Clear({5, 2, 4, 3});
    EXPECT_EQ(s.Pixel(5, 2), 0u);
    EXPECT_EQ(s.Pixel(8, 4), 0u);
    EXPECT_EQ(s.Pixel(9, 4), kOpaqueRed);
    EXPECT_EQ(s.Pixel(5, 5), kOpaqueRed);
    EXPECT_EQ(s.Pixel(20, 0), 0u); // outside
}

TEST(RoundRectPath, CornersCutAndFarEdgesOnePixelIn) {
    DibSurface s;
    ASSERT_TRUE(s.Create(60, 50));
    // The rect spans x 5..44 and y 5..34 with corner radius 10, so (45, 20) and (25, 35) are the
    // first pixels past the far edges.
    FillRoundRect(s.Graphics(), {5, 5, 40, 30}, 10, kOpaqueRed);
    const Probe probes[] = {
        {5, 5, 0},            // outside the top-left arc
        {43, 33, 0},          // outside the bottom-right arc
        {25, 20, kOpaqueRed}, // inside
        {6, 20, kOpaqueRed},  // left edge, between the arcs
        {45, 20, 0},          // the arcs end at x + width - 1
        {25, 35, 0},
    };
    for (const Probe& p : probes)
        ExpectPixel(s, p, "round rect", 40);
}

TEST(DrawBorder, Styles) {
    // The far edges are at 2 + 16 - 1 = 17, which is where the "raised right" and "style as
    // colour" probes sit.
    const DuiRect box{2, 2, 16, 16}; // edges at 2 and 17
    const struct {
        const char* name;
        DuiBorder style;
        std::optional<Argb> colour;
        Probe probe;
    } cases[] = {
        {"none", DuiBorder::None, {}, {2, 10, 0}},
        {"sunken top", DuiBorder::Sunken, {}, {10, 2, MakeArgb(160, 0, 0, 0)}},
        {"sunken left", DuiBorder::Sunken, {}, {2, 10, MakeArgb(160, 0, 0, 0)}},
        {"raised right", DuiBorder::Raised, {}, {17, 10, MakeArgb(168, 0, 0, 0)}},
        {"solid default", DuiBorder::Solid, {}, {2, 10, 0xFE646464}},
        {"solid given", DuiBorder::Solid, 0xFF00FF00, {17, 10, 0xFF00FF00}},
        {"solid inside", DuiBorder::Solid, {}, {10, 10, 0}},
        {"dashed default", DuiBorder::Dashed, {}, {3, 2, MakeArgb(120, 0, 0, 0)}},
        {"style as colour", BorderColour(0xFF0000FF), {}, {10, 17, 0xFF0000FF}},
    };
    // A fresh surface for each case, so strokes drawn for one style cannot show up in the next
    // case's probe.
    for (const auto& c : cases) {
        DibSurface s;
        ASSERT_TRUE(s.Create(20, 20));
        DrawBorder(s.Graphics(), box, c.style, c.colour);
        ExpectPixel(s, c.probe, c.name, 12);
    }
}

TEST(DrawBorder, SunkenLowerEdgesAreLight) {
    DibSurface s;
    ASSERT_TRUE(s.Create(20, 20));
    DrawBorder(s.Graphics(), {2, 2, 16, 16}, DuiBorder::Sunken);
    const std::uint32_t bottom = s.Pixel(10, 17);
    ASSERT_GT(PixelAlpha(bottom), 0);
    // A premultiplied pixel whose red equals its alpha has a straight red of 255, which tells the
    // light lower edge apart from the dark upper one.
    EXPECT_EQ(PixelRed(bottom), PixelAlpha(bottom)); // white, premultiplied
}

TEST(DrawBorder, DashedHasGaps) {
    DibSurface s;
    ASSERT_TRUE(s.Create(40, 10));
    DrawBorder(s.Graphics(), {0, 2, 40, 6}, DuiBorder::Dashed);
    int drawn = 0;
    // Counts the strongly drawn pixels along the top edge, skipping the corners; a count between
    // 10 and 34 out of 37 proves there are both dashes and gaps without fixing the dash pattern.
    for (int x = 1; x < 38; ++x)
        drawn += PixelAlpha(s.Pixel(x, 2)) > 60 ? 1 : 0;
    EXPECT_GT(drawn, 10);
    EXPECT_LT(drawn, 34);
}

TEST(FillGradient, VerticalRampFromTopToBottom) {
    DibSurface s;
    // 101 rows put row 50 exactly in the middle, where a ramp from alpha 0 to 255 should be near
    // 128.
    ASSERT_TRUE(s.Create(10, 101));
    FillGradient(s.Graphics(), {0, 0, 10, 101}, 0x00FF0000, kOpaqueRed, DuiGradient::Vertical);
    EXPECT_LT(PixelAlpha(s.Pixel(5, 2)), 20);
    EXPECT_NEAR(PixelAlpha(s.Pixel(5, 50)), 128, 12);
    EXPECT_GT(PixelAlpha(s.Pixel(5, 98)), 235);
}

// A 30 x 30 image in a 3 x 3 grid of 10-pixel cells: red corners, green edges, blue centre.
UniqueGpBitmap NineCellImage() {
    UniqueGpBitmap image;
    // A stride of 0 and a null scan0 let GDI+ allocate the pixels itself.
    GdipCreateBitmapFromScan0(30, 30, 0, PixelFormat32bppARGB, nullptr, image.put());
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // Counts how many of x and y lie outside the middle cell: 0 for the centre, 1 for an
            // edge, 2 for a corner, used to index colours.
            const int edges = (x / 10 == 1 ? 0 : 1) + (y / 10 == 1 ? 0 : 1);
            const ARGB colours[3] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000};
            GdipBitmapSetPixel(image.get(), x, y, colours[edges]);
        }
    return image;
}

TEST(DrawNineGrid, CornersKeepTheirSizeEdgesStretch) {
    UniqueGpBitmap image = NineCellImage();
    DibSurface s;
    ASSERT_TRUE(s.Create(80, 80));
    // Insets of 10 on each side of a 70-pixel destination leave 10-pixel corners and a 50-pixel
    // stretched middle in each direction.
    DrawNineGrid(s.Graphics(), image.get(), {5, 5, 70, 70}, {10, 10, 10, 10});
    // Destination cells: 5..14, 15..64, 65..74 in both directions, each
    // exactly its own colour up to the seam with the next.
    const Probe probes[] = {
        {5, 5, 0xFFFF0000},
        {14, 14, 0xFFFF0000},
        {65, 65, 0xFFFF0000},
        {74, 5, 0xFFFF0000}, // corners
        {20, 5, 0xFF00FF00},
        {40, 14, 0xFF00FF00},
        {5, 40, 0xFF00FF00},
        {70, 58, 0xFF00FF00}, // edges
        {20, 20, 0xFF0000FF},
        {40, 40, 0xFF0000FF},
        {58, 58, 0xFF0000FF}, // centre
        {15, 15, 0xFF0000FF},
        {64, 64, 0xFF0000FF}, // the centre's first and last pixels
        {15, 5, 0xFF00FF00},
        {5, 15, 0xFF00FF00}, // the edges' first pixels
        {4, 4, 0},
        {75, 75, 0},
    };
    for (const Probe& p : probes)
        ExpectPixel(s, p, "nine grid", 0);
    // No seam: every pixel of the destination is covered.
    for (int y = 5; y < 75; ++y)
        for (int x = 5; x < 75; ++x)
            ASSERT_EQ(PixelAlpha(s.Pixel(x, y)), 255) << x << "," << y;
}

TEST(DrawImageAlpha, ScalesOpacity) {
    UniqueGpBitmap image = LoadImageFromBytes(TestPng());
    ASSERT_TRUE(image);
    const struct {
        int alpha;
        int expected; // alpha of the opaque red pixel after drawing
    } cases[] = {{255, 255}, {128, 128}, {0, 0}};
    // Each case draws on a fresh 3 x 2 surface so the previous alpha cannot add to the next.
    for (const auto& c : cases) {
        DibSurface s;
        ASSERT_TRUE(s.Create(3, 2));
        DrawImageAlpha(s.Graphics(), image.get(), {0, 0, 3, 2}, c.alpha);
        EXPECT_NEAR(PixelAlpha(s.Pixel(0, 0)), c.expected, 2) << c.alpha;
        // Premultiplied, so for the opaque red pixel the red channel scales with alpha, e.g. 255 *
        // 128 / 255 = 128.
        EXPECT_NEAR(PixelRed(s.Pixel(0, 0)), c.expected, 2) << c.alpha;
    }
}

TEST(DrawImageNaturalSize, RoundsTheOffset) {
    UniqueGpBitmap image = LoadImageFromBytes(TestPng()); // 3 x 2
    ASSERT_TRUE(image);
    const struct {
        DuiRect rect;
        DuiImagePlace place;
        int firstX; // column of the red pixel
        int firstY;
    } cases[] = {
        {{4, 4, 10, 10}, DuiImagePlace::Centred, 8, 8}, // (10 - 3) / 2 = 3.5 rounds to 4, (10 - 2) / 2 = 4
        {{4, 4, 10, 10}, DuiImagePlace::TopLeft, 4, 4},
        // Larger than the rect: moved up-left by 1 and by 0.5 rounded to 1.
        {{4, 4, 1, 1}, DuiImagePlace::Centred, 3, 3},
    };
    // Checking that the pixel just left of firstX is transparent proves the image starts at that
    // column, not merely covers it.
    for (const auto& c : cases) {
        DibSurface s;
        ASSERT_TRUE(s.Create(20, 20));
        DrawImageNaturalSize(s.Graphics(), image.get(), c.rect, c.place);
        EXPECT_EQ(s.Pixel(c.firstX, c.firstY), 0xFFFF0000u) << c.rect.width << " " << int(c.place);
        EXPECT_EQ(s.Pixel(c.firstX - 1, c.firstY), 0u) << c.rect.width << " " << int(c.place);
    }
}

TEST(CropImage, KeepsThePartAndItsFormat) {
    UniqueGpBitmap image = LoadImageFromBytes(TestPng());
    // From the 3 x 2 image this keeps columns 1 and 2, so the part's first pixel is the source's
    // second column.
    UniqueGpBitmap part = CropImage(image.get(), {1, 0, 2, 2});
    ASSERT_TRUE(part);
    EXPECT_EQ(ImageWidth(part.get()), 2);
    ARGB first = 0;
    GdipBitmapGetPixel(part.get(), 0, 0, &first);
    EXPECT_EQ(first, 0xFF00FF00u);
    EXPECT_FALSE(CropImage(nullptr, {0, 0, 1, 1}));
}

} // namespace
