/*
 * Paints a progress bar in layers: the background (or a subclass's own), a dark shade clipped to
 * the inner track, the bar clipped to its own rectangle with a two-colour gradient and a shade,
 * then the border. All layers are rounded or all are square. Each paint recomputes the bar length
 * from the position and the range and stores it for BarLength.
 */
#include "toolkit/controls/DuiProgressBar.h"

#include "toolkit/core/DuiWindow.h"

#include <algorithm>
#include <cmath>

namespace {

// Corners of the rounded outline and of the clip of the groove and the bar.
constexpr float kOutlineCorner = 6;
constexpr float kClipCorner = 3;

// Callers wrap this in a ScopedClip scope around the fill they clip.
void ClipTo(GpGraphics* g, const DuiRect& rect, bool rounded) {
    if (rounded) {
        UniqueGpPath path = RoundRectPath(rect, kClipCorner);
        ClipToPath(g, path.get());
    } else {
        ClipToRect(g, rect);
    }
}

} // namespace

DuiControl* DuiProgressBar::Create(DuiOwner owner, const DuiRect& rect,
                                   const DuiProgressBarOptions& options) {
    m_position = options.position;
    m_minimum = options.minimum;
    m_maximum = options.maximum;
    m_vertical = options.vertical;
    m_bar1 = options.barColour1;
    m_bar2 = options.barColour2;
    m_border = options.border;
    m_background = options.backgroundColour;
    // Without an explicit choice, the shape follows the host's frame.
    m_rounded = options.rounded.value_or(HostFrameIsRounded(owner));
    m_barLength = 0;
    DuiAttachParams params{.rect = rect, .kind = kDuiKindProgressBar};
    params.visible = options.visible;
    return Attach(owner, params);
}

LRESULT DuiProgressBar::HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) {
    // A subclass's PreHandle answers first. Any value other than -1 is returned and ends the
    // handling.
    if (const LRESULT pre = PreHandle(code, wParam, lParam); pre != -1)
        return pre;
    if (code == WM_PAINT)
        Paint();
    return -1;
}

// The position is not clamped to the new range; only the drawn length is clamped.
void DuiProgressBar::SetRange(int minimum, int maximum) {
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    Redraw();
}

void DuiProgressBar::SetBarColours(std::optional<Argb> colour1, std::optional<Argb> colour2) {
    const Argb next1 = colour1.value_or(m_bar1);
    const Argb next2 = colour2.value_or(m_bar2);
    if (next1 == m_bar1 && next2 == m_bar2)
        return;
    m_bar1 = next1;
    m_bar2 = next2;
    Redraw();
}

// For example, position 30 in the range 0..100 over a 196 px track gives round(58.8) = 59. A
// position outside the range clamps to 0 or to the full track.
int DuiProgressBar::ComputeBarLength(float trackLength) const {
    // An empty range shows an empty bar rather than dividing by zero.
    if (m_maximum == m_minimum)
        return 0;
    const double length = std::round(double(m_position - m_minimum) * trackLength / (m_maximum - m_minimum));
    return int(std::clamp(length, 0.0, double(trackLength)));
}

void DuiProgressBar::Paint() {
    DuiPaintScope paint(*this);
    if (!paint)
        return;
    GpGraphics* g = paint.Surface();
    const DuiRect client = paint.Bounds();
    const DuiRect track = AdjustRect(client, 2, 2, -4, -4);
    // A background of 0 draws nothing, and a DrawBackground that returns true replaces the fill.
    if (!DrawBackground(g, client) && m_background) {
        if (m_rounded)
            FillRoundRect(g, client, kOutlineCorner, m_background);
        else
            FillRect(g, client, m_background);
    }
    // The shade runs across the bar's length, so it crosses a horizontal bar from top to bottom.
    const DuiGradient across = m_vertical ? DuiGradient::Horizontal : DuiGradient::Vertical;
    {
        ScopedClip clip(g);
        ClipTo(g, track, m_rounded);
        // The gradient spans the whole client area, but only the clipped track shows it.
        FillGradient(g, client, 0x00000000, 0x33000000, across); // the groove's shade
    }
    m_barLength = ComputeBarLength(m_vertical ? track.height : track.width);
    const float length = float(m_barLength);
    // A vertical bar is anchored at the bottom, with its top at the client height minus the length
    // minus 2.
    const DuiRect bar = m_vertical ? DuiRect{track.x, client.height - length - 2, track.width, length}
                                   : DuiRect{track.x, track.y, length, track.height};
    // A zero length draws no bar. A DrawBar that returns true replaces the gradient fill.
    if (m_barLength > 0 && !DrawBar(g, bar)) {
        ScopedClip clip(g);
        ClipTo(g, bar, m_rounded);
        // The colours are swapped so that barColour1 lies at the end where the bar starts.
        if (m_vertical)
            FillGradient(g, client, m_bar2, m_bar1, DuiGradient::Vertical);
        else
            FillGradient(g, client, m_bar1, m_bar2, DuiGradient::Horizontal);
        FillGradient(g, client, 0x00000000, 0x51000000, across);
    }
    if (m_rounded)
        DrawRoundBorder(g, client, kOutlineCorner, m_border);
    else
        DrawBorder(g, client, m_border);
}
