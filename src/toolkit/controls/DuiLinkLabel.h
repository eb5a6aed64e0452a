// A label that underlines and recolours itself under the mouse, remembers
// that it was clicked, and opens its target through the shell. Without a
// target it is a click area whose routines do the work.
#pragma once

#include "toolkit/controls/DuiLabel.h"

class DuiLinkLabel : public DuiLabel {
public:
    // The target is GBK; a web target is opened as it is, any other with
    // "mailto:" in front.
    std::string Target(std::optional<std::string_view> value = std::nullopt);
    bool WebTarget(std::optional<bool> value = std::nullopt);
    Argb NormalColour(std::optional<Argb> value = std::nullopt);
    Argb HoverColour(std::optional<Argb> value = std::nullopt);
    Argb VisitedColour(std::optional<Argb> value = std::nullopt);
    bool Visited() const { return m_visited; }

protected:
    LRESULT PreHandle(UINT code, WPARAM wParam, LPARAM lParam) override;
    void AfterCreate() override;

private:
    void OnClick();
    std::string m_target;
    bool m_webTarget = true;
    Argb m_normalColour = 0;
    Argb m_hoverColour = 0xD20060C0;
    Argb m_visitedColour = 0xD2800000;
    bool m_visited = false;
};
