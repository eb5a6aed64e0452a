// A bar with a minimum, a maximum and a position, drawn as a two-colour
// gradient over a shaded groove.
#pragma once

#include "toolkit/core/DrawHelpers.h"
#include "toolkit/core/DuiControl.h"

#include <optional>

struct DuiProgressBarOptions {
    int position = 0;
    int minimum = 0;
    int maximum = 100;
    bool vertical = false; // grows from the bottom up instead of left to right
    Argb barColour1 = 0xE60088FF;
    Argb barColour2 = 0xE600E080;
    DuiBorder border = BorderColour(0x50000000);
    Argb backgroundColour = 0xD2FFFFFF;
    std::optional<bool> rounded{}; // default: rounded unless the host's style is Square
    bool visible = true;
};

class DuiProgressBar : public DuiControl {
public:
    DuiControl* Create(DuiOwner owner, const DuiRect& rect, const DuiProgressBarOptions& options = {});
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    int Position(std::optional<int> value = std::nullopt) { return RedrawnProperty(m_position, value); }
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    void SetRange(int minimum, int maximum);
    void SetBarColours(std::optional<Argb> colour1, std::optional<Argb> colour2);
    Argb BarColour1() const { return m_bar1; }
    Argb BarColour2() const { return m_bar2; }
    Argb BackgroundColour(std::optional<Argb> value = std::nullopt) {
        return RedrawnProperty(m_background, value);
    }
    // The bar's length in pixels at the last paint.
    int BarLength() const { return m_barLength; }

protected:
    virtual LRESULT PreHandle(UINT, WPARAM, LPARAM) { return -1; }
    // Return true to draw the background (or the bar) yourself instead.
    virtual bool DrawBackground(GpGraphics*, const DuiRect& /*client*/) { return false; }
    virtual bool DrawBar(GpGraphics*, const DuiRect& /*bar*/) { return false; }
    virtual void Paint();

private:
    int ComputeBarLength(float trackLength) const;

    int m_position = 0;
    int m_minimum = 0;
    int m_maximum = 100;
    bool m_vertical = false;
    Argb m_bar1 = 0xE60088FF;
    Argb m_bar2 = 0xE600E080;
    DuiBorder m_border = BorderColour(0x50000000);
    bool m_rounded = true;
    Argb m_background = 0xD2FFFFFF;
    int m_barLength = 0;
};
