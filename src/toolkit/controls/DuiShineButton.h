// A button whose face is a nine-grid picture and which, while it has the
// keyboard focus, shows a spot of light running around its border.
#pragma once

#include "toolkit/controls/DuiButton.h"

class DuiShineButton : public DuiButton {
public:
    // Which edge the light runs along: the top to the right, the right side
    // down, the bottom to the left, the left side up.
    enum class Direction { Right = 1, Down = 2, Left = 3, Up = 4 };

    bool LightRunning() const { return m_focused; }
    float LightX() const { return m_lightX; }
    float LightY() const { return m_lightY; }
    Direction LightDirection() const { return m_direction; }
    // One step of the light, 6 pixels along its edge, turning at the corners.
    void AdvanceLight();

protected:
    LRESULT PreHandle(UINT code, WPARAM wParam, LPARAM lParam) override;
    bool DrawFace(DuiPaintScope& paint, DuiButtonState state) override;
    bool AdjustLayout(DuiPaintScope& paint, DuiButtonState state, DuiRect& text, DuiRect& image) override;

private:
    void DrawLight(GpGraphics* g);

    bool m_focused = false;
    Direction m_direction = Direction::Right;
    float m_lightX = 0;
    float m_lightY = 0;
};
