/*
 * Tests the text and font helpers against real GDI+ objects: picking the default face, the startup
 * font and window class, making fonts from GBK face names with a fallback, code page 936
 * conversion, measuring whole text and ranges, halo and glow drawing, and per-thread fonts and
 * sprites. Helper functions read a font's family name back through GDI+, or count coloured pixels
 * on a DibSurface. This lets the drawing tests compare effects by pixel counts rather than exact
 * images.
 */
#include "toolkit/core/TextHelpers.h"
#include "toolkit/ToolkitTestSupport.h"
#include "toolkit/core/DibSurface.h"
#include "toolkit/core/ToolkitStartup.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {

const std::wstring kSongTi = L"\u5b8b\u4f53";

// Reads into a zeroed LF_FACESIZE buffer with language 0, the neutral language; the GDI+ status
// codes are not checked.
std::wstring FamilyName(GpFont* font) {
    UniqueGpFontFamily family;
    GdipGetFamily(font, family.put());
    wchar_t name[LF_FACESIZE] = {};
    GdipGetFamilyName(family.get(), name, 0);
    return name;
}

// The family that 宋体 resolves to (the test prefix maps it to a CJK font).
std::wstring SongTiFamily() {
    // Returns "?" when GDI+ cannot create the family, so the bold case below then fails on its
    // family comparison.
    UniqueGpFontFamily family;
    if (GdipCreateFontFamilyFromName(kSongTi.c_str(), nullptr, family.put()) != Gdiplus::Ok)
        return L"?";
    wchar_t name[LF_FACESIZE] = {};
    GdipGetFamilyName(family.get(), name, 0);
    return name;
}

// Each case supplies the installed faces as a set, the caption face and the Chinese faces, each
// flagged by whether it has Latin letters. Lambdas stand in for the real lookups.
TEST(ChooseDefaultFontFace, SongTiThenTheCaptionFontThenAChineseFaceWithLatinLetters) {
    // The Chinese faces of a Wine prefix without font substitutes: the font
    // mapper picks Droid Sans Fallback, which has no digits or Latin letters.
    const std::wstring kDroid = L"Droid Sans Fallback";
    const std::wstring kWqy = L"WenQuanYi Micro Hei";
    const ChineseFontFace droid{kDroid, false};
    const ChineseFontFace wqy{kWqy, true};
    const struct {
        const char* name;
        std::set<std::wstring> installed;
        std::wstring captionFace;
        std::vector<ChineseFontFace> chineseFaces;
        std::wstring expected;
    } cases[] = {
        {"SongTi installed", {kSongTi, L"Segoe UI"}, L"Segoe UI", {wqy}, kSongTi},
        {"caption font when SongTi is missing", {L"Segoe UI", kWqy}, L"Segoe UI", {wqy}, L"Segoe UI"},
        {"Tahoma is never the default", {L"Tahoma"}, L"Tahoma", {}, L""},
        {"caption font that cannot be made", {}, L"Segoe UI", {}, L""},
        {"no caption font", {}, L"", {}, L""},
        // Wine's caption font when Tahoma is missing.
        {"a Chinese face when the caption font cannot be made", {kWqy}, L"MS Shell Dlg", {wqy}, kWqy},
        {"a Chinese face rather than Tahoma", {L"Tahoma", kWqy}, L"Tahoma", {wqy}, kWqy},
        {"one with Latin letters first", {kDroid, kWqy}, L"MS Shell Dlg", {droid, wqy}, kWqy},
        {"one without them when no other", {kDroid}, L"MS Shell Dlg", {droid}, kDroid},
        {"faces that cannot be made", {}, L"MS Shell Dlg", {droid, wqy}, L""},
    };
    for (const auto& c : cases) {
        // The set is keyed by std::wstring, so the view is copied into one before the lookup.
        auto installed = [&](std::wstring_view face) { return c.installed.count(std::wstring(face)) > 0; };
        // Counts calls to the Chinese-face lookup, so the test can check it is made lazily.
        int asked = 0;
        auto chineseFaces = [&] {
            ++asked;
            return c.chineseFaces;
        };
        EXPECT_EQ(ChooseDefaultFontFace(c.captionFace, installed, chineseFaces), c.expected) << c.name;
        // Where a named face serves, the Chinese faces are not looked for.
        if (!c.expected.empty() && (c.expected == kSongTi || c.expected == c.captionFace)) {
            EXPECT_EQ(asked, 0) << c.name;
        }
    }
}

TEST(ToolkitStartup, DefaultFontIsTwelvePixelsRegular) {
    GpFont* font = DefaultFont();
    ASSERT_NE(font, nullptr);
    float size = 0;
    GdipGetFontSize(font, &size);
    EXPECT_EQ(size, 12);
    Gdiplus::Unit unit{};
    GdipGetFontUnit(font, &unit);
    EXPECT_EQ(unit, Gdiplus::UnitPixel);
    // Starts at -1 so that a value GDI+ never wrote cannot pass as FontStyleRegular.
    INT style = -1;
    GdipGetFontStyle(font, &style);
    EXPECT_EQ(style, Gdiplus::FontStyleRegular);
    // The test prefix maps 宋体 to an installed CJK font, as a Chinese Windows has it.
    EXPECT_EQ(Toolkit().defaultFontFace, kSongTi);
    // DefaultFontFace gives the narrow GBK form of the wide name checked just above.
    EXPECT_EQ(DefaultFontFace(), "\xCB\xCE\xCC\xE5"); // 宋体 in GBK
    EXPECT_NE(Toolkit().arrowCursor, nullptr);
}

TEST(ToolkitStartup, RegistersTheToolkitWindowClass) {
    WNDCLASSEXW info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetClassInfoExW(GetModuleHandleW(nullptr), kToolkitWindowClass, &info));
    // Masks to CS_DBLCLKS so other class style bits do not affect the check.
    EXPECT_EQ(info.style & CS_DBLCLKS, UINT(CS_DBLCLKS));
    EXPECT_EQ(info.hCursor, Toolkit().arrowCursor);
    EXPECT_TRUE(ToolkitCoreStartup()); // a second start changes nothing
}

TEST(MakeFont, MissingFaceFallsBackToTheDefaultFamily) {
    const struct {
        std::string face; // GBK
        float size;
        int style;
        std::wstring family;
    } cases[] = {
        {"\xCB\xCE\xCC\xE5", 14, Gdiplus::FontStyleBold, SongTiFamily()}, // 宋体
        {"No Such Face", 9, Gdiplus::FontStyleRegular, FamilyName(DefaultFont())},
        {"", 12, Gdiplus::FontStyleItalic, FamilyName(DefaultFont())},
    };
    for (const auto& c : cases) {
        UniqueGpFont font = MakeFont(c.face, c.size, c.style);
        ASSERT_TRUE(font) << c.face;
        EXPECT_EQ(FamilyName(font.get()), c.family) << c.face;
        float size = 0;
        GdipGetFontSize(font.get(), &size);
        EXPECT_EQ(size, c.size);
        INT style = -1;
        GdipGetFontStyle(font.get(), &style);
        EXPECT_EQ(style, c.style);
    }
}

TEST(ToWide, ConvertsThroughCodePage936) {
    // WideLength counts wide characters: the four GBK bytes give 2 and "ab" gives 2, so 4.
    EXPECT_EQ(ToWide("\xB1\xEA\xCC\xE2"), L"\u6807\u9898"); // 标题
    EXPECT_EQ(WideLength("\xB1\xEA\xCC\xE2"
                         "ab"),
              4);
}

class TextSurface : public ::testing::Test {
protected:
    // ASSERT in SetUp stops each test of the fixture if the 200 x 60 surface cannot be made.
    void SetUp() override { ASSERT_TRUE(m_surface.Create(200, 60)); }
    DibSurface m_surface;
};

TEST_F(TextSurface, MeasureGrowsWithTheText) {
    GpFont* font = DefaultFont();
    DuiRect one;
    DuiRect two;
    ASSERT_TRUE(MeasureText(m_surface.Graphics(), L"ab", font, {0, 0, 0, 0}, nullptr, one));
    ASSERT_TRUE(MeasureText(m_surface.Graphics(), L"abab", font, {0, 0, 0, 0}, nullptr, two));
    EXPECT_GT(one.width, 0);
    EXPECT_GT(two.width, one.width);
    // The default font is 12 pixels, so one line is at least that high.
    EXPECT_GE(one.height, 12);
}

TEST_F(TextSurface, MeasureRangeGivesTheBoundsOfPartOfTheText) {
    GpFont* font = DefaultFont();
    const std::wstring text = L"\u6807\u9898abc"; // 标题abc
    DuiRect all;
    DuiRect tail;
    // The range arguments read as start and length: 0, 5 covers all five characters and 2, 3
    // covers "abc".
    ASSERT_TRUE(MeasureRange(m_surface.Graphics(), text, font, {0, 0, 200, 60}, nullptr, 0, 5, all));
    ASSERT_TRUE(MeasureRange(m_surface.Graphics(), text, font, {0, 0, 200, 60}, nullptr, 2, 3, tail));
    EXPECT_GT(all.width, tail.width);
    EXPECT_GT(tail.x, all.x + 12); // two CJK characters of about 12 pixels come first
    // Both ranges end after character 5, so their right edges agree to within a pixel.
    EXPECT_NEAR(tail.Right(), all.Right(), 1);
}

TEST(DefaultHaloColour, LightBehindDarkText) {
    // Black text gets a white halo at alpha 85; white text gets a black halo at alpha 75.
    EXPECT_EQ(DefaultHaloColour(0xFF000000), MakeArgb(85, 255, 255, 255));
    EXPECT_EQ(DefaultHaloColour(0xFFFFFFFF), MakeArgb(75, 0, 0, 0));
}

// Counts the pixels where red (the halo colour) outweighs blue (the text colour).
int HaloPixels(DuiTextEffect effect) {
    DibSurface s;
    s.Create(120, 50);
    UniqueGpStringFormat format;
    GdipCreateStringFormat(0, 0, format.put());
    // The fractional origin puts the text off the pixel grid. The text is blue and the halo red,
    // so the two can be told apart per pixel.
    DrawTextEffect(s.Graphics(), {20.7f, 15.2f, 80, 20}, L"HHHH", DefaultFont(), 0xFF0000FF, format.get(),
                   effect, 0xFFFF0000);
    int count = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 120; ++x) {
            const std::uint32_t p = s.Pixel(x, y);
            // The margin of 20 keeps pixels near equal red and blue, such as blended edges, out of
            // the count.
            count += PixelRed(p) > PixelBlue(p) + 20 ? 1 : 0;
        }
    return count;
}

TEST(DrawTextEffect, GlowAndHaloSurroundTheText) {
    // With no effect nothing red is drawn, so the count must be exactly zero.
    EXPECT_EQ(HaloPixels(DuiTextEffect::None), 0);
    EXPECT_GT(HaloPixels(DuiTextEffect::Halo), 20);
    EXPECT_GT(HaloPixels(DuiTextEffect::Glow), 20);
}

// Counts the pixels the text colour (blue) reached.
int InkedPixels(GpFont* font) {
    DibSurface s;
    s.Create(80, 24);
    UniqueGpStringFormat format;
    GdipCreateStringFormat(0, 0, format.put());
    DrawTextEffect(s.Graphics(), {2, 2, 76, 20}, L"HHHH", font, 0xFF0000FF, format.get(),
                   DuiTextEffect::None);
    // Flushes synchronously so all drawing is finished before the pixels are read.
    GdipFlush(s.Graphics(), Gdiplus::FlushIntentionSync);
    int count = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 80; ++x)
            count += PixelBlue(s.Pixel(x, y)) > 100 ? 1 : 0;
    return count;
}

TEST(ToolkitThreads, AnotherThreadDrawsWithItsOwnFontAndSprite) {
    // A worker's message box draws text and caption buttons while the window
    // thread does: the two must never share a GDI+ object.
    GpFont* mine = DefaultFont();
    GpFont* theirs = nullptr;
    GpBitmap* theirSprite = nullptr;
    int inked = 0;
    // The lambda captures by reference. join() finishes the worker before its results are read.
    std::thread([&] {
        theirs = DefaultFont();
        theirSprite = Artwork(DuiArtwork::CaptionSprite);
        inked = InkedPixels(theirs);
    }).join();
    ASSERT_NE(theirs, nullptr);
    // Each thread gets its own font object from DefaultFont.
    EXPECT_NE(theirs, mine);
    EXPECT_NE(theirSprite, nullptr);
    EXPECT_NE(theirSprite, Artwork(DuiArtwork::CaptionSprite));
    EXPECT_GT(inked, 20);
    // Equal ink counts show the worker's font draws the same as this thread's.
    EXPECT_EQ(inked, InkedPixels(mine)); // the same font
}

} // namespace
