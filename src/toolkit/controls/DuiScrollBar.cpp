/*
 * Implements a scroll bar made of two arrows, a track and a thumb, placed by LayOutScrollBar from
 * the control's size and orientation. The thumb length comes from the track length and the
 * maximum; a length of 0 means no thumb, no hot parts and no reports. Holding an arrow steps the
 * position by the line step on each tick of a repeat timer. Dragging the thumb maps the pointer
 * back to a value, which is reported live or on release. Hot-part tracking skips repaints while
 * the pointer stays within one part, and the quiet look draws only a faint thumb for plain paints.
 */
#include "toolkit/controls/DuiScrollBar.h"

#include "toolkit/core/DrawHelpers.h"
#include "toolkit/core/DuiWindow.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

namespace {

// Interval between arrow steps while the button is held.
constexpr UINT kRepeatMs = 100;
// Frames of the fade when the pointer enters or leaves.
constexpr int kHoverFrames = 5;

// The arrow triangles, relative to a horizontal bar's arrow rect; a vertical
// bar exchanges x and y.
const Gdiplus::PointF kFirstArrow[3] = {{2, 4.5f}, {5, 1}, {5, 8}};
const Gdiplus::PointF kSecondArrow[3] = {{6, 4.5f}, {3, 1}, {3, 8}};

constexpr Argb kArrowFill = 0x64000000;
constexpr Argb kArrowHot = 0xA0000000;
constexpr Argb kTrackFill = 0x28000000;
constexpr Argb kTrackOutline = 0x1E000000;
constexpr Argb kThumbFill = 0x6E000000;
constexpr Argb kThumbOutline = 0x50000000;

void FillOutlined(GpGraphics* g, const DuiRect& rect, float corner, Argb fill, Argb outline) {
    FillRoundRect(g, rect, corner, fill);
    DrawRoundRect(g, rect, corner, outline);
}

} // namespace

// The position starts at the minimum. The layout and thumb length are computed from the given
// rectangle before attaching.
DuiControl* DuiScrollBar::Create(DuiOwner owner, const DuiRect& rect, const DuiScrollBarOptions& options) {
    m_minimum = m_baseMinimum = options.minimum;
    m_maximum = options.maximum;
    m_page = options.page;
    m_lineStep = options.lineStep;
    m_liveTracking = options.liveTracking;
    m_orientation = options.orientation;
    m_quietLook = options.quietLook;
    m_position = m_minimum;
    m_pressed = m_hot = ScrollBarPart::None;
    m_grabOffset = 0;
    m_layout = LayOutScrollBar(rect.width, rect.height, m_orientation);
    m_thumbLength = ::ThumbLength(TrackLength(), m_maximum);
    // A non-zero transitionInterval turns on the hover fade in the enter and leave handling.
    DuiAttachParams params{.rect = rect, .kind = kDuiKindScrollBar, .transitionInterval = 60};
    params.visible = options.visible;
    return Attach(owner, params);
}

float DuiScrollBar::TrackStart() const {
    return m_orientation == DuiOrientation::Vertical ? m_layout.track.y : m_layout.track.x;
}

float DuiScrollBar::TrackLength() const {
    return m_orientation == DuiOrientation::Vertical ? m_layout.track.height : m_layout.track.width;
}

// Runs on DuiEvtResized, so the parts and the thumb length follow the new size.
void DuiScrollBar::Layout() {
    m_layout = LayOutScrollBar(Rect().width, Rect().height, m_orientation);
    m_thumbLength = ::ThumbLength(TrackLength(), m_maximum);
}

DuiRect DuiScrollBar::ThumbRect() const {
    const float start = ThumbStart(TrackStart(), TrackLength(), m_thumbLength, Range(), m_position);
    const DuiRect& t = m_layout.track;
    if (m_orientation == DuiOrientation::Vertical)
        return {t.x, start, t.width, float(m_thumbLength)};
    return {start, t.y, float(m_thumbLength), t.height};
}

// Clamps to 0..max(maximum, 0), not to the minimum. For example, with maximum 50, the value 80
// gives 50 and the value -5 gives 0, even when the minimum is 10. The bar redraws only on a
// change.
int DuiScrollBar::Position(std::optional<int> value) {
    if (value) {
        const int next = std::clamp(*value, 0, std::max(m_maximum, 0));
        if (next != m_position) {
            m_position = next;
            Redraw();
        }
    }
    return m_position;
}

// Raising the minimum pulls the position up to it. The thumb length depends only on the maximum,
// so it is not recomputed here.
int DuiScrollBar::Minimum(std::optional<int> value) {
    if (value && *value != m_minimum) {
        m_minimum = *value;
        m_position = std::max(m_position, m_minimum);
        Redraw();
    }
    return m_minimum;
}

// The position is clamped into the new range, and the minimum wins when the two cross. For
// example, maximum 20 with minimum 30 gives position 30.
int DuiScrollBar::Maximum(std::optional<int> value) {
    if (value && *value != m_maximum) {
        m_maximum = *value;
        m_position = std::max(std::min(m_position, m_maximum), m_minimum);
        m_thumbLength = ::ThumbLength(TrackLength(), m_maximum);
        Redraw();
    }
    return m_maximum;
}

// The page size and line step are stored without a repaint.
int DuiScrollBar::PageSize(std::optional<int> value) {
    if (value)
        m_page = *value;
    return m_page;
}

int DuiScrollBar::LineStep(std::optional<int> value) {
    if (value)
        m_lineStep = *value;
    return m_lineStep;
}

bool DuiScrollBar::LiveTracking(std::optional<bool> value) {
    if (value)
        m_liveTracking = *value;
    return m_liveTracking;
}

bool DuiScrollBar::QuietLook(std::optional<bool> value) {
    if (value && *value != m_quietLook) {
        m_quietLook = *value;
        Redraw();
    }
    return m_quietLook;
}

// Gives the distance along the bar's axis from the control's origin, for a point in host-window
// coordinates.
float DuiScrollBar::Along(LPARAM hostPoint) const {
    return m_orientation == DuiOrientation::Vertical ? float(GET_Y_LPARAM(hostPoint)) - Rect().y
                                                     : float(GET_X_LPARAM(hostPoint)) - Rect().x;
}

// The arrows are tested first and the thumb before the track, so a point on the thumb reports the
// thumb even though the thumb lies on the track.
ScrollBarPart DuiScrollBar::PartAt(LPARAM hostPoint) const {
    const float x = float(GET_X_LPARAM(hostPoint)) - Rect().x;
    const float y = float(GET_Y_LPARAM(hostPoint)) - Rect().y;
    if (RectContains(m_layout.firstArrow, x, y))
        return ScrollBarPart::FirstArrow;
    if (RectContains(m_layout.secondArrow, x, y))
        return ScrollBarPart::SecondArrow;
    if (m_thumbLength > 0 && RectContains(ThumbRect(), x, y))
        return ScrollBarPart::Thumb;
    if (RectContains(m_layout.track, x, y))
        return ScrollBarPart::Track;
    return ScrollBarPart::None;
}

// Paints that carry no mouse point use this to find the part under the cursor now.
ScrollBarPart DuiScrollBar::PartUnderCursor() const {
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(GetHostWindow(), &p);
    return PartAt(MAKELPARAM(p.x, p.y));
}

// Only a bar that can scroll and has a handler reports, passing the parent and the position.
void DuiScrollBar::Report() {
    if (m_thumbLength > 0 && m_handler)
        m_handler(GetParent(), m_position);
}

LRESULT DuiScrollBar::HandleMessage(UINT code, WPARAM, LPARAM lParam) {
    switch (code) {
    case DuiEvtWantsCapture:
        return 1;
    case WM_PAINT:
        Paint(PaintReason::Plain);
        break;
    case DuiEvtResized:
        Layout();
        break;
    case WM_LBUTTONDOWN:
        OnButtonDown(lParam);
        break;
    case WM_TIMER:
        OnTimer();
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(lParam);
        break;
    case WM_LBUTTONUP:
        OnButtonUp();
        break;
    case DuiEvtMouseEnter:
    case DuiEvtMouseLeave:
        if (TransitionInterval() > 0)
            TransitionFrames(kHoverFrames);
        m_hot = ScrollBarPart::None; // the next full paint is never skipped
        Paint(code == DuiEvtMouseEnter ? PaintReason::MouseMove : PaintReason::Plain);
        break;
    case DuiEvtTransitionFinished:
        TransitionFrames(0);
        break;
    case WM_DESTROY:
        // With the thumb length at 0 and no handler, any later Report does nothing.
        m_position = m_thumbLength = m_minimum = m_baseMinimum = m_maximum = 0;
        m_pressed = ScrollBarPart::None;
        m_handler = nullptr;
        break;
    default:
        break;
    }
    return -1;
}

// For a thumb press, the grab offset is the pointer's distance from the thumb's start, which the
// drag keeps under the pointer. For example, a thumb at 40 pressed at 52 gives offset 12, and
// moving to 70 asks for a thumb start of 58.
void DuiScrollBar::OnButtonDown(LPARAM point) {
    m_pressed = PartAt(point);
    if (m_pressed == ScrollBarPart::Thumb)
        m_grabOffset =
            Along(point) - (m_orientation == DuiOrientation::Vertical ? ThumbRect().y : ThumbRect().x);
    Paint(PaintReason::ButtonDown);
    // The timer starts for every press. OnTimer stops it at once for anything but an arrow, so the
    // first step comes one interval after the press.
    StartTimer(kRepeatMs);
}

// Each tick moves by the line step and clamps at the end, stopping the timer there. For example,
// position 3 with step 5 and minimum 0 becomes 0 and stops. Every step is painted and reported,
// including the clamped last one.
void DuiScrollBar::OnTimer() {
    if (m_pressed == ScrollBarPart::FirstArrow) {
        m_position -= m_lineStep;
        if (m_position <= m_minimum) {
            m_position = m_minimum;
            StopTimer();
        }
    } else if (m_pressed == ScrollBarPart::SecondArrow) {
        m_position += m_lineStep;
        if (m_position >= m_maximum) {
            m_position = m_maximum;
            StopTimer();
        }
    } else {
        StopTimer();
        return;
    }
    Paint(PaintReason::ButtonDown);
    Report();
}

void DuiScrollBar::OnMouseMove(LPARAM point) {
    // Moves are ignored while an arrow is held, so the pressed arrow stays hot.
    if (m_pressed == ScrollBarPart::FirstArrow || m_pressed == ScrollBarPart::SecondArrow)
        return;
    if (m_pressed == ScrollBarPart::Thumb) {
        // Without live tracking, the drag reports only when the button is released.
        const int next =
            ValueFromPoint(Along(point) - m_grabOffset, TrackStart(), TrackLength(), m_thumbLength, Range());
        if (next != m_position) {
            m_position = next;
            Paint(PaintReason::ButtonDown);
            if (m_liveTracking)
                Report();
        }
        return;
    }
    Paint(PaintReason::MouseMove);
}

void DuiScrollBar::OnButtonUp() {
    const bool dragged = m_pressed == ScrollBarPart::Thumb;
    m_pressed = ScrollBarPart::None; // the repeat timer stops at its next tick
    // Only a drag reports here; arrow steps have already reported on each tick.
    if (dragged && !m_liveTracking)
        Report();
    Paint(PaintReason::MouseMove);
}

// The shape points are offsets inside the arrow's rectangle, and a vertical bar swaps X and Y. A
// hot arrow gets a rounded outline, a darker fill and a stronger edge.
void DuiScrollBar::DrawArrow(GpGraphics* g, const DuiRect& arrow, bool first, bool hot) {
    Gdiplus::PointF points[3];
    const auto& shape = first ? kFirstArrow : kSecondArrow;
    for (int i = 0; i < 3; ++i) {
        const bool vertical = m_orientation == DuiOrientation::Vertical;
        points[i] = {arrow.x + (vertical ? shape[i].Y : shape[i].X),
                     arrow.y + (vertical ? shape[i].X : shape[i].Y)};
    }
    const Argb fill = hot ? kArrowHot : kArrowFill;
    if (hot)
        DrawRoundRect(g, arrow, 4, kArrowHot);
    UniqueGpBrush brush = MakeSolidBrush(fill);
    UniqueGpPen pen = MakePen(WithAlpha(fill, hot ? 140 : 60));
    GdipFillPolygon(g, brush.get(), points, 3, Gdiplus::FillModeAlternate);
    GdipDrawPolygon(g, pen.get(), points, 3);
}

// Any mouse reason, or a bar without the quiet look, gives a full paint. The hot part is the
// pressed part, or else the part under the cursor, and nothing is hot without a thumb. A full
// paint is skipped while nothing is pressed and the pointer stays in the same part.
void DuiScrollBar::Paint(PaintReason reason) {
    const bool full = reason != PaintReason::Plain || !m_quietLook;
    ScrollBarPart hot = ScrollBarPart::None;
    if (full) {
        hot = m_pressed != ScrollBarPart::None ? m_pressed : PartUnderCursor();
        if (m_thumbLength < 1)
            hot = ScrollBarPart::None;
        // Moving within one part changes nothing on the screen.
        if (m_pressed == ScrollBarPart::None && hot == m_hot && hot != ScrollBarPart::None)
            return;
    }
    m_hot = hot;
    DuiPaintScope paint(*this);
    if (!paint)
        return;
    GpGraphics* g = paint.Surface();
    // In the quiet look, a plain paint draws only the thumb, in the track's faint colours.
    if (!full) {
        if (m_thumbLength > 0)
            FillOutlined(g, ThumbRect(), 6, kTrackFill, kTrackOutline);
        return;
    }
    const bool scrollable = m_thumbLength > 0;
    DrawArrow(g, m_layout.firstArrow, true, scrollable && hot == ScrollBarPart::FirstArrow);
    DrawArrow(g, m_layout.secondArrow, false, scrollable && hot == ScrollBarPart::SecondArrow);
    FillOutlined(g, m_layout.track, 6, kTrackFill, kTrackOutline);
    if (scrollable)
        FillOutlined(g, ThumbRect(), 6, kThumbFill, kThumbOutline);
}
