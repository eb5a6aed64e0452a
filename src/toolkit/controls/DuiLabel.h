// A piece of text drawn with the toolkit's GDI+ text drawing: an optional
// background fill and gradient, horizontal and vertical alignment, word wrap,
// a halo, a colour that can follow the darkness of what lies behind it, and
// an animated change of text.
#pragma once

#include "toolkit/core/DrawHelpers.h"
#include "toolkit/core/DuiControl.h"
#include "toolkit/core/DuiFont.h"
#include "toolkit/core/DuiStringFormat.h"
#include "toolkit/core/TextHelpers.h"

#include <optional>
#include <string>
#include <string_view>

enum class DuiVerticalAlign { Top = 0, Centre = 1, Bottom = 2 };

struct DuiLabelOptions {
    Argb textColour = 0xD2000000;
    std::optional<DuiGradient> gradientMode = DuiGradient::Horizontal; // nullopt: no gradient
    Argb gradientColour1 = 0;                                          // 0: transparent black
    Argb gradientColour2 = 0;
    bool wordWrap = false;
    bool autoContrast = false;             // white or black text by the darkness of the window behind it
    std::optional<std::string> fontFace{}; // GBK; with size and style: the default font when none is given
    std::optional<float> fontSize{};       // pixels, 12 when only a face or style is given
    std::optional<int> fontStyle{};        // GDI+ FontStyle bits
    Gdiplus::StringAlignment alignment = Gdiplus::StringAlignmentNear;
    Gdiplus::StringTrimming trimming = Gdiplus::StringTrimmingNone;
    DuiTextEffect textEffect = DuiTextEffect::None;
    Argb effectColour = 0;     // 0: automatic
    Argb backgroundColour = 0; // 0: none
    bool visible = true;
    bool focusable = true;
};

// An animated change of text: the host plays it between the old and the new look.
struct DuiTextTransition {
    DuiTransition kind = DuiTransition::CrossFade;
    int frames = 5;
    int interval = 60; // ms
};

class DuiLabel : public DuiControl {
public:
    DuiControl* Create(DuiOwner owner, const DuiRect& rect, std::string_view gbkText,
                       const DuiLabelOptions& options = {});
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    // ---- Properties; a set that changes nothing does not repaint ----
    std::string Text() const; // GBK
    // A set with a transition animates even when the text stays the same.
    void SetText(std::string_view gbkText, std::optional<DuiTextTransition> transition = std::nullopt);
    const std::wstring& TextWide() const { return m_text; }
    void SetTextWide(std::wstring_view text, std::optional<DuiTextTransition> transition = std::nullopt);
    Argb TextColour(std::optional<Argb> value = std::nullopt) { return RedrawnProperty(m_textColour, value); }
    Argb EffectColour(std::optional<Argb> value = std::nullopt) {
        return RedrawnProperty(m_effectColour, value);
    }
    Argb GradientColour1(std::optional<Argb> value = std::nullopt) {
        return RedrawnProperty(m_gradient1, value);
    }
    Argb GradientColour2(std::optional<Argb> value = std::nullopt) {
        return RedrawnProperty(m_gradient2, value);
    }
    std::optional<DuiGradient> GradientMode() const { return m_gradientMode; }
    void SetGradientMode(std::optional<DuiGradient> mode);
    std::wstring FontFace(std::optional<std::wstring_view> face = std::nullopt);
    int FontStyle(std::optional<int> style = std::nullopt);
    float FontSize(std::optional<float> size = std::nullopt);
    Gdiplus::StringTrimming Trimming(std::optional<Gdiplus::StringTrimming> value = std::nullopt);
    int FormatFlags(std::optional<int> value = std::nullopt);
    GpFont* Font() const { return m_font.Get(); }
    // Takes the font over; an empty one means the default font again.
    void SetFont(UniqueGpFont font);
    GpStringFormat* Format() const { return m_format.Handle(); }
    Gdiplus::StringAlignment Alignment(std::optional<Gdiplus::StringAlignment> value = std::nullopt);
    bool WordWrap(std::optional<bool> value = std::nullopt);
    DuiVerticalAlign VerticalAlign(std::optional<DuiVerticalAlign> value = std::nullopt) {
        return RedrawnProperty(m_verticalAlign, value);
    }
    DuiTextEffect TextEffect(std::optional<DuiTextEffect> value = std::nullopt) {
        return RedrawnProperty(m_effect, value);
    }
    Argb BackgroundColour(std::optional<Argb> value = std::nullopt) {
        return RedrawnProperty(m_background, value);
    }
    bool AutoContrast(std::optional<bool> value = std::nullopt) {
        return RedrawnProperty(m_autoContrast, value);
    }
    // The measured size of the text in whole pixels.
    int TextWidth() const { return m_textWidth; }
    int TextHeight() const { return m_textHeight; }

protected:
    // Runs before the label's own handling; anything but -1 is returned at once.
    virtual LRESULT PreHandle(UINT, WPARAM, LPARAM) { return -1; }
    // Runs once the label is made and measured.
    virtual void AfterCreate() {}
    // Runs just before the text is drawn into its rect.
    virtual void BeforeText(DuiPaintScope&, const DuiRect&) {}
    virtual void Paint();
    void Measure();
    DuiStringFormat& FormatObject() { return m_format; }

private:
    void MakeFormat(bool wordWrap, Gdiplus::StringAlignment alignment, Gdiplus::StringTrimming trimming);
    void AfterFontChange();
    Argb DrawnColour() const;

    DuiFont m_font;
    std::wstring m_text;
    // The text as drawn: line breaks as single LFs (a CR before the LF would
    // be drawn as a glyph of its own by some GDI+ implementations).
    std::wstring m_drawn;
    Argb m_textColour = 0xD2000000;
    std::optional<DuiGradient> m_gradientMode;
    Argb m_gradient1 = 0;
    Argb m_gradient2 = 0;
    bool m_wordWrap = false;
    DuiVerticalAlign m_verticalAlign = DuiVerticalAlign::Centre;
    DuiTextEffect m_effect = DuiTextEffect::None;
    Argb m_background = 0;
    bool m_autoContrast = false;
    Argb m_effectColour = 0;
    DuiStringFormat m_format;
    int m_textWidth = 0;
    int m_textHeight = 0;
    std::optional<DuiTextTransition> m_pendingTransition;
};
