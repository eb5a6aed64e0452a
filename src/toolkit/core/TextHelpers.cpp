/*
 * Turns GBK text into UTF-16 for GDI+, makes pixel-unit fonts that fall back to the default font's
 * family, measures a whole text or one character range, and draws text with an optional halo. A
 * halo is made by stamping the text five times, one pixel around its place, into a bitmap 7 pixels
 * larger than the text's rectangle. For Glow that bitmap is shrunk, and it is then stretched back
 * under the text. The default face is chosen through probes the caller passes in, so its order of
 * preference does not depend on this file's own font calls.
 */
#include "toolkit/core/TextHelpers.h"

#include "toolkit/core/DrawHelpers.h"
#include "toolkit/core/ToolkitStartup.h"
#include "util/CodePage.h"

#include <algorithm>

namespace {

Gdiplus::RectF ToGp(const DuiRect& r) {
    return {r.x, r.y, r.width, r.height};
}

DuiRect FromGp(const Gdiplus::RectF& r) {
    return {r.X, r.Y, r.Width, r.Height};
}

// Without a default font, or when its family cannot be read, the generic sans-serif family is
// used; if that fails too, the result is empty and MakeFont returns an empty font.
UniqueGpFontFamily DefaultFamily() {
    UniqueGpFontFamily family;
    GpFont* font = DefaultFont();
    if (font && GdipGetFamily(font, family.put()) == Gdiplus::Ok)
        return family;
    GdipGetGenericFontFamilySansSerif(family.put());
    return family;
}

// Draws the text five times around its place into a bitmap with a 7-pixel
// margin; blurred by a shrink-and-stretch it becomes a halo.
UniqueGpBitmap HaloStamp(int width, int height, std::wstring_view text, GpFont* font, GpStringFormat* format,
                         Argb halo) {
    UniqueGpBitmap stamp;
    // The extra 7 pixels hold the copies drawn at offsets 3 to 5; any failure returns an empty
    // bitmap, and the caller then draws the text without a halo.
    if (GdipCreateBitmapFromScan0(width + 7, height + 7, 0, PixelFormat32bppPARGB, nullptr, stamp.put()) !=
        Gdiplus::Ok)
        return {};
    UniqueGpGraphics g;
    if (GdipGetImageGraphicsContext(stamp.get(), g.put()) != Gdiplus::Ok)
        return {};
    GdipSetTextRenderingHint(g.get(), Gdiplus::TextRenderingHintAntiAlias);
    UniqueGpBrush brush = MakeSolidBrush(halo);
    // The last copy, at (4,4), is the text's own place; the four before it lie one pixel right,
    // left, up and down of it.
    static constexpr float kOffsets[5][2] = {{5, 4}, {3, 4}, {4, 3}, {4, 5}, {4, 4}};
    for (const auto& o : kOffsets) {
        Gdiplus::RectF at{o[0], o[1], float(width), float(height)};
        GdipDrawString(g.get(), text.data(), int(text.size()), font, &at, format, brush.get());
    }
    return stamp;
}

} // namespace

std::wstring ToWide(std::string_view gbk) {
    return GbkToWide(gbk);
}

int WideLength(std::string_view gbk) {
    return int(GbkToWide(gbk).size());
}

UniqueGpFont MakeFont(std::wstring_view face, float size, int style) {
    const std::wstring name(face);
    UniqueGpFontFamily family;
    if (name.empty() || GdipCreateFontFamilyFromName(name.c_str(), nullptr, family.put()) != Gdiplus::Ok)
        family = DefaultFamily();
    UniqueGpFont font;
    // An empty family leaves the font empty, and DrawTextEffect draws nothing with an empty font.
    if (family)
        GdipCreateFont(family.get(), size, style, Gdiplus::UnitPixel, font.put());
    return font;
}

UniqueGpFont MakeFont(std::string_view gbkFace, float size, int style) {
    return MakeFont(std::wstring_view(GbkToWide(gbkFace)), size, style);
}

std::string DefaultFontFace() {
    return WideToGbk(Toolkit().defaultFontFace);
}

std::wstring ChooseDefaultFontFace(std::wstring_view captionFace,
                                   const std::function<bool(std::wstring_view)>& canMakeFont,
                                   const std::function<std::vector<ChineseFontFace>()>& chineseFaces) {
    static constexpr std::wstring_view kSongTi = L"\u5b8b\u4f53"; // 宋体
    // Each later step runs only when the ones before found nothing, so chineseFaces is called only
    // when the loop is reached.
    if (canMakeFont(kSongTi))
        return std::wstring(kSongTi);
    // Tahoma has no Chinese glyphs; 宋体 would take its place, and it is missing.
    if (!captionFace.empty() && captionFace != L"Tahoma" && canMakeFont(captionFace))
        return std::wstring(captionFace);
    // Before the generic sans-serif family: under Wine that is Tahoma, which
    // has no Chinese glyphs either, or nothing at all in a prefix without
    // Wine's own fonts, where every font would be null and no text drawn.
    std::wstring withoutLatin;
    // A face with Latin glyphs wins at once; otherwise the first usable face without them is kept.
    // With faces A (no Latin) then B (Latin), B is returned; with A alone, A is returned.
    for (const ChineseFontFace& face : chineseFaces()) {
        if (!canMakeFont(face.name))
            continue;
        if (face.holdsLatin)
            return face.name;
        if (withoutLatin.empty())
            withoutLatin = face.name;
    }
    return withoutLatin;
}

bool MeasureText(GpGraphics* surface, std::wstring_view text, GpFont* font, const DuiRect& layout,
                 GpStringFormat* format, DuiRect& measured) {
    Gdiplus::RectF box = ToGp(layout);
    Gdiplus::RectF bounds{};
    if (GdipMeasureString(surface, text.data(), int(text.size()), font, &box, format, &bounds, nullptr,
                          nullptr) != Gdiplus::Ok)
        return false;
    measured = FromGp(bounds);
    return true;
}

bool MeasureRange(GpGraphics* surface, std::wstring_view text, GpFont* font, const DuiRect& layout,
                  GpStringFormat* format, int first, int length, DuiRect& measured) {
    // A private copy of the format: the measurable ranges must not stick to the caller's.
    UniqueGpStringFormat copy;
    if (format)
        GdipCloneStringFormat(format, copy.put());
    else
        GdipCreateStringFormat(0, 0, copy.put());
    if (!copy)
        return false;
    // The range is 0-based. One range is measured into one region, and that region's bounds become
    // the result.
    Gdiplus::CharacterRange range(first, length);
    if (GdipSetStringFormatMeasurableCharacterRanges(copy.get(), 1, &range) != Gdiplus::Ok)
        return false;
    UniqueGpRegion region;
    if (GdipCreateRegion(region.put()) != Gdiplus::Ok)
        return false;
    GpRegion* regions[1] = {region.get()};
    const Gdiplus::RectF box = ToGp(layout);
    if (GdipMeasureCharacterRanges(surface, text.data(), int(text.size()), font, box, copy.get(), 1,
                                   regions) != Gdiplus::Ok)
        return false;
    Gdiplus::RectF bounds{};
    if (GdipGetRegionBounds(region.get(), surface, &bounds) != Gdiplus::Ok)
        return false;
    measured = FromGp(bounds);
    return true;
}

wchar_t AcceleratorKey(std::wstring_view text) {
    const std::size_t amp = text.find(L'&');
    // "&File" gives 'F'; "File&" gives 0, since nothing follows the ampersand.
    return amp != std::wstring_view::npos && amp + 1 < text.size() ? text[amp + 1] : 0;
}

Argb DefaultHaloColour(Argb textColour) {
    return IsDark(textColour) ? MakeArgb(85, 255, 255, 255) : MakeArgb(75, 0, 0, 0);
}

void DrawTextEffect(GpGraphics* surface, const DuiRect& rect, std::wstring_view text, GpFont* font, Argb argb,
                    GpStringFormat* format, DuiTextEffect effect, std::optional<Argb> haloArgb) {
    if (!surface || !font || text.empty())
        return;
    // Truncated to whole pixels, so the stamp's integer size and the positions it is drawn at
    // agree with the text's box.
    const DuiRect r{float(int(rect.x)), float(int(rect.y)), float(int(rect.width)), float(int(rect.height))};
    if ((effect == DuiTextEffect::Glow || effect == DuiTextEffect::Halo) && r.width > 0 && r.height > 0) {
        const Argb halo = haloArgb.value_or(DefaultHaloColour(argb));
        UniqueGpBitmap stamp = HaloStamp(int(r.width), int(r.height), text, font, format, halo);
        // Glow shrinks the stamp to a third and stretches it back, which spreads and softens it.
        // Halo keeps the full size, so its spread comes only from the five offset copies. With a
        // 100 x 20 rect the stamp is 107 x 27, and Glow's small bitmap is 35 x 9.
        const int factor = effect == DuiTextEffect::Glow ? 3 : 1;
        const int smallWidth = std::max(1, (int(r.width) + 7) / factor);
        const int smallHeight = std::max(1, (int(r.height) + 7) / factor);
        UniqueGpBitmap blurred;
        UniqueGpGraphics g;
        if (stamp &&
            GdipCreateBitmapFromScan0(smallWidth, smallHeight, 0, PixelFormat32bppPARGB, nullptr,
                                      blurred.put()) == Gdiplus::Ok &&
            GdipGetImageGraphicsContext(blurred.get(), g.put()) == Gdiplus::Ok) {
            GdipSetCompositingQuality(g.get(), Gdiplus::CompositingQualityGammaCorrected);
            GdipSetInterpolationMode(g.get(), Gdiplus::InterpolationModeHighQualityBilinear);
            GdipSetSmoothingMode(g.get(), Gdiplus::SmoothingModeAntiAlias);
            GdipDrawImageRect(g.get(), stamp.get(), 0, 0, float(smallWidth), float(smallHeight));
            // Drawn 4 pixels up and left, so the stamp's copy at (4,4) falls on the text's own
            // place, under the text drawn next.
            GdipDrawImageRect(surface, blurred.get(), r.x - 4, r.y - 4, r.width + 7, r.height + 7);
        }
    }
    // The text itself is drawn whether or not the halo could be made.
    UniqueGpBrush brush = MakeSolidBrush(argb);
    const Gdiplus::RectF box = ToGp(r);
    GdipDrawString(surface, text.data(), int(text.size()), font, &box, format, brush.get());
}
