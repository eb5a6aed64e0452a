// The toolkit's push button: a text (with an Alt accelerator marked by "&")
// and an optional icon over a translucent face tinted with the host window's
// background colour. Hover changes cross-fade in four frames; press, release
// and focus changes are immediate.
#pragma once

#include "toolkit/core/DrawHelpers.h"
#include "toolkit/core/DuiControl.h"
#include "toolkit/core/DuiFont.h"
#include "toolkit/core/DuiStringFormat.h"
#include "toolkit/core/ImageLoad.h"
#include "toolkit/core/TextHelpers.h"
#include "toolkit/layout/ImageTextLayout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The looks of a button. Faint is a fifth palette no state change leads to.
enum class DuiButtonState { Faint = -1, Normal = 0, Hover = 1, Pressed = 2, Focused = 3 };

struct DuiButtonOptions {
    Argb textColour = MakeArgb(210, 0, 0, 0);
    std::optional<std::string> fontFace{}; // GBK; the default font unless a face, size or style is given
    std::optional<float> fontSize{};
    std::optional<int> fontStyle{};
    DuiTextEffect textEffect = DuiTextEffect::None;
    Argb haloColour = 0;           // 0: automatic
    std::optional<bool> rounded{}; // default: rounded unless the host's style is Square
    bool visible = true;
};

class DuiButton : public DuiControl {
public:
    DuiControl* Create(DuiOwner owner, const DuiRect& rect, std::string_view gbkText,
                       const DuiButtonOptions& options = {});
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    // ---- Properties; a set that changes nothing does not repaint ----
    std::string Text() const; // GBK
    void SetText(std::string_view gbkText);
    const std::wstring& TextWide() const { return m_text; }
    void SetTextWide(std::wstring_view text);
    Argb TextColour(std::optional<Argb> value = std::nullopt) { return RedrawnProperty(m_textColour, value); }
    DuiTextEffect TextEffect(std::optional<DuiTextEffect> value = std::nullopt) {
        return RedrawnProperty(m_effect, value);
    }
    std::wstring FontFace(std::optional<std::wstring_view> face = std::nullopt);
    int FontStyle(std::optional<int> style = std::nullopt);
    float FontSize(std::optional<float> size = std::nullopt);
    GpFont* Font() const { return m_font.Get(); }
    void SetFont(UniqueGpFont font); // empty: the default font again
    GpStringFormat* Format() const { return m_format.Handle(); }
    void SetFormat(DuiStringFormat format);
    Argb HaloColour(std::optional<Argb> value = std::nullopt) { return RedrawnProperty(m_haloColour, value); }
    bool Rounded(std::optional<bool> value = std::nullopt) { return RedrawnProperty(m_rounded, value); }
    bool AutoContrast(std::optional<bool> value = std::nullopt) {
        return RedrawnProperty(m_autoContrast, value);
    }
    // PNG, JPEG, BMP or GIF bytes; bytes that do not decode show no icon.
    const std::vector<std::uint8_t>& Icon() const { return m_icon; }
    void SetIcon(ImageBytes icon);
    DuiImageTextLayout Layout(std::optional<DuiImageTextLayout> value = std::nullopt) {
        return RedrawnProperty(m_layout, value);
    }
    float OffsetX(std::optional<float> value = std::nullopt) { return RedrawnProperty(m_offsetX, value); }
    float OffsetY(std::optional<float> value = std::nullopt) { return RedrawnProperty(m_offsetY, value); }
    float Gap(std::optional<float> value = std::nullopt) { return RedrawnProperty(m_gap, value); }
    DuiButtonState State() const { return m_state; }

    // Repaints in the state (the current one when none is given). clear false
    // draws over the image as it is and does not put it on the screen.
    void Paint(std::optional<DuiButtonState> state = std::nullopt, bool clear = true);

protected:
    // Runs before the button's own handling; anything but -1 is returned at once.
    virtual LRESULT PreHandle(UINT, WPARAM, LPARAM) { return -1; }
    // Draws a face of its own and returns true, or returns false for the standard face.
    virtual bool DrawFace(DuiPaintScope&, DuiButtonState) { return false; }
    // May move the text and image rects; true also leaves out the dashed focus rectangle.
    virtual bool AdjustLayout(DuiPaintScope&, DuiButtonState, DuiRect& /*text*/, DuiRect& /*image*/) {
        return false;
    }

private:
    void RegisterAccelerator();
    void AfterFontChange();
    void DrawStandardFace(GpGraphics* g, DuiButtonState state);
    Argb DrawnTextColour() const;

    DuiButtonState m_state = DuiButtonState::Normal;
    std::wstring m_text;
    DuiFont m_font;
    DuiTextEffect m_effect = DuiTextEffect::None;
    Argb m_textColour = MakeArgb(210, 0, 0, 0);
    bool m_rounded = true;
    DuiStringFormat m_format;
    Argb m_haloColour = 0;
    bool m_autoContrast = false;
    std::vector<std::uint8_t> m_icon;
    DuiImageTextLayout m_layout = DuiImageTextLayout::ImageLeft;
    float m_offsetX = 0;
    float m_offsetY = 0;
    float m_gap = 0;
};
