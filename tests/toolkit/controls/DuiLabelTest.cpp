// Labels and link labels: repaints only on a change, alignment, the colour
// that follows the background, and the link's states.
#include "toolkit/controls/DuiLabel.h"
#include "toolkit/TestHost.h"
#include "toolkit/ToolkitTestSupport.h"
#include "toolkit/controls/DuiLinkLabel.h"

#include <gtest/gtest.h>

namespace {

class CountingLabel : public DuiLabel {
public:
    int paints = 0;

protected:
    LRESULT PreHandle(UINT code, WPARAM, LPARAM) override {
        if (code == WM_PAINT)
            ++paints;
        return -1;
    }
};

// Columns of the image that hold ink (alpha above a threshold).
struct InkColumns {
    int first = -1;
    int last = -1;
};
InkColumns Ink(const DibSurface& image) {
    InkColumns ink;
    for (int x = 0; x < image.Width(); ++x)
        for (int y = 0; y < image.Height(); ++y)
            if (PixelAlpha(image.Pixel(x, y)) > 60) {
                if (ink.first < 0)
                    ink.first = x;
                ink.last = x;
                break;
            }
    return ink;
}

// The most opaque pixel of the image, as straight (not premultiplied) RGB and its alpha.
struct Inkiest {
    int alpha = 0;
    int r = 0, g = 0, b = 0;
};
Inkiest InkiestPixel(const DibSurface& image) {
    Inkiest best;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const std::uint32_t p = image.Pixel(x, y);
            const int a = PixelAlpha(p);
            if (a > best.alpha)
                best = {a, PixelRed(p) * 255 / a, PixelGreen(p) * 255 / a, PixelBlue(p) * 255 / a};
        }
    return best;
}

TEST(Labels, SettingTheSameTextDoesNotRepaintUnlessAnimated) {
    TestHost h;
    CountingLabel label;
    label.Create(h.hwnd(), {10, 10, 100, 20}, "abc");
    const struct {
        const char* step;
        const char* text;
        bool animated;
        int paints;
    } steps[] = {
        {"same text", "abc", false, 0},
        {"new text", "abd", false, 1},
        {"same text, animated", "abd", true, 1},
    };
    for (const auto& s : steps) {
        label.paints = 0;
        if (s.animated)
            label.SetText(s.text, DuiTextTransition{DuiTransition::SlideUp});
        else
            label.SetText(s.text);
        EXPECT_EQ(label.paints, s.paints) << s.step;
    }
    EXPECT_EQ(label.TransitionFrames(), 5);
    EXPECT_EQ(label.TransitionInterval(), 60);
    EXPECT_EQ(label.TransitionKind(), DuiTransition::SlideUp);
    PumpMessagesFor(500);
    EXPECT_EQ(label.TransitionFrames(), 0);
    // Properties repaint on a change only, too.
    label.paints = 0;
    label.TextColour(0xD2000000); // the default
    label.Alignment(Gdiplus::StringAlignmentNear);
    EXPECT_EQ(label.paints, 0);
    label.TextColour(0xFF0000FF);
    EXPECT_EQ(label.paints, 1);
}

TEST(Labels, AlignmentPlacesTheTextAtTheLeftTheCentreOrTheRightOfItsArea) {
    // The text area keeps two pixels inside the label: x = 2 to 98 of 100.
    // The ink may stand a little inside the area's edge (the glyphs' own
    // margin), the same on either side.
    constexpr int kMargin = 4;
    TestHost h;
    const auto inkOf = [&](Gdiplus::StringAlignment alignment) {
        DuiLabel label;
        DuiLabelOptions options;
        options.alignment = alignment;
        options.textColour = 0xFF000000;
        label.Create(h.hwnd(), {0, 0, 100, 20}, "HHHH", options);
        return Ink(*label.Image());
    };
    const InkColumns left = inkOf(Gdiplus::StringAlignmentNear);
    const InkColumns centred = inkOf(Gdiplus::StringAlignmentCenter);
    const InkColumns right = inkOf(Gdiplus::StringAlignmentFar);
    const int width = left.last - left.first;
    ASSERT_GT(width, 10);
    ASSERT_LT(width, 60); // well short of the area: each alignment has room to show
    EXPECT_NEAR(centred.last - centred.first, width, 1);
    EXPECT_NEAR(right.last - right.first, width, 1);

    EXPECT_GE(left.first, 2);
    EXPECT_LE(left.first, 2 + kMargin);
    EXPECT_LE(right.last, 97);
    EXPECT_GE(right.last, 97 - kMargin);
    EXPECT_NEAR(left.first - 2, 97 - right.last, 1);      // the same margin on both sides
    EXPECT_NEAR(centred.first + centred.last, 2 + 97, 2); // centred on the area
}

TEST(Labels, AWrappingLabelMeasuresItsTextWithinItsWidth) {
    TestHost h;
    DuiLabelOptions options;
    options.wordWrap = true;
    const std::string text = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk";
    DuiLabel wide;
    wide.Create(h.hwnd(), {0, 0, 600, 100}, text, options);
    DuiLabel narrow;
    narrow.Create(h.hwnd(), {0, 100, 80, 100}, text, options);
    ASSERT_GT(wide.TextWidth(), 80);                       // one line at 600, too wide for 80
    EXPECT_LE(narrow.TextWidth(), 80 - 4);                 // within the text area
    EXPECT_GE(narrow.TextHeight(), 3 * wide.TextHeight()); // several lines
    // A new width wraps the text anew.
    narrow.Width(600);
    EXPECT_EQ(narrow.TextWidth(), wide.TextWidth());
    EXPECT_EQ(narrow.TextHeight(), wide.TextHeight());
}

TEST(Labels, AutoContrastFollowsTheWindowBackgroundAndKeepsTheAlpha) {
    const struct {
        const char* name;
        ColourRef background;
        int rgb; // each channel of the drawn text
    } cases[] = {
        {"dark background: white text", MakeColourRef(20, 30, 80), 255},
        {"light background: black text", MakeColourRef(240, 240, 220), 0},
    };
    for (const auto& c : cases) {
        DuiWindowOptions options = TestHost::NoCaption();
        options.backgroundColour = c.background;
        TestHost h(options);
        DuiLabel label;
        DuiLabelOptions labelOptions;
        labelOptions.autoContrast = true;
        labelOptions.textColour = 0x80FF0000; // red at alpha 128: only the alpha is kept
        labelOptions.fontSize = 24;
        label.Create(h.hwnd(), {10, 10, 120, 40}, "HHH", labelOptions);
        const Inkiest ink = InkiestPixel(*label.Image());
        EXPECT_NEAR(ink.alpha, 128, 3) << c.name;
        EXPECT_NEAR(ink.r, c.rgb, 3) << c.name;
        EXPECT_NEAR(ink.g, c.rgb, 3) << c.name;
        EXPECT_NEAR(ink.b, c.rgb, 3) << c.name;
    }
}

TEST(LinkLabels, StatesFollowTheMouseAndTheFirstClick) {
    TestHost h;
    DuiLinkLabel link;
    DuiLabelOptions options;
    options.textColour = 0xD2112233;
    link.Create(h.hwnd(), {10, 10, 100, 20}, "link", options);
    EXPECT_EQ(link.Kind(), kDuiKindLinkLabel);
    EXPECT_EQ(link.NormalColour(), 0xD2112233u);
    int clicks = 0;
    link.SetEventHandler(DuiEvtClick,
                         DuiTopLevelRoutine([&](DuiControl*, UINT, WPARAM, LPARAM) { ++clicks; }));
    const struct {
        const char* step;
        LPARAM move; // 0: a click at (20, 15)
        Argb colour;
        bool underlined;
    } steps[] = {
        {"enter", Point(20, 15), 0xD20060C0, true},
        {"leave", Point(300, 200), 0xD2112233, false},
        {"enter again", Point(20, 15), 0xD20060C0, true},
        {"click (empty target: nothing opens)", 0, 0xD2800000, true},
        {"leave after the click", Point(300, 200), 0xD2800000, false},
    };
    for (const auto& s : steps) {
        if (s.move) {
            SendMessageW(h.hwnd(), WM_MOUSEMOVE, 0, s.move);
        } else {
            SendMessageW(h.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Point(20, 15));
            SendMessageW(h.hwnd(), WM_LBUTTONUP, 0, Point(20, 15));
        }
        EXPECT_EQ(link.TextColour(), s.colour) << s.step;
        EXPECT_EQ((link.FontStyle() & Gdiplus::FontStyleUnderline) != 0, s.underlined) << s.step;
    }
    EXPECT_TRUE(link.Visited());
    EXPECT_EQ(clicks, 1); // the application's routine runs as well
}

} // namespace
