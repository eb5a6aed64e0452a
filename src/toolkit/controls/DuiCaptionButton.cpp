/*
 * Draws a host window's caption buttons from one sprite and turns their clicks into window
 * commands. HandleMessage maps mouse events to the three picture states. Paint copies the cell for
 * the button's kind and state, and skips a repaint of the state already drawn unless told
 * otherwise. Close, maximize and minimize act on a click by posting messages to the host window;
 * the other kinds do nothing here.
 */
#include "toolkit/controls/DuiCaptionButton.h"

#include "toolkit/core/ToolkitStartup.h"

namespace {

// Left edges of a kind's three cells in the caption sprite (normal, hover,
// pressed); every cell is drawn from its row 2 down, 19 rows high.
struct SpriteCells {
    int x[3];
};

// Cells are 29 pixels apart, except the close button's, which are 40 apart. Maximize has two sets
// of cells, and the zoomed window shows the second set. An unlisted value falls back to the close
// cells.
SpriteCells CellsOf(DuiCaptionButtonKind kind, bool zoomed) {
    switch (kind) {
    case DuiCaptionButtonKind::Close:
        return {{0, 40, 80}};
    case DuiCaptionButtonKind::Maximize:
        return zoomed ? SpriteCells{{207, 236, 265}} : SpriteCells{{120, 149, 178}};
    case DuiCaptionButtonKind::Minimize:
        return {{294, 323, 352}};
    case DuiCaptionButtonKind::Extra1:
        return {{381, 410, 439}};
    case DuiCaptionButtonKind::Extra2:
        return {{468, 497, 526}};
    case DuiCaptionButtonKind::Extra3:
        return {{555, 584, 613}};
    case DuiCaptionButtonKind::Menu:
        return {{642, 671, 700}};
    }
    return {{0, 40, 80}};
}

} // namespace

DuiControl* DuiCaptionButton::Create(DuiOwner owner, const DuiRect& rect, DuiCaptionButtonKind kind,
                                     bool visible) {
    m_buttonKind = kind;
    m_state = DuiCaptionButtonState::None;
    DuiAttachParams params{
        .rect = rect, .kind = kDuiKindCaptionButton, .focusable = true, .transitionInterval = 60};
    params.visible = visible;
    return Attach(owner, params);
}

LRESULT DuiCaptionButton::HandleMessage(UINT code, WPARAM, LPARAM) {
    switch (code) {
    case WM_PAINT:
        // WM_PAINT always redraws the Normal picture, even right after a hover or press, because
        // evenIfUnchanged bypasses the same-state check.
        Paint(DuiCaptionButtonState::Normal, {.evenIfUnchanged = true});
        break;
    case WM_LBUTTONDOWN:
        Paint(DuiCaptionButtonState::Pressed);
        break;
    case WM_LBUTTONUP:
        Paint(DuiCaptionButtonState::Hover);
        break;
    case DuiEvtMouseEnter:
        // Entering fades in over 3 frames and leaving fades out over 4; press and release use the
        // default of 0 and switch at once.
        Paint(DuiCaptionButtonState::Hover, {.fadeFrames = 3});
        break;
    case DuiEvtMouseLeave:
        Paint(DuiCaptionButtonState::Normal, {.fadeFrames = 4});
        break;
    case DuiEvtTransitionFinished:
        TransitionFrames(0);
        break;
    case DuiEvtClick:
        OnClick();
        break;
    case DuiEvtWantsCapture:
        return 0; // takes presses; the host never gives it the focus
    case DuiMsgMoved:
        if (m_buttonKind == DuiCaptionButtonKind::Maximize) {
            // The picture follows the window's zoomed state.
            Paint(DuiCaptionButtonState::Normal, {.evenIfUnchanged = true});
        }
        break;
    case WM_DESTROY:
        // Back to None, so the first paint after the button is created again differs from the
        // stored state and draws.
        m_state = DuiCaptionButtonState::None;
        break;
    default:
        break;
    }
    return -1;
}

void DuiCaptionButton::Paint(DuiCaptionButtonState state, const DuiCaptionPaint& how) {
    // The state is recorded and the fade set before the paint scope and the sprite are checked, so
    // State() reports the requested state even when nothing was drawn.
    if (state == m_state && !how.evenIfUnchanged)
        return;
    m_state = state;
    TransitionFrames(how.fadeFrames);
    DuiPaintScope paint(*this);
    if (!paint)
        return;
    GpBitmap* sprite = Artwork(DuiArtwork::CaptionSprite);
    if (!sprite)
        return;
    const SpriteCells cells = CellsOf(m_buttonKind, Root()->Zoomed());
    const DuiRect r = paint.Bounds();
    // The state's value (Normal 0, Hover 1, Pressed 2) indexes the cell; HandleMessage never
    // passes None.
    const float cellX = float(cells.x[int(state)]);
    // The source is r.width columns of the cell, from row 2 and 19 rows high, drawn over the whole
    // bounds: a 29x19 button copies it unscaled, and a taller one stretches it.
    GdipDrawImageRectRect(paint.Surface(), sprite, 0, 0, r.width, r.height, cellX, 2, r.width, 19,
                          Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
}

void DuiCaptionButton::OnClick() {
    // A disabled button ignores clicks, though it still paints hover and press.
    if (Disabled())
        return;
    HWND host = GetHostWindow();
    switch (m_buttonKind) {
    case DuiCaptionButtonKind::Close:
        // The messages are posted, not sent, so the host acts after the click handling has
        // returned.
        PostMessageW(host, WM_CLOSE, 0, 0);
        break;
    case DuiCaptionButtonKind::Maximize:
        PostMessageW(host, WM_SYSCOMMAND, Root()->Zoomed() ? SC_RESTORE : SC_MAXIMIZE, 0);
        break;
    case DuiCaptionButtonKind::Minimize:
        // A window that is already minimised gets no second minimise.
        if (!IsIconic(host))
            PostMessageW(host, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        break;
    default:
        break; // the application's click routines act
    }
}
