// Group boxes, progress bars and caption buttons, read back from their images.
#include "toolkit/controls/DuiGroupBox.h"
#include "toolkit/TestHost.h"
#include "toolkit/ToolkitTestSupport.h"
#include "toolkit/controls/DuiCaptionButton.h"
#include "toolkit/controls/DuiProgressBar.h"
#include "toolkit/core/ToolkitStartup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr Argb kLine = 0xFF0000FF; // an opaque blue border

DuiGroupBoxOptions SquareBlueBox(DuiCaptionAlign align) {
    DuiGroupBoxOptions options;
    options.border = BorderColour(kLine);
    options.rounded = false;
    options.captionAlign = align;
    options.captionColour = 0; // the caption itself is not drawn: only the gap it leaves
    return options;
}

bool OnLine(const DibSurface& image, int x, int y) {
    return PixelBlue(image.Pixel(x, y)) > 200;
}

TEST(GroupBoxes, AnEmptyCaptionLeavesTheTopLineWhole) {
    TestHost h;
    DuiGroupBox box;
    box.Create(h.hwnd(), {10, 10, 200, 100}, "", SquareBlueBox(DuiCaptionAlign::Centre));
    const int top = box.CaptionHeight() / 2 + 1; // the frame's top line
    EXPECT_EQ(box.CaptionWidth(), 0);
    for (int x = 2; x < 198; ++x)
        ASSERT_TRUE(OnLine(*box.Image(), x, top)) << x;
}

TEST(GroupBoxes, TheTopLineStopsExactlyUnderTheCaption) {
    TestHost h;
    for (DuiCaptionAlign align : {DuiCaptionAlign::Left, DuiCaptionAlign::Centre, DuiCaptionAlign::Right}) {
        DuiGroupBox box;
        box.Create(h.hwnd(), {10, 10, 200, 100}, "\xB1\xEA\xCC\xE2", SquareBlueBox(align)); // 标题
        const DuiRect caption = box.CaptionRect();
        const int top = box.CaptionHeight() / 2 + 1;
        ASSERT_GT(box.CaptionWidth(), 10);
        const int left = int(caption.x);
        const int right = int(caption.Right());
        EXPECT_TRUE(OnLine(*box.Image(), left - 1, top)) << int(align);
        EXPECT_TRUE(OnLine(*box.Image(), right, top)) << int(align);
        for (int x = left; x < right; ++x)
            EXPECT_FALSE(OnLine(*box.Image(), x, top)) << int(align) << " x " << x;
        if (align == DuiCaptionAlign::Centre) { // centred over the frame
            EXPECT_NEAR(caption.x + caption.width / 2, 1 + (200 - 2) / 2.f, 2);
        }
        box.Destroy();
    }
}

// The most opaque pixel of a few columns (or rows) across a line, as straight
// colour and alpha: where a thin anti-aliased line lands exactly may differ by
// a pixel between GDI+ implementations.
struct LinePixel {
    int alpha = 0;
    int r = 0, g = 0, b = 0;
};
LinePixel StrongestAcross(const DibSurface& image, int x, int y, int dx, int dy) {
    LinePixel best;
    for (int i = -2; i <= 2; ++i) {
        const std::uint32_t p = image.Pixel(x + i * dx, y + i * dy);
        if (const int a = PixelAlpha(p); a > best.alpha)
            best = {a, PixelRed(p) * 255 / a, PixelGreen(p) * 255 / a, PixelBlue(p) * 255 / a};
    }
    return best;
}

TEST(GroupBoxes, TheRoundedFrameDrawsEachBorderStyleAsTheSquareOneDoes) {
    TestHost h;
    constexpr std::pair kStretch{20, 90}; // of the left edge, clear of the corners
    // Along its straight edges a rounded frame looks as the square frame of
    // the same style: sunken dark at the left and light at the bottom, raised
    // the other way round, solid and dashed in their default colours.
    for (DuiBorder border : {DuiBorder::None, DuiBorder::Sunken, DuiBorder::Raised, DuiBorder::Solid,
                             DuiBorder::Dashed, BorderColour(0xFF808080)}) {
        const std::string name = std::to_string(Argb(border));
        const auto edges = [&](bool rounded) {
            DuiGroupBox box;
            DuiGroupBoxOptions options;
            options.border = border;
            options.rounded = rounded;
            box.Create(h.hwnd(), {10, 10, 200, 100}, "", options);
            const DibSurface& image = *box.Image();
            const int top = box.CaptionHeight() / 2 + 1; // the frame's top line
            // Left and bottom edge at their middles; for a dashed line the
            // left edge's stretch, where a dash or a gap may lie anywhere.
            std::vector<LinePixel> read{StrongestAcross(image, 2, (top + 98) / 2, 1, 0),
                                        StrongestAcross(image, 100, 97, 0, 1)};
            int inked = 0;
            for (int y = kStretch.first; y < kStretch.second; ++y)
                inked += StrongestAcross(image, 2, y, 1, 0).alpha > 40;
            box.Destroy();
            return std::pair{read, inked};
        };
        const auto [square, squareInked] = edges(false);
        const auto [rounded, roundedInked] = edges(true);
        for (std::size_t i = 0; i < square.size(); ++i) {
            if (border == DuiBorder::Dashed)
                continue; // compared by its stretch below
            EXPECT_NEAR(rounded[i].alpha, square[i].alpha, 30) << name << " edge " << i;
            EXPECT_NEAR(rounded[i].r, square[i].r, 30) << name << " edge " << i;
        }
        EXPECT_NEAR(roundedInked, squareInked, 8) << name;
        if (border == DuiBorder::Dashed) { // dashes and gaps
            EXPECT_GT(roundedInked, 0) << name;
            EXPECT_LT(roundedInked, kStretch.second - kStretch.first) << name;
        }
    }
}

// The rounded outline takes a border style as a style, as the square one
// does, not as a colour: at the middle of its left edge it looks the same.
TEST(ProgressBars, TheRoundedOutlineDrawsEachBorderStyleAsTheSquareOneDoes) {
    TestHost h;
    for (DuiBorder border : {DuiBorder::Sunken, DuiBorder::Raised, DuiBorder::Solid, BorderColour(0xFF808080)}) {
        const auto leftEdge = [&](bool rounded) {
            DuiProgressBarOptions options;
            options.border = border;
            options.rounded = rounded;
            options.backgroundColour = 0;
            DuiProgressBar bar;
            bar.Create(h.hwnd(), {10, 10, 200, 40}, options);
            const LinePixel edge = StrongestAcross(*bar.Image(), 2, 20, 1, 0);
            bar.Destroy();
            return edge;
        };
        const LinePixel square = leftEdge(false);
        const LinePixel rounded = leftEdge(true);
        EXPECT_GT(square.alpha, 40) << Argb(border);
        EXPECT_NEAR(rounded.alpha, square.alpha, 30) << Argb(border);
        EXPECT_NEAR(rounded.r, square.r, 30) << Argb(border);
    }
}

TEST(ProgressBars, TheBarLengthIsRoundedToThePixel) {
    TestHost h(TestHost::NoCaption(), 700, 100);
    DuiProgressBarOptions options;
    options.barColour1 = options.barColour2 = 0xFEFF0000;
    options.backgroundColour = 0xFEFFFFFF;
    options.rounded = false;
    DuiProgressBar bar;
    bar.Create(h.hwnd(), {6, 20, 638, 12}, options);
    const struct {
        int position, minimum, maximum;
        int length; // of the 634-pixel track
    } cases[] = {
        {50, 0, 100, 317}, {0, 0, 100, 0}, {100, 0, 100, 634},
        {1, 0, 3, 211},    {2, 0, 3, 423}, {150, 0, 100, 634}, // beyond the maximum: a full bar, never more
        {5, 5, 5, 0},                                          // an empty range divides by nothing
    };
    for (const auto& c : cases) {
        bar.SetRange(c.minimum, c.maximum);
        bar.Position(c.position);
        bar.Redraw();
        EXPECT_EQ(bar.BarLength(), c.length) << c.position << "/" << c.maximum;
        if (c.length > 0 && c.length < 634) {
            const std::uint32_t in = bar.Image()->Pixel(2 + c.length - 1, 6);
            const std::uint32_t out = bar.Image()->Pixel(2 + c.length + 1, 6);
            EXPECT_GT(PixelRed(in) - PixelGreen(in), 100) << c.position;
            EXPECT_LT(PixelRed(out) - PixelGreen(out), 60) << c.position;
        }
    }
}

TEST(ProgressBars, AVerticalBarGrowsFromTheBottom) {
    TestHost h;
    DuiProgressBarOptions options;
    options.vertical = true;
    options.barColour1 = options.barColour2 = 0xFEFF0000;
    options.position = 25;
    DuiProgressBar bar;
    bar.Create(h.hwnd(), {10, 10, 12, 104}, options);
    EXPECT_EQ(bar.BarLength(), 25); // a quarter of the 100-pixel track
    EXPECT_GT(PixelRed(bar.Image()->Pixel(6, 100)) - PixelGreen(bar.Image()->Pixel(6, 100)), 100);
    EXPECT_LT(PixelRed(bar.Image()->Pixel(6, 20)) - PixelGreen(bar.Image()->Pixel(6, 20)), 60);
}

// The caption sprite's cell of that left edge, as the button draws it.
std::vector<std::uint32_t> SpriteCell(float x, int width) {
    DibSurface cell;
    cell.Create(width, 19);
    GdipDrawImageRectRect(cell.Graphics(), Artwork(DuiArtwork::CaptionSprite), 0, 0, float(width), 19, x, 2,
                          float(width), 19, Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 19; ++y)
        for (int px = 0; px < width; ++px)
            pixels.push_back(cell.Pixel(px, y));
    return pixels;
}

std::vector<std::uint32_t> Pixels(const DibSurface& image) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            pixels.push_back(image.Pixel(x, y));
    return pixels;
}

DuiCaptionButton* ButtonOfKind(DuiWindow& host, DuiCaptionButtonKind kind) {
    for (const auto& control : host.CaptionButtons())
        if (auto* button = dynamic_cast<DuiCaptionButton*>(control.get());
            button && button->ButtonKind() == kind)
            return button;
    return nullptr;
}

TEST(CaptionButtons, TheMaximizeButtonShowsRestoreWhileZoomed) {
    DuiWindowOptions options;
    options.captionFlags = kCaptionClose | kCaptionMaximize;
    TestHost h(options, 400, 300, WS_POPUP | WS_SYSMENU | WS_MAXIMIZEBOX);
    DuiCaptionButton* maximize = ButtonOfKind(h.host, DuiCaptionButtonKind::Maximize);
    ASSERT_NE(maximize, nullptr);
    EXPECT_EQ(Pixels(*maximize->Image()), SpriteCell(120, 28));
    ShowWindow(h.hwnd(), SW_SHOWNORMAL);
    ShowWindow(h.hwnd(), SW_MAXIMIZE);
    PumpMessages();
    ASSERT_TRUE(IsZoomed(h.hwnd()));
    EXPECT_EQ(Pixels(*maximize->Image()), SpriteCell(207, 28));
    ShowWindow(h.hwnd(), SW_RESTORE);
    PumpMessages();
    ASSERT_FALSE(IsZoomed(h.hwnd()));
    EXPECT_EQ(Pixels(*maximize->Image()), SpriteCell(120, 28));
}

TEST(CaptionButtons, ADisabledCloseButtonDoesNotClose) {
    DuiWindowOptions options;
    options.captionFlags = kCaptionClose;
    TestHost h(options);
    DuiCaptionButton* close = ButtonOfKind(h.host, DuiCaptionButtonKind::Close);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Rect().width, 39);
    close->Disabled(true);
    DuiDispatch(close, DuiEvtClick, 0, 0);
    PumpMessages();
    EXPECT_TRUE(IsWindow(h.hwnd()));
    close->Disabled(false);
    DuiDispatch(close, DuiEvtClick, 0, 0);
    PumpMessages();
    EXPECT_FALSE(IsWindow(h.hwnd()));
}

TEST(CaptionButtons, StatesFollowTheMouse) {
    DuiWindowOptions options;
    options.captionFlags = kCaptionClose;
    TestHost h(options);
    DuiCaptionButton* close = ButtonOfKind(h.host, DuiCaptionButtonKind::Close);
    ASSERT_NE(close, nullptr);
    const LPARAM over = Point(int(close->Rect().x) + 5, int(close->Rect().y) + 5);
    const struct {
        UINT message;
        LPARAM where;
        DuiCaptionButtonState state;
    } steps[] = {
        {WM_MOUSEMOVE, over, DuiCaptionButtonState::Hover},
        {WM_LBUTTONDOWN, over, DuiCaptionButtonState::Pressed},
        {WM_MOUSEMOVE, Point(5, 100), DuiCaptionButtonState::Pressed}, // held: still pressed
    };
    for (const auto& s : steps) {
        SendMessageW(h.hwnd(), s.message, s.message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, s.where);
        EXPECT_EQ(close->State(), s.state) << s.message;
    }
    EXPECT_EQ(h.host.Focus(), nullptr); // a caption button never takes the focus
}

} // namespace
