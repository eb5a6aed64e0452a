/*
 * Implements DuiFont's getters and setters. The getters read the face, size and style back from
 * whichever GDI+ font Get returns, its own or the default. Each setter rebuilds a whole font
 * through Make, from the new value and the two attributes it leaves alone.
 */
#include "toolkit/core/DuiFont.h"

#include "toolkit/core/TextHelpers.h"
#include "toolkit/core/ToolkitStartup.h"
#include "util/CodePage.h"

#include <cmath>

DuiFont::DuiFont(std::optional<std::string_view> gbkFace, std::optional<float> size,
                 std::optional<int> style) {
    // With no argument at all the object stays on the default font; any one argument makes an own
    // font, with the missing ones filled by an empty face, 12 and regular.
    if (!gbkFace && !size && !style)
        return;
    const std::wstring face = gbkFace ? GbkToWide(*gbkFace) : std::wstring{};
    Make(face, size.value_or(12.f), style.value_or(Gdiplus::FontStyleRegular));
}

GpFont* DuiFont::Get() const {
    return m_own ? m_own.get() : DefaultFont();
}

std::wstring DuiFont::Face() const {
    UniqueGpFontFamily family;
    if (!Get() || GdipGetFamily(Get(), family.put()) != Gdiplus::Ok)
        return {};
    wchar_t name[LF_FACESIZE] = {};
    GdipGetFamilyName(family.get(), name, 0);
    return name;
}

float DuiFont::Size() const {
    float size = 12;
    if (Get())
        GdipGetFontSize(Get(), &size);
    return size;
}

int DuiFont::Style() const {
    INT style = Gdiplus::FontStyleRegular;
    if (Get())
        GdipGetFontStyle(Get(), &style);
    return style;
}

bool DuiFont::SetFace(std::wstring_view face) {
    if (face == Face())
        return false;
    Make(face, Size(), Style());
    return true;
}

bool DuiFont::SetSize(float size) {
    // Sizes closer than 1e-4 count as equal: 12.00005 against 12 returns false and builds nothing.
    if (std::fabs(size - Size()) < 1e-4f)
        return false;
    Make(Face(), size, Style());
    return true;
}

bool DuiFont::SetStyle(int style) {
    if (style == Style())
        return false;
    Make(Face(), Size(), style);
    return true;
}

void DuiFont::Make(std::wstring_view face, float size, int style) {
    UniqueGpFont font = MakeFont(face, size, style);
    // When MakeFont returns no font, the previous font, own or default, stays in place.
    if (font)
        m_own = std::move(font);
}
