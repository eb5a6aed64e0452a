// Fonts, text measurement and text drawing with halos. The program's text is
// GBK; it crosses to GDI+ as UTF-16 through code page 936.
#pragma once

#include "toolkit/core/GdiplusOwners.h"
#include "toolkit/layout/Colour.h"
#include "toolkit/layout/DuiRect.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// GBK to UTF-16 (code page 936, never the ANSI code page of the system).
std::wstring ToWide(std::string_view gbk);
// UTF-16 units of a GBK text.
int WideLength(std::string_view gbk);

// A font in pixel units. A face that does not exist falls back to the family
// of the toolkit's default font.
UniqueGpFont MakeFont(std::wstring_view face, float size, int style);
UniqueGpFont MakeFont(std::string_view gbkFace, float size, int style);

// The family name of the default font, as GBK.
std::string DefaultFontFace();

// A face of the system that holds Chinese characters.
struct ChineseFontFace {
    std::wstring name;
    // Its own glyphs hold the digits and Latin letters too; some Chinese faces
    // (Droid Sans Fallback) leave those to other fonts, and GDI+ under Wine
    // draws boxes for them.
    bool holdsLatin = false;
};

// The default font's face: "宋体" when it exists, else the system's caption
// font unless that is "Tahoma" or cannot be made at size 12, else the first of
// the system's Chinese faces (asked for only then) that can be made, one that
// holds Latin letters before one that does not. Empty when none can be made
// (the caller falls back to the generic sans-serif family).
std::wstring ChooseDefaultFontFace(std::wstring_view captionFace,
                                   const std::function<bool(std::wstring_view)>& canMakeFont,
                                   const std::function<std::vector<ChineseFontFace>()>& chineseFaces);

// GdipMeasureString of the text; false on failure.
bool MeasureText(GpGraphics* surface, std::wstring_view text, GpFont* font, const DuiRect& layout,
                 GpStringFormat* format, DuiRect& measured);

// Bounds of one character range (0-based first, length) of the text.
bool MeasureRange(GpGraphics* surface, std::wstring_view text, GpFont* font, const DuiRect& layout,
                  GpStringFormat* format, int first, int length, DuiRect& measured);

// The Alt accelerator a text marks: the character after its first "&", or 0.
wchar_t AcceleratorKey(std::wstring_view text);

// Text effects; any other value draws no effect.
enum class DuiTextEffect { None = 0, Glow = 3, Halo = 4 };

// Without a halo colour: white at alpha 85 behind dark text, black at alpha 75
// behind light text.
Argb DefaultHaloColour(Argb textColour);

void DrawTextEffect(GpGraphics* surface, const DuiRect& rect, std::wstring_view text, GpFont* font, Argb argb,
                    GpStringFormat* format, DuiTextEffect effect,
                    std::optional<Argb> haloArgb = std::nullopt);
