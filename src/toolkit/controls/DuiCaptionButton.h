// One of a host window's own caption buttons, drawn from the caption sprite:
// close, maximize (restore while the window is zoomed), minimize and four
// further kinds whose clicks the application handles.
#pragma once

#include "toolkit/core/DuiWindow.h"

// The picture's state: normal, under the mouse, pressed (its cell in the
// sprite); None before the first paint and after Destroy.
enum class DuiCaptionButtonState { None = -1, Normal = 0, Hover = 1, Pressed = 2 };

// How a caption button draws a state.
struct DuiCaptionPaint {
    bool evenIfUnchanged = false; // also when it is the state last drawn
    int fadeFrames = 0;           // a cross-fade of that many frames; 0: at once
};

class DuiCaptionButton : public DuiControl {
public:

    DuiControl* Create(DuiOwner owner, const DuiRect& rect, DuiCaptionButtonKind kind, bool visible = true);
    DuiCaptionButtonKind ButtonKind() const { return m_buttonKind; }
    // The state last drawn.
    DuiCaptionButtonState State() const { return m_state; }
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

protected:
    virtual void Paint(DuiCaptionButtonState state, const DuiCaptionPaint& how = {});

private:
    void OnClick();
    DuiCaptionButtonKind m_buttonKind = DuiCaptionButtonKind::Close;
    DuiCaptionButtonState m_state = DuiCaptionButtonState::None;
};
