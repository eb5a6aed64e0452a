// The owner of one GDI+ string format, with the properties controls set on
// it. Every control that draws text keeps one for its text.
#pragma once

#include "toolkit/core/GdiplusOwners.h"

#include <optional>

class DuiStringFormat {
public:
    DuiStringFormat() = default;
    // A format with these GDI+ StringFormatFlags; the language is the one
    // GdipCreateStringFormat takes (0: neutral).
    explicit DuiStringFormat(int flags, LANGID language = 0) { Create(flags, language); }

    // Replaces the format with a new one; false when GDI+ refuses.
    bool Create(int flags, LANGID language = 0);
    void Delete() { m_format.reset(); }

    Gdiplus::StringAlignment Alignment(std::optional<Gdiplus::StringAlignment> value = std::nullopt);
    Gdiplus::StringAlignment LineAlignment(std::optional<Gdiplus::StringAlignment> value = std::nullopt);
    Gdiplus::StringTrimming Trimming(std::optional<Gdiplus::StringTrimming> value = std::nullopt);
    Gdiplus::HotkeyPrefix HotkeyPrefix(std::optional<Gdiplus::HotkeyPrefix> value = std::nullopt);
    int Flags(std::optional<int> value = std::nullopt);

    GpStringFormat* Handle() const { return m_format.get(); }
    explicit operator bool() const { return m_format.get() != nullptr; }

private:
    UniqueGpStringFormat m_format;
};
