// A frame with a caption set into its top border; the border is interrupted
// exactly under the caption. With an empty caption it is an unbroken frame.
#pragma once

#include "toolkit/core/DrawHelpers.h"
#include "toolkit/core/DuiControl.h"
#include "toolkit/core/DuiFont.h"
#include "toolkit/core/DuiStringFormat.h"
#include "toolkit/core/TextHelpers.h"

#include <optional>
#include <string>

enum class DuiCaptionAlign { Left = 0, Centre = 1, Right = 2 };

struct DuiGroupBoxOptions {
    Argb captionColour = 0xD2000000;
    std::optional<std::string> fontFace{}; // GBK
    std::optional<float> fontSize{};
    std::optional<int> fontStyle{};
    DuiTextEffect textEffect = DuiTextEffect::None;
    Argb effectColour = 0;
    DuiCaptionAlign captionAlign = DuiCaptionAlign::Left;
    Argb backgroundColour = 0;                   // 0: no fill
    DuiBorder border = BorderColour(0x50000000); // a style or an outline colour
    std::optional<bool> rounded{};               // default: rounded unless the host's style is Square
    bool visible = true;
};

class DuiGroupBox : public DuiControl {
public:
    DuiControl* Create(DuiOwner owner, const DuiRect& rect, std::string_view gbkCaption,
                       const DuiGroupBoxOptions& options = {});
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    std::string Caption() const;
    void SetCaption(std::string_view gbkCaption);
    const std::wstring& CaptionWide() const { return m_caption; }
    void SetCaptionWide(std::wstring_view caption);
    Argb CaptionColour(std::optional<Argb> value = std::nullopt) {
        return RedrawnProperty(m_captionColour, value);
    }
    Argb BackgroundColour(std::optional<Argb> value = std::nullopt) {
        return RedrawnProperty(m_background, value);
    }
    DuiCaptionAlign CaptionAlign(std::optional<DuiCaptionAlign> value = std::nullopt) {
        return RedrawnProperty(m_align, value);
    }
    DuiBorder Border(std::optional<DuiBorder> value = std::nullopt) {
        return RedrawnProperty(m_border, value);
    }
    int CaptionWidth() const { return m_captionWidth; }
    int CaptionHeight() const { return m_captionHeight; }
    // The caption's rect in the box's own coordinates, as the border leaves it out.
    DuiRect CaptionRect() const;

protected:
    virtual void Paint();

private:
    void Measure();
    DuiRect FrameRect() const;

    std::wstring m_caption;
    DuiCaptionAlign m_align = DuiCaptionAlign::Left;
    DuiFont m_font;
    Argb m_captionColour = 0xD2000000;
    DuiStringFormat m_format;
    DuiTextEffect m_effect = DuiTextEffect::None;
    Argb m_effectColour = 0;
    Argb m_background = 0;
    DuiBorder m_border = BorderColour(0x50000000);
    bool m_rounded = true;
    int m_captionWidth = 0;
    int m_captionHeight = 0;
};
