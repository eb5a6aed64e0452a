// One of a host window's own caption buttons, drawn from the caption sprite:
// close, maximize (restore while the window is zoomed), minimize and four
// further kinds whose clicks the application handles.
#pragma once

#include "toolkit/core/DuiWindow.h"

class DuiCaptionButton : public DuiControl {
public:
    // The picture's state: normal, under the mouse, pressed.
    enum State { kNone = -1, kNormal = 0, kHover = 1, kPressed = 2 };

    DuiControl* Create(DuiOwner owner, const DuiRect& rect, DuiCaptionButtonKind kind, bool visible = true);
    DuiCaptionButtonKind ButtonKind() const { return m_buttonKind; }
    // The state last drawn; kNone before the first paint and after Destroy.
    int State() const { return m_state; }
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

protected:
    // Draws the state unless it is the one last drawn (forced: always), with a
    // cross-fade of that many frames.
    virtual void Paint(int state, bool forced, int frames = 0);

private:
    void OnClick();
    DuiCaptionButtonKind m_buttonKind = DuiCaptionButtonKind::Close;
    int m_state = kNone;
};
