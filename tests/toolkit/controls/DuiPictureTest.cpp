// Pictures: animated GIFs with their own delays, stills, icons with alpha and
// images that do not decode.
#include "toolkit/controls/DuiPicture.h"
#include "toolkit/TestHost.h"
#include "toolkit/ToolkitTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Colours as 0xRRGGBB, matching what Shown returns.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;

// The colour in the middle of the picture's image, as 0xRRGGBB.
std::uint32_t Shown(const DuiPicture& picture) {
    const std::uint32_t p = picture.Image()->Pixel(8, 8);
    // Masks off the alpha byte so that only the colour is compared.
    return p & 0xFFFFFF;
}

class Pictures : public ::testing::Test {
protected:
    TestHost h;
    void Tick(DuiPicture& picture) {
        // The tick is a WM_TIMER sent to the host with the picture's address as the timer id, as
        // the picture's own timer would arrive. Each call advances the animation by one step.
        SendMessageW(h.hwnd(), WM_TIMER, reinterpret_cast<WPARAM>(&picture), 0);
    }
};

TEST_F(Pictures, AGifPlaysEachFrameForItsOwnDelay) {
    // Delays 10, 20 and 0 (fixed to 10): frames 1, 2, 3 show for 100, 200 and
    // 100 ms, then frame 1 again.
    const std::vector<std::uint8_t> gif = MakeGif({kRed, kGreen, kBlue}, {10, 20, 0});
    DuiPicture picture;
    DuiPictureOptions options;
    options.fixZeroDelays = true;
    ASSERT_TRUE(picture.Create(h.hwnd(), {0, 0, 16, 16}, gif, options));
    EXPECT_EQ(picture.FrameCount(), 3);
    EXPECT_EQ(picture.FrameDelays(), (std::vector<int>{10, 20, 10}));
    const struct {
        std::uint32_t colour;
        int ms;
    } expected[] = {{kRed, 100}, {kGreen, 200}, {kBlue, 100}, {kRed, 100}, {kGreen, 200}};
    // The first entry is checked without a tick: Create already shows frame 1.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        if (i > 0)
            Tick(picture);
        EXPECT_EQ(Shown(picture), expected[i].colour) << i;
        EXPECT_EQ(picture.ShownFrameMs(), expected[i].ms) << i;
    }
}

TEST_F(Pictures, ZeroDelaysStayUnlessFixed) {
    DuiPicture picture;
    picture.Create(h.hwnd(), {0, 0, 16, 16}, MakeGif({kRed, kGreen}, {0, 5}));
    // Without options, a zero delay is kept as it is.
    EXPECT_EQ(picture.FrameDelays(), (std::vector<int>{0, 5}));
}

TEST_F(Pictures, NotPlayingStaysOnTheFirstFrame) {
    DuiPicture picture;
    DuiPictureOptions options;
    options.playing = false;
    picture.Create(h.hwnd(), {0, 0, 16, 16}, MakeGif({kRed, kGreen, kBlue}, {10, 10, 10}), options);
    for (int i = 0; i < 3; ++i) {
        Tick(picture);
        EXPECT_EQ(Shown(picture), kRed) << i;
    }
    // A picture that is not playing reports no time for its shown frame.
    EXPECT_EQ(picture.ShownFrameMs(), 0);
    picture.Playing(true); // starts again from frame 1
    EXPECT_EQ(Shown(picture), kRed);
    Tick(picture);
    EXPECT_EQ(Shown(picture), kGreen);
}

TEST_F(Pictures, ADisabledPictureCountsFramesWithoutDrawing) {
    DuiPicture picture;
    picture.Create(h.hwnd(), {0, 0, 16, 16}, MakeGif({kRed, kGreen, kBlue}, {10, 10, 10}));
    picture.Disabled(true);
    Tick(picture);
    EXPECT_EQ(Shown(picture), kRed);
    picture.Disabled(false);
    picture.Redraw(); // two frames on: the count went on while it was disabled
    EXPECT_EQ(Shown(picture), kBlue);
}

TEST_F(Pictures, BytesThatDoNotDecodeLeaveTheBackgroundAlone) {
    const std::uint8_t junk[] = {1, 2, 3, 4, 5};
    DuiPicture picture;
    DuiPictureOptions options;
    options.backgroundColour = 0xFF00FF00;
    // Create still succeeds with bytes that do not decode; it only has no frames.
    ASSERT_TRUE(picture.Create(h.hwnd(), {0, 0, 16, 16}, junk, options));
    EXPECT_EQ(picture.FrameCount(), 0);
    // The picture's image holds just the background colour, alpha included.
    EXPECT_EQ(picture.Image()->Pixel(8, 8), 0xFF00FF00u);
    Tick(picture); // nothing to play: no harm
}

TEST_F(Pictures, DrawModesPlaceTheImage) {
    // A 3 x 2 image in a 10 x 10 picture: top-left, stretched or centred.
    const struct {
        DuiDrawMode mode;
        int x, y;   // a pixel of the image's first (red) pixel
        bool inked; // whether (8, 8) is covered
    } cases[] = {
        {DuiDrawMode::TopLeft, 0, 0, false},
        {DuiDrawMode::Stretched, 0, 0, true},
        {DuiDrawMode::Centred, 4, 4, false}, // (10 - 3) / 2 rounded, (10 - 2) / 2
    };
    for (const auto& c : cases) {
        DuiPicture picture;
        DuiPictureOptions options;
        options.drawMode = c.mode;
        picture.Create(h.hwnd(), {0, 0, 10, 10}, TestPng(), options);
        const std::uint32_t first = picture.Image()->Pixel(c.x, c.y);
        EXPECT_GT(PixelRed(first), 200) << int(c.mode);
        // Only the stretched image reaches (8, 8); the top-left and centred 3 x 2 images stay
        // clear of it.
        EXPECT_EQ(PixelAlpha(picture.Image()->Pixel(8, 8)) > 0, c.inked) << int(c.mode);
    }
}

TEST_F(Pictures, AnIconKeepsItsAlpha) {
    // A 16 x 16 icon, opaque in the middle and transparent at the corners.
    std::vector<std::uint32_t> pixels(16 * 16, 0);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            pixels[std::size_t(y * 16 + x)] = 0xFF2040C0;
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = 16;
    // A negative height makes the DIB top-down, so row 0 of pixels is the top row.
    header.bV5Height = -16;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    UniqueHbitmap colour(
        CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0));
    ReleaseDC(nullptr, screen);
    ASSERT_TRUE(colour);
    std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
    UniqueHbitmap mask(CreateBitmap(16, 16, 1, 1, nullptr));
    // TRUE makes it an icon, which has no hotspot; the 32-bit colour bitmap carries the alpha.
    ICONINFO info{TRUE, 0, 0, mask.get(), colour.get()};
    UniqueHicon icon(CreateIconIndirect(&info));
    ASSERT_TRUE(icon);

    DuiPicture picture;
    ASSERT_TRUE(picture.CreateFromIcon(h.hwnd(), {0, 0, 16, 16}, icon.get()));
    // A corner pixel stays transparent and the middle stays opaque, so the alpha came through the
    // icon.
    EXPECT_EQ(PixelAlpha(picture.Image()->Pixel(1, 1)), 0);
    EXPECT_EQ(PixelAlpha(picture.Image()->Pixel(8, 8)), 255);
    EXPECT_EQ(picture.FrameCount(), 1);
}

TEST_F(Pictures, ANewImageSlidesInWithItsTransition) {
    DuiPicture picture;
    picture.Create(h.hwnd(), {0, 0, 16, 16}, MakeGif({kRed}, {10}));
    picture.SetImage(MakeGif({kBlue}, {10}), DuiImageTransition{DuiTransition::SlideRight});
    EXPECT_EQ(picture.TransitionKind(), DuiTransition::SlideRight);
    // The defaults are 5 frames 60 ms apart, which is 300 ms in all. The 500 ms pump below is long
    // enough for the slide to finish.
    EXPECT_EQ(picture.TransitionFrames(), 5);
    EXPECT_EQ(picture.TransitionInterval(), 60);
    EXPECT_TRUE(picture.TransitionPending());
    // The new image is the picture's image at once, while the slide is still pending.
    EXPECT_EQ(Shown(picture), kBlue);
    PumpMessagesFor(500);
    EXPECT_EQ(picture.TransitionFrames(), 0);
    EXPECT_FALSE(picture.TransitionPending());
}

} // namespace
