// The edit box's look: background, border, the visible lines with the
// selection, the focus mark; and the caret in the host's back buffer.
#include "toolkit/controls/DuiEdit.h"
#include "toolkit/core/Composition.h"
#include "toolkit/core/DuiWindow.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Argb kSelectionColour = 0xFE3399FF;
constexpr Argb kSelectedTextColour = 0xFEFFFFFF;
constexpr Argb kCaretColour = 0xE6000000; // premultiplied it is the same: black

// A premultiplied colour over a premultiplied pixel.
std::uint32_t BlendOver(std::uint32_t source, std::uint32_t pixel) {
    const std::uint32_t keep = 255 - (source >> 24);
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t s = (source >> shift) & 255;
        const std::uint32_t d = (pixel >> shift) & 255;
        result |= std::min<std::uint32_t>(255, s + (d * keep + 127) / 255) << shift;
    }
    return result;
}

void DrawLineText(GpGraphics* g, std::wstring_view text, GpFont* font, const DuiRect& layout,
                  GpStringFormat* format, GpBrush* brush) {
    const Gdiplus::RectF box{layout.x, layout.y, layout.width, layout.height};
    GdipDrawString(g, text.data(), int(text.size()), font, &box, format, brush);
}

constexpr int kLineWidthStep = 256;
// How long the box waits after a frame before it draws the pages around it.
constexpr UINT kDrawAheadDelayMs = 15;
// The most lines it draws ahead at a time, a few milliseconds' work.
constexpr int kDrawAheadLines = 6;

} // namespace

void DuiEdit::Paint() {
    DuiPaintScope paint(*this);
    if (!paint || !paint.Context().image)
        return;
    DrawImage(*paint.Context().image, paint.Bounds());
}

void DuiEdit::DrawImage(DibSurface& image, const DuiRect& area) {
    GpGraphics* g = image.Graphics();
    ScopedClip clip(g);
    ClipToRect(g, area);
    if (!CopyFrame(image, area)) {
        const DuiRect client{0, 0, Rect().width, Rect().height};
        FillRect(g, client, m_backColour);
        DrawBorder(g, client, m_border);
    }
    // The lines are blended in with GDI, after what GDI+ has drawn so far.
    GdipFlush(g, Gdiplus::FlushIntentionSync);
    PaintLines(image, IntersectRects(area, m_textRect));
    GdiFlush();
    if (Root() && Root()->KeyboardFocusMarker() == this)
        DrawBorder(g, m_textRect, DuiBorder::Dashed);
}

bool DuiEdit::CopyFrame(DibSurface& image, const DuiRect& area) {
    // Only whole pixels: each one copied is then one GDI+ fills in the area.
    const RECT bounds = PixelBounds(area);
    if (float(bounds.left) != area.x || float(bounds.top) != area.y || float(bounds.right) != area.Right() ||
        float(bounds.bottom) != area.Bottom())
        return false;
    if (!m_frame || m_frame.Width() != image.Width() || m_frame.Height() != image.Height() ||
        m_frameColour != m_backColour || m_frameBorder != m_border) {
        if (!m_frame.Create(image.Width(), image.Height()))
            return false;
        const DuiRect client{0, 0, Rect().width, Rect().height};
        if (client.width == float(m_frame.Width()) && client.height == float(m_frame.Height()))
            FillClearedSurface(m_frame, m_backColour);
        else
            FillRect(m_frame.Graphics(), client, m_backColour);
        DrawBorder(m_frame.Graphics(), client, m_border);
        GdipFlush(m_frame.Graphics(), Gdiplus::FlushIntentionSync);
        m_frameColour = m_backColour;
        m_frameBorder = m_border;
    }
    GdipFlush(image.Graphics(), Gdiplus::FlushIntentionSync);
    GdiFlush();
    BitBlt(image.Dc(), bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
           m_frame.Dc(), bounds.left, bounds.top, SRCCOPY);
    return true;
}

void DuiEdit::PaintLines(DibSurface& image, const DuiRect& clip) {
    if (clip.width <= 0 || clip.height <= 0)
        return;
    const EditTextModel& model = m_text.Model();
    const float left = std::floor(m_textRect.x);
    for (int line = model.LineAtHeight(clip.y - m_textRect.y - m_verticalOffset); line <= model.LineCount();
         ++line) {
        const float top = m_textRect.y + float(model.Line(line).y) + m_verticalOffset;
        if (top >= clip.Bottom())
            break;
        if (const DibSurface* pixels = LinePixels(line))
            pixels->BlendOnto(image.Dc(), left, std::floor(top), clip);
    }
    // A timer's message comes only when no other waits: a key pressed
    // meanwhile is handled first, and a box being scrolled without a pause
    // draws nothing ahead.
    if (m_multiLine && !m_drawAheadPosted && IsAttached()) {
        m_drawAheadPosted = true;
        SetTimer(GetHostWindow(), DrawAheadTimer(), kDrawAheadDelayMs, &DuiEdit::DrawAheadTimerProc);
    }
}

UINT_PTR DuiEdit::DrawAheadTimer() const {
    // The control's own timer (the caret's) is named by its address; this
    // one by the next byte, which no other control can have.
    return reinterpret_cast<UINT_PTR>(this) + 1;
}

void CALLBACK DuiEdit::DrawAheadTimerProc(HWND window, UINT, UINT_PTR id, DWORD) noexcept {
    KillTimer(window, id);
    auto* edit = reinterpret_cast<DuiEdit*>(id - 1);
    const DuiWindow* host = DuiWindow::FromWindow(window);
    // The box kills its timer when it goes; checked all the same.
    if (host && host->IsLive(edit))
        edit->DrawAhead();
}

const DibSurface* DuiEdit::LinePixels(int line) {
    const EditTextModel& model = m_text.Model();
    const EditPosition first = std::min(m_anchor, m_caret);
    const EditPosition last = std::max(m_anchor, m_caret);
    const float left = std::floor(m_textRect.x);
    // Lines that do not wrap look the same in a wider surface (what lies
    // beyond the box is clipped away), so their surfaces come in steps of
    // width: a box being resized keeps the lines it drew.
    int width = int(std::ceil(m_textRect.Right() - left));
    if (!Wraps())
        width = (width + kLineWidthStep - 1) / kLineWidthStep * kLineWidthStep;
    // Where the line is, or would be at the view's offset: a page away it
    // lies within its pixels as it will when it is scrolled to.
    const float top = m_textRect.y + float(model.Line(line).y) + m_verticalOffset;
    DuiEditLineCache::Key key{.text = m_text.DisplayWide(line)};
    const bool selected = first != last && line >= first.line && line <= last.line;
    key.selectedFrom = selected && line == first.line ? first.column : 0;
    key.selectedTo = !selected ? 0 : line == last.line ? last.column : int(key.text.size());
    // The line's pixels start at a whole pixel; where the text lies
    // within that pixel is part of what they depend on.
    const float pixelTop = std::floor(top);
    const DuiRect layout = m_text.LayoutRect(m_textRect.x + m_horizontalOffset - left, top - pixelTop);
    key.width = width;
    key.height = int(std::ceil(top - pixelTop + model.Line(line).height));
    key.subpixelX = int(std::lround(layout.x * 64));
    key.subpixelY = int(std::lround(layout.y * 64));
    if (const DibSurface* pixels = m_lineCache.Find(key))
        return pixels;
    const int from = key.selectedFrom;
    const int to = key.selectedTo;
    const std::wstring text = key.text;
    DibSurface* fresh = m_lineCache.Add(std::move(key));
    if (!fresh)
        return nullptr; // out of memory: the line stays blank rather than the box failing
    DrawLine(fresh->Graphics(), line, layout, text, from, to);
    GdipFlush(fresh->Graphics(), Gdiplus::FlushIntentionSync);
    ++m_linesDrawn;
    return fresh;
}

void DuiEdit::DrawAhead() {
    m_drawAheadPosted = false;
    const EditTextModel& model = m_text.Model();
    if (!m_multiLine || m_textRect.height <= 0 || model.LineCount() < 2)
        return;
    // The page below the view and the page above it, the way a seller reads:
    // drawn now, after the frame is on the screen, Page Down and Page Up
    // only copy them.
    const int firstShown = model.LineAtHeight(-m_verticalOffset);
    const int lastShown = model.LineAtHeight(m_textRect.height - m_verticalOffset - 1);
    const int page = std::max(1, lastShown - firstShown + 1);
    // Never so many that the lines in view make room for them.
    const int room = int(m_lineCache.Capacity()) - page;
    const int below = std::min(page, room);
    const int above = std::min(page, room - below);
    // A few lines at a time: a key pressed meanwhile waits for no more than
    // those.
    const int lines = model.LineCount();
    const int drawnBefore = m_linesDrawn;
    const auto draw = [&](int line) {
        if (m_linesDrawn - drawnBefore >= kDrawAheadLines)
            return false;
        LinePixels(line);
        return true;
    };
    bool done = true;
    for (int line = lastShown + 1; done && line <= std::min(lines, lastShown + below); ++line)
        done = draw(line);
    for (int line = firstShown - 1; done && line >= std::max(1, firstShown - above); --line)
        done = draw(line);
    if (!done && IsAttached()) {
        m_drawAheadPosted = true;
        SetTimer(GetHostWindow(), DrawAheadTimer(), kDrawAheadDelayMs, &DuiEdit::DrawAheadTimerProc);
    }
}

void DuiEdit::DrawLine(GpGraphics* g, int line, const DuiRect& layout, const std::wstring& text, int selectedFrom,
                       int selectedTo) {
    // A line selected from end to end is drawn once, in white.
    if (selectedFrom > 0 || selectedTo < int(text.size()) || text.empty())
        DrawLineText(g, text.empty() ? L" " : text, Font(), layout, m_format.Handle(), m_textBrush.get());
    if (selectedTo > selectedFrom)
        PaintSelection(g, line, layout, text, selectedFrom, selectedTo - selectedFrom);
}

void DuiEdit::PaintSelection(GpGraphics* g, int line, const DuiRect& layout, const std::wstring& text,
                             int from, int count) {
    UniqueGpRegion region;
    if (GdipCreateRegion(region.put()) != Gdiplus::Ok || GdipSetEmpty(region.get()) != Gdiplus::Ok)
        return;
    UniqueGpPen outline = MakePen(kSelectionColour);
    for (const DuiRect& range : m_text.RangeRects(line, from, count)) {
        const DuiRect r = AdjustRect(range, layout.x, layout.y, 0, 0);
        FillRect(g, r, kSelectionColour);
        GdipDrawRectangle(g, outline.get(), r.x, r.y, r.width, r.height);
        const Gdiplus::RectF box{r.x, r.y, r.width, r.height};
        GdipCombineRegionRect(region.get(), &box, Gdiplus::CombineModeUnion);
    }
    // The selected characters again in white, only inside the selection (a
    // whole line lies inside it anyway, and clipping is slow).
    ScopedClip clip(g);
    if (from > 0 || from + count < int(text.size()))
        GdipSetClipRegion(g, region.get(), Gdiplus::CombineModeIntersect);
    UniqueGpBrush white = MakeSolidBrush(kSelectedTextColour);
    DrawLineText(g, text, Font(), layout, m_format.Handle(), white.get());
}

void DuiEdit::UpdateCaretRect() {
    const EditLine& line = m_text.Model().Line(m_caret.line);
    const DuiRect box = m_text.CaretBox(m_caret.line, m_caret.column);
    m_caretRect = {m_textRect.x + m_horizontalOffset + box.x,
                   m_textRect.y + m_verticalOffset + float(line.y) + box.y, 1, m_text.LineHeight()};
}

bool DuiEdit::CaretInView() const {
    constexpr float kSlack = 0.5f;
    const DuiRect& c = m_caretRect;
    const DuiRect& t = m_textRect;
    return c.height > 0 && c.x >= t.x - kSlack && c.x < t.Right() && c.y >= t.y - kSlack &&
           c.Bottom() <= t.Bottom() + kSlack;
}

void DuiEdit::ShowCaret(bool present) {
    if (m_caretShown || !HasFocus() || !Visible() || !CaretInView() || Root()->PaintingSuspended())
        return;
    DibSurface& buffer = Root()->BackBuffer();
    const int x = int(std::floor(Rect().x + m_caretRect.x));
    const int top = std::max(0, int(std::floor(Rect().y + m_caretRect.y)));
    const int bottom = std::min(buffer.Height(), top + int(m_caretRect.height));
    if (!buffer || x < 0 || x >= buffer.Width() || bottom <= top)
        return;
    GdiFlush(); // the pixels composition put there
    m_caretSaved.clear();
    m_caretDrawn.clear();
    for (int y = top; y < bottom; ++y) {
        std::uint32_t& pixel = buffer.Row(y)[x];
        m_caretSaved.push_back(pixel);
        pixel = BlendOver(kCaretColour, pixel);
        m_caretDrawn.push_back(pixel);
    }
    m_caretPixels = {x, top, x + 1, bottom};
    m_caretShown = true;
    if (m_systemCaret)
        SetCaretPos(x, top);
    if (present)
        PresentRect(*Root(), CaretColumn());
}

void DuiEdit::HideCaret(bool present) {
    if (!m_caretShown)
        return;
    m_caretShown = false;
    if (!IsAttached())
        return;
    DibSurface& buffer = Root()->BackBuffer();
    const RECT& p = m_caretPixels;
    if (!buffer || p.right > buffer.Width() || p.bottom > buffer.Height())
        return;
    GdiFlush();
    // A pixel the host has composed anew since is no longer the caret's.
    for (int y = p.top; y < p.bottom; ++y) {
        std::uint32_t& pixel = buffer.Row(y)[p.left];
        const std::size_t k = std::size_t(y - p.top);
        if (pixel == m_caretDrawn[k])
            pixel = m_caretSaved[k];
    }
    if (present)
        PresentRect(*Root(), CaretColumn());
}

DuiRect DuiEdit::CaretColumn() const {
    const RECT& p = m_caretPixels;
    return {float(p.left), float(p.top), float(p.right - p.left), float(p.bottom - p.top)};
}

void DuiEdit::Refresh(std::optional<DuiRect> damaged) {
    // Painted, composed and put on the screen here rather than through the
    // host's queue, so that the caret is drawn before the one present:
    // presenting costs as much as everything else together on some systems.
    const bool direct = IsAttached() && Visible() && RedrawEnabled() && !Root()->PaintingSuspended() &&
                        TransitionFrames() == 0 && Image() && *Image();
    if (!direct) {
        HideCaret(true);
        Redraw();
        if (HasFocus()) {
            ShowCaret(true);
            StartTimer(kDuiEditBlinkMs);
        }
        return;
    }
    const bool hadCaret = m_caretShown;
    const DuiRect oldCaret = CaretColumn();
    HideCaret(false);
    const DuiRect client{0, 0, Rect().width, Rect().height};
    const DuiRect area = damaged ? IntersectRects(*damaged, client) : client;
    if (area.width > 0 && area.height > 0) {
        DuiPaintScope paint(*this, area, false);
        if (!paint)
            return;
        Image()->Clear(area);
        DrawImage(*Image(), area);
    }
    DuiRect onHost = AdjustRect(area, Rect().x, Rect().y, 0, 0);
    PaintRect(*Root(), onHost, false);
    if (HasFocus()) {
        ShowCaret(false);
        StartTimer(kDuiEditBlinkMs); // a full interval before the next blink
    }
    if (hadCaret)
        onHost = UnionRects(onHost, oldCaret);
    if (m_caretShown)
        onHost = UnionRects(onHost, CaretColumn());
    PresentRect(*Root(), onHost);
}

std::optional<DuiRect> DuiEdit::LineBand(int line) const {
    const EditLine& l = m_text.Model().Line(line);
    const DuiRect band{0, m_textRect.y + float(l.y) + m_verticalOffset, Rect().width, l.height};
    const DuiRect visible = IntersectRects(band, m_textRect);
    if (visible.height <= 0)
        return std::nullopt;
    return DuiRect{0, visible.y, Rect().width, visible.height};
}
