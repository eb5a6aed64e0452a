// A thin scroll bar with two arrows, a track and a thumb. Its owner (a list
// view or an edit box) makes it as a child and learns each new position
// through its scroll handler. While the mouse is away only a faint thumb
// shows; under the mouse the arrows, the track and a darker thumb appear.
//
// Press state machine (pressed part):
//   none     press on an arrow    arrow   a step 100 ms later, then one every 100 ms
//   none     press on the thumb   thumb   drag: position from the mouse
//   none     press on the track   track   nothing moves
//   any      release              none    a deferred drag reports once now
#pragma once

#include "toolkit/core/DuiControl.h"
#include "toolkit/layout/ScrollBarGeometry.h"

#include <functional>
#include <optional>

struct DuiScrollBarOptions {
    int minimum = 0;
    int maximum = 100;
    int page = 10; // kept for the owner; nothing depends on it
    int lineStep = 1;
    bool liveTracking = true; // report every position of a drag, not only the last
    DuiOrientation orientation = DuiOrientation::Horizontal;
    bool quietLook = true; // faint while the mouse is away
    bool visible = true;
};

// Called with the bar's parent (nullptr for a top-level bar) and the new position.
using DuiScrollHandler = std::function<void(DuiControl* parent, int position)>;

class DuiScrollBar : public DuiControl {
public:
    DuiControl* Create(DuiOwner owner, const DuiRect& rect, const DuiScrollBarOptions& options = {});
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    // A set is kept within [0, maximum] and repaints; it is not reported.
    int Position(std::optional<int> value = std::nullopt);
    int Minimum(std::optional<int> value = std::nullopt);
    int Maximum(std::optional<int> value = std::nullopt);
    int PageSize(std::optional<int> value = std::nullopt);
    int LineStep(std::optional<int> value = std::nullopt);
    bool LiveTracking(std::optional<bool> value = std::nullopt);
    bool QuietLook(std::optional<bool> value = std::nullopt);
    void SetScrollHandler(DuiScrollHandler handler) { m_handler = std::move(handler); }

    // ---- Geometry, in the bar's own coordinates ----
    int ThumbLength() const { return m_thumbLength; }
    DuiRect ThumbRect() const;
    const ScrollBarLayout& Parts() const { return m_layout; }
    ScrollBarPart PressedPart() const { return m_pressed; }

protected:
    enum class PaintReason { Plain = 0, MouseMove = 1, ButtonDown = 2 };
    virtual void Paint(PaintReason reason);

private:
    void Layout();
    float Along(LPARAM hostPoint) const;
    ScrollBarPart PartAt(LPARAM hostPoint) const;
    ScrollBarPart PartUnderCursor() const;
    ScrollRange Range() const { return {m_baseMinimum, m_maximum}; }
    float TrackStart() const;
    float TrackLength() const;
    void Report();
    void OnButtonDown(LPARAM point);
    void OnTimer();
    void OnMouseMove(LPARAM point);
    void OnButtonUp();
    void DrawArrow(GpGraphics* g, const DuiRect& arrow, bool first, bool hot);

    int m_minimum = 0;
    int m_baseMinimum = 0; // the minimum at creation: the thumb's scale keeps it
    int m_maximum = 100;
    int m_page = 10;
    int m_lineStep = 1;
    bool m_liveTracking = true;
    DuiOrientation m_orientation = DuiOrientation::Horizontal;
    bool m_quietLook = true;
    int m_position = 0;
    int m_thumbLength = 0;
    ScrollBarPart m_pressed = ScrollBarPart::None;
    float m_grabOffset = 0;
    ScrollBarPart m_hot = ScrollBarPart::None;
    ScrollBarLayout m_layout;
    DuiScrollHandler m_handler;
};
