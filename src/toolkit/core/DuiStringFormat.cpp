/*
 * Wraps one GDI+ string format held in m_format. Each property accessor is get-or-set: it applies
 * a given value, then reads the property back from GDI+, so the result is what GDI+ holds.
 */
#include "toolkit/core/DuiStringFormat.h"

bool DuiStringFormat::Create(int flags, LANGID language) {
    // m_format.put() is the out parameter of GdipCreateStringFormat; the result is true only when
    // GDI+ reports Ok.
    return GdipCreateStringFormat(flags, language, m_format.put()) == Gdiplus::Ok;
}

Gdiplus::StringAlignment DuiStringFormat::Alignment(std::optional<Gdiplus::StringAlignment> value) {
    Gdiplus::StringAlignment current = Gdiplus::StringAlignmentNear;
    // Without a format nothing is set and the fallback (near, none or 0) is returned, so calls
    // made before Create or after Delete answer with these values.
    if (!m_format)
        return current;
    if (value)
        GdipSetStringFormatAlign(m_format.get(), *value);
    GdipGetStringFormatAlign(m_format.get(), &current);
    return current;
}

Gdiplus::StringAlignment DuiStringFormat::LineAlignment(std::optional<Gdiplus::StringAlignment> value) {
    Gdiplus::StringAlignment current = Gdiplus::StringAlignmentNear;
    if (!m_format)
        return current;
    if (value)
        GdipSetStringFormatLineAlign(m_format.get(), *value);
    GdipGetStringFormatLineAlign(m_format.get(), &current);
    return current;
}

Gdiplus::StringTrimming DuiStringFormat::Trimming(std::optional<Gdiplus::StringTrimming> value) {
    Gdiplus::StringTrimming current = Gdiplus::StringTrimmingNone;
    if (!m_format)
        return current;
    if (value)
        GdipSetStringFormatTrimming(m_format.get(), *value);
    GdipGetStringFormatTrimming(m_format.get(), &current);
    return current;
}

Gdiplus::HotkeyPrefix DuiStringFormat::HotkeyPrefix(std::optional<Gdiplus::HotkeyPrefix> value) {
    // The prefix is read through an INT, the type GdipGetStringFormatHotkeyPrefix writes, and is
    // then cast back to the enum.
    INT current = Gdiplus::HotkeyPrefixNone;
    if (!m_format)
        return Gdiplus::HotkeyPrefix(current);
    if (value)
        GdipSetStringFormatHotkeyPrefix(m_format.get(), *value);
    GdipGetStringFormatHotkeyPrefix(m_format.get(), &current);
    return Gdiplus::HotkeyPrefix(current);
}

int DuiStringFormat::Flags(std::optional<int> value) {
    INT current = 0;
    if (!m_format)
        return current;
    if (value)
        GdipSetStringFormatFlags(m_format.get(), *value);
    GdipGetStringFormatFlags(m_format.get(), &current);
    return current;
}
