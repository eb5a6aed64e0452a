/*
 * Draws a button face from three pictures cut out of a sprite and, while the button has the focus,
 * runs a spot of light around its edge. Gaining the focus puts the light on the top edge and
 * starts a 100 ms timer. Each tick calls AdvanceLight and redraws. DrawFace paints the face and,
 * while focused, calls DrawLight, which clips the spot to a thin rounded ring. While a hover fade
 * runs the timer is stopped, and each transition paint advances the light instead; the timer
 * starts again when the fade ends.
 */
#include "toolkit/controls/DuiShineButton.h"

#include "toolkit/core/ToolkitStartup.h"

namespace {

// The interval between light steps, used when the focus arrives and again when a hover fade ends.
constexpr UINT kLightStepMs = 100;
constexpr float kLightStep = 6;
constexpr float kLightSize = 36;

// The face's three pictures in the sprite: 13 x 28 each.
float SpriteX(DuiButtonState state) {
    // The pictures sit at x 0, 14 and 28. Hover and focused share the middle one, pressed takes
    // the last, and every other state takes the first.
    switch (state) {
    case DuiButtonState::Hover:
    case DuiButtonState::Focused:
        return 14;
    case DuiButtonState::Pressed:
        return 28;
    default:
        return 0;
    }
}

} // namespace

LRESULT DuiShineButton::PreHandle(UINT code, WPARAM, LPARAM) {
    switch (code) {
    case WM_CREATE:
        Kind(kDuiKindShineButton);
        m_direction = Direction::Right;
        return -1;
    case WM_TIMER:
        // A tick that arrives after the focus has gone stops the timer, yet still makes this last
        // step and repaints.
        if (!m_focused)
            StopTimer();
        AdvanceLight();
        Redraw();
        return -1;
    case DuiEvtFocusGained:
        m_focused = true;
        m_direction = Direction::Right;
        // The light starts 6 pixels along the top edge, heading right.
        m_lightX = 6;
        m_lightY = 0;
        StartTimer(kLightStepMs);
        Redraw(); // the light shows at once, in the look the button has
        return 0; // no focused look: the light is the focus
    case DuiEvtFocusLost:
        m_focused = false;
        StopTimer();
        Redraw();
        return 0;
    case DuiEvtTransitionPaint:
        if (m_focused) {
            // The light keeps running while a hover change fades.
            GdipGraphicsClear(Surface(), 0);
            // The timer is stopped while a fade runs, so each transition frame here is also one
            // light step.
            AdvanceLight();
            Paint(std::nullopt, false);
        }
        return -1;
    case DuiEvtTransitionStarted:
        if (m_focused)
            StopTimer();
        return -1;
    case DuiEvtTransitionFinished:
        if (m_focused)
            StartTimer(kLightStepMs);
        return -1;
    case WM_DESTROY:
        m_focused = false;
        return -1;
    default:
        return -1;
    }
}

// The light runs on a rectangle from (0, 0) to (width - 2, height - 4). A step that passes an end
// is clamped to it, and the direction turns. Take a 50 x 24 button with the light at x 6: seven
// steps reach x 48 and turn Down. Four more steps reach y 24, which is clamped to 20, and turn
// Left.
void DuiShineButton::AdvanceLight() {
    const float across = Rect().width - 2;
    const float down = Rect().height - 4;
    switch (m_direction) {
    case Direction::Right:
        m_lightX += kLightStep;
        if (m_lightX >= across) {
            m_lightX = across;
            m_direction = Direction::Down;
        }
        break;
    case Direction::Down:
        m_lightY += kLightStep;
        if (m_lightY >= down) {
            m_lightY = down;
            m_direction = Direction::Left;
        }
        break;
    case Direction::Left:
        m_lightX -= kLightStep;
        if (m_lightX <= 0) {
            m_lightX = 0;
            m_direction = Direction::Up;
        }
        break;
    case Direction::Up:
        m_lightY -= kLightStep;
        if (m_lightY <= 0) {
            m_lightY = 0;
            m_direction = Direction::Right;
        }
        break;
    }
}

bool DuiShineButton::DrawFace(DuiPaintScope& paint, DuiButtonState state) {
    GpGraphics* g = paint.Surface();
    if (GpBitmap* sprite = Artwork(DuiArtwork::ShineSprite)) {
        // Cuts out the state's 13 x 28 picture. A missing sprite or a failed crop leaves the face
        // unpainted, but the light still draws.
        UniqueGpBitmap frame = CropImage(sprite, {SpriteX(state), 0, 13, 28});
        if (frame)
            DrawNineGrid(g, frame.get(), paint.Bounds(), Margins{5, 5, 3, 15});
    }
    if (m_focused)
        DrawLight(g);
    return true;
}

void DuiShineButton::DrawLight(GpGraphics* g) {
    const float w = Rect().width;
    const float h = Rect().height;
    // The light shows only in the one-pixel ring along the face's edge.
    ScopedClip clip(g);
    // The clip keeps only what lies inside the outer rounded rect and outside the inner one, a
    // thin ring along the face's edge.
    UniqueGpPath outer = RoundRectPath({1, 0, w - 1, h - 3}, 5);
    UniqueGpPath inner = RoundRectPath({2, 1, w - 3, h - 5}, 5);
    ClipToPath(g, outer.get(), Gdiplus::CombineModeIntersect);
    ClipToPath(g, inner.get(), Gdiplus::CombineModeExclude);

    // A 36-pixel square centred on the light's position. At a corner, part of it falls outside the
    // ring and is clipped away.
    const DuiRect spot{m_lightX - kLightSize / 2, m_lightY - kLightSize / 2, kLightSize, kLightSize};
    UniqueGpPath ellipse;
    // A failed path or gradient skips the light for this paint only.
    if (GdipCreatePath(Gdiplus::FillModeAlternate, ellipse.put()) != Gdiplus::Ok)
        return;
    GdipAddPathEllipse(ellipse.get(), spot.x, spot.y, spot.width, spot.height);
    Gdiplus::GpPathGradient* gradient = nullptr;
    if (GdipCreatePathGradientFromPath(ellipse.get(), &gradient) != Gdiplus::Ok)
        return;
    UniqueGpBrush brush(gradient);
    // Opaque white at the spot's centre, fading to white at alpha 50 at its rim.
    GdipSetPathGradientCenterColor(gradient, MakeArgb(255, 255, 255, 255));
    ARGB surround = MakeArgb(50, 255, 255, 255);
    INT count = 1;
    GdipSetPathGradientSurroundColorsWithCount(gradient, &surround, &count);
    GdipFillRectangle(g, brush.get(), spot.x, spot.y, spot.width, spot.height);
}

bool DuiShineButton::AdjustLayout(DuiPaintScope&, DuiButtonState, DuiRect& text, DuiRect& image) {
    // Adjusts the text and image rects for four layouts. Any other layout keeps both rects
    // unchanged.
    switch (Layout()) {
    case DuiImageTextLayout::ImageLeft:
        text = AdjustRect(text, -2, -2, 0, 0);
        image = AdjustRect(image, -2, -2, 0, 0);
        break;
    case DuiImageTextLayout::ImageAtLeftEdge:
        text = AdjustRect(text, 4, -2, 0, 0);
        image = AdjustRect(image, 4, -2, 0, 0);
        break;
    case DuiImageTextLayout::ImageAbove:
        image = AdjustRect(image, 0, -4, 0, 0);
        text = AdjustRect(text, -1, -2, 0, 0);
        break;
    case DuiImageTextLayout::ImageAtTop:
        image = AdjustRect(image, 0, 2, 0, 0);
        text = AdjustRect(text, -1, 4, 0, 0);
        break;
    default:
        break;
    }
    return true; // the light shows the focus: no dashed rectangle
}
