/*
 * Paints a host window from its controls' cached images. PaintRect clips the back buffer to the
 * host's region and the rect and copies the background back in. ComposeList then walks the control
 * tree: it blends each image with its alpha, a halved alpha for a disabled look, or a transition
 * frame, and it recurses into children clipped to their parent. A transition frame goes first to
 * the control through DuiEvtTransitionPaint; when the control does not draw it, a default slide or
 * cross-fade is used. SnapshotPaint blends every visible control with no paint rect, no background
 * restore and no transitions.
 */
#include "toolkit/core/Composition.h"

#include "toolkit/core/DuiControl.h"
#include "toolkit/core/DuiWindow.h"
#include "toolkit/core/ToolkitStartup.h"

#include <cmath>

// Floors the left and top and ceils the right and bottom: x 10.5 with width 3 gives left 10 and
// right 14.
RECT PixelBounds(const DuiRect& r) {
    return {LONG(std::floor(r.x)), LONG(std::floor(r.y)), LONG(std::ceil(r.Right())),
            LONG(std::ceil(r.Bottom()))};
}

namespace {

// Draws an image with its top-left corner at (x, y) scaled to width x height.
void BlendImage(HDC target, const DibSurface& image, int x, int y, int width, int height, int alpha) {
    // A constant alpha above 255 is capped. Nothing draws for a missing image, an alpha of zero or
    // below, or an empty size.
    if (!image || alpha <= 0 || width <= 0 || height <= 0)
        return;
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, BYTE(alpha > 255 ? 255 : alpha), AC_SRC_ALPHA};
    GdiAlphaBlend(target, x, y, width, height, image.Dc(), 0, 0, image.Width(), image.Height(), blend);
}

// An image at natural size centred on the rect, moved by (dx, dy).
void BlendCentred(HDC target, const DibSurface& image, const DuiRect& r, int dx, int dy, int alpha) {
    // A 40-pixel-wide image on a 30-pixel rect at x 100 starts at 100 - 5 = 95, overhanging 5
    // pixels on each side.
    const int x = int(r.x) - int(std::lround((image.Width() - r.width) / 2)) + dx;
    const int y = int(r.y) - int(std::lround((image.Height() - r.height) / 2)) + dy;
    BlendImage(target, image, x, y, image.Width(), image.Height(), alpha);
}

void BlendAtRect(HDC target, const DibSurface& image, const DuiRect& r, int alpha) {
    BlendImage(target, image, int(r.x), int(r.y), int(r.width), int(r.height), alpha);
}

// Saves the DC's clip region and puts it back on scope exit.
class SavedClip {
public:
    explicit SavedClip(HDC dc) : m_dc(dc), m_region(CreateRectRgn(0, 0, 0, 0)) {
        // GetClipRgn returns 1 only when the DC has a clip; otherwise the saved region is null.
        // The destructor's SelectClipRgn with null then removes any clip set meanwhile, which puts
        // back the no-clip state.
        if (GetClipRgn(dc, m_region.get()) != 1)
            m_region.reset(); // there was no clip
    }
    SavedClip(const SavedClip&) = delete;
    SavedClip& operator=(const SavedClip&) = delete;
    ~SavedClip() { SelectClipRgn(m_dc, m_region.get()); }
    HRGN Region() const { return m_region.get(); }

private:
    HDC m_dc;
    UniqueHrgn m_region;
};

// Gives the back buffer's GDI+ surface the clip its DC has, for a control that
// draws its own transition frame.
void MirrorClipToSurface(HDC dc, GpGraphics* surface) {
    UniqueHrgn region(CreateRectRgn(0, 0, 0, 0));
    // The surface gets the DC's clip region when there is one and no clip otherwise, so a control
    // drawing its own frame stays inside the area GDI uses.
    if (GetClipRgn(dc, region.get()) == 1)
        GdipSetClipHrgn(surface, region.get(), Gdiplus::CombineModeReplace);
    else
        GdipResetClip(surface);
}

// The look of a transition frame the control does not draw itself.
void DefaultTransition(DuiWindow& host, DuiControl& c, const DuiComposeContext& ctx) {
    HDC back = host.BackBuffer().Dc();
    const DibSurface& previous = *c.PreviousImage();
    const DibSurface& current = *c.Image();
    const DuiRect& r = ctx.rect;
    const int p = ctx.position;
    const int f = ctx.frames;
    const int alpha = c.Alpha();
    const DuiTransition kind = c.TransitionKind();
    const bool slide = kind == DuiTransition::SlideDown || kind == DuiTransition::SlideUp ||
                       kind == DuiTransition::SlideRight || kind == DuiTransition::SlideLeft;
    if (slide) {
        // Slides stay inside the control's rect.
        SavedClip saved(back);
        const RECT bounds = PixelBounds(r);
        IntersectClipRect(back, bounds.left, bounds.top, bounds.right, bounds.bottom);
        const bool vertical = kind == DuiTransition::SlideDown || kind == DuiTransition::SlideUp;
        const int extent = int(vertical ? r.height : r.width);
        // Each frame moves both images by extent / frames pixels. Take SlideDown on a 60-high rect
        // in 6 frames: at position 2 the step is 10, the old image moves down 20 and the new one
        // sits at -40, coming in from above. At position 6 the new image sits at 0.
        const int step = extent / f;
        const int sign = kind == DuiTransition::SlideDown || kind == DuiTransition::SlideRight ? 1 : -1;
        const int offset = sign * p * step;
        const int incoming = offset - sign * extent;
        BlendCentred(back, previous, r, vertical ? 0 : offset, vertical ? offset : 0, alpha);
        BlendCentred(back, current, r, vertical ? 0 : incoming, vertical ? incoming : 0, alpha);
        return;
    }
    // Cross-fade: the new look over the background in the scratch buffer, the
    // old look in the back buffer, then the scratch blended over it. Both hold
    // premultiplied pixels, so a plain constant-alpha blend mixes them exactly;
    // the last frame shows the new look alone.
    DibSurface& scratch = ScratchBuffer(host.Width(), host.Height());
    const RECT b = PixelBounds(r);
    const int width = b.right - b.left;
    const int height = b.bottom - b.top;
    GdiFlush();
    // The scratch gets a copy of what the back buffer holds under the rect, so both looks are
    // blended over the same pixels.
    BitBlt(scratch.Dc(), b.left, b.top, width, height, back, b.left, b.top, SRCCOPY);
    BlendCentred(back, previous, r, 0, 0, alpha);
    BlendCentred(scratch.Dc(), current, r, 0, 0, alpha);
    // With AlphaFormat 0 only the constant alpha, 255 * position / frames, is used. Position 3 of
    // 6 gives 127, an even mix; the last frame gives 255.
    const BLENDFUNCTION mix{AC_SRC_OVER, 0, BYTE(255 * p / f), 0};
    GdiAlphaBlend(back, b.left, b.top, width, height, scratch.Dc(), b.left, b.top, width, height, mix);
}

void ComposeTransition(DuiWindow& host, DuiControl& c) {
    DibSurface& back = host.BackBuffer();
    DibSurface& scratch = ScratchBuffer(host.Width(), host.Height());
    DuiComposeContext ctx;
    ctx.backBufferDc = back.Dc();
    ctx.backBufferSurface = back.Graphics();
    ctx.scratchDc = scratch.Dc();
    ctx.scratchSurface = scratch.Graphics();
    ctx.image = c.Image();
    ctx.previousImage = c.PreviousImage();
    ctx.rect = c.Rect();
    // The context gives a control that draws its own frame both buffers, its two images, its rect,
    // the clip's bounding box and the frame number.
    RECT clip{};
    GetClipBox(back.Dc(), &clip);
    ctx.clipBounds = RectFromEdges(float(clip.left), float(clip.top), float(clip.right), float(clip.bottom));
    ctx.position = c.TransitionPosition();
    ctx.frames = c.TransitionFrames();
    MirrorClipToSurface(back.Dc(), back.Graphics());
    const LRESULT drawn = DuiDispatch(&c, DuiEvtTransitionPaint, 0, reinterpret_cast<LPARAM>(&ctx));
    // The clip is reset whether or not the control drew, so later GDI+ drawing on the back buffer
    // is not clipped by it.
    GdipResetClip(back.Graphics());
    // A result below 1 means the control did not draw the frame, so the default slide or
    // cross-fade draws it.
    if (drawn < 1)
        DefaultTransition(host, c, ctx);
}

int DisabledAlpha(DuiControl& c) {
    // A control that answers DuiEvtDisabledLook with -1 gets half its alpha, so 200 becomes 100;
    // any other answer keeps the full alpha.
    return DuiDispatch(&c, DuiEvtDisabledLook, 0, 1) == -1 ? c.Alpha() / 2 : c.Alpha();
}

} // namespace

void ComposeList(DuiWindow& host, DuiControl* first, const DuiRect& paintRect) {
    HDC back = host.BackBuffer().Dc();
    for (DuiControl* c = first; c; c = c->NextSibling()) {
        // Skips hidden controls, those with no image and those outside the rect being painted;
        // their children are skipped with them.
        if (!c->Visible() || !c->Image() || !RectsOverlap(c->Rect(), paintRect))
            continue;
        // A disabled control is drawn plainly even when a transition is pending.
        if (c->Disabled())
            BlendAtRect(back, *c->Image(), c->Rect(), DisabledAlpha(*c));
        else if (!c->TransitionPending())
            BlendAtRect(back, *c->Image(), c->Rect(), c->Alpha());
        else
            ComposeTransition(host, *c);
        if (c->FirstChild()) {
            // Children never paint outside their parent; the siblings that
            // follow are clipped as before.
            SavedClip saved(back);
            const RECT bounds = PixelBounds(c->Rect());
            IntersectClipRect(back, bounds.left, bounds.top, bounds.right, bounds.bottom);
            ComposeList(host, c->FirstChild(), paintRect);
        }
    }
}

void PaintRect(DuiWindow& host, const DuiRect& rect, bool present) {
    if (host.PaintingSuspended() || !host.BackBuffer())
        return;
    HDC back = host.BackBuffer().Dc();
    SelectClipRgn(back, host.ClipRegion()); // a copy of the region; none: no clip
    const RECT bounds = PixelBounds(rect);
    IntersectClipRect(back, bounds.left, bounds.top, bounds.right, bounds.bottom);
    GdiFlush();
    // The background goes back first, so every image blends over clean pixels and not over the
    // previous frame.
    BitBlt(back, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
           host.BackgroundCopy().Dc(), bounds.left, bounds.top, SRCCOPY);
    ComposeList(host, host.FirstTopLevel(), rect);
    // The clip is removed so later drawing on the back buffer is not limited to this rect.
    SelectClipRgn(back, nullptr);
    GdiFlush();
    host.NoteComposed(bounds);
    if (present)
        PresentRect(host, rect);
}

void PresentRect(DuiWindow& host, const DuiRect& rect) {
    if (host.PaintingSuspended() || !host.BackBuffer())
        return;
    // A layered window is shown through the host's Present. An ordinary window gets the rect
    // copied to its window DC.
    if (host.Layered()) {
        host.Present(rect);
        return;
    }
    const RECT b = PixelBounds(rect);
    BitBlt(host.WindowDc(), b.left, b.top, b.right - b.left, b.bottom - b.top, host.BackBuffer().Dc(), b.left,
           b.top, SRCCOPY);
}

namespace {

void SnapshotList(DuiWindow& host, DuiControl* first, bool sendEvents) {
    GpGraphics* surface = host.BackBuffer().Graphics();
    for (DuiControl* c = first; c; c = c->NextSibling()) {
        // Unlike ComposeList, there is no paint-rect test and no transition: each visible control
        // with an image is blended at its current alpha.
        if (!c->Visible() || !c->Image())
            continue;
        if (sendEvents)
            DuiDispatch(c, DuiEvtSnapshot, 0, 0);
        const int alpha = c->Disabled() ? DisabledAlpha(*c) : c->Alpha();
        // Finishes GDI+ drawing on the back buffer's surface before GDI blends onto the same
        // pixels.
        GdipFlush(surface, Gdiplus::FlushIntentionSync);
        BlendAtRect(host.BackBuffer().Dc(), *c->Image(), c->Rect(), alpha);
        if (c->FirstChild()) {
            SavedClip saved(host.BackBuffer().Dc());
            const RECT bounds = PixelBounds(c->Rect());
            IntersectClipRect(host.BackBuffer().Dc(), bounds.left, bounds.top, bounds.right, bounds.bottom);
            SnapshotList(host, c->FirstChild(), sendEvents);
        }
    }
}

} // namespace

// Unlike PaintRect, this does not check whether painting is suspended, restores no background and
// presents nothing.
void SnapshotPaint(DuiWindow& host, bool sendEvents) {
    if (!host.BackBuffer())
        return;
    HDC back = host.BackBuffer().Dc();
    SelectClipRgn(back, host.ClipRegion());
    SnapshotList(host, host.FirstTopLevel(), sendEvents);
    SelectClipRgn(back, nullptr);
    GdiFlush();
}
