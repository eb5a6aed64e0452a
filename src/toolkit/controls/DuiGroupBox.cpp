/*
 * Builds and paints a frame whose caption sits in its top border. Create copies the options and
 * makes a one-line format that trims with an ellipsis. Measure reduces the caption to a
 * whole-pixel width and height, and runs on creation, on resize and on every caption change. Paint
 * derives both the frame rect and the caption rect from those two numbers, then cuts the caption
 * rect out of the border before drawing the border.
 */
#include "toolkit/controls/DuiGroupBox.h"

#include "toolkit/core/DuiWindow.h"
#include "util/CodePage.h"

#include <cmath>

namespace {

// One diameter serves both the rounded fill path and the rounded border, so the fill and the line
// follow the same curve.
constexpr float kCornerDiameter = 6;

} // namespace

DuiControl* DuiGroupBox::Create(DuiOwner owner, const DuiRect& rect, std::string_view gbkCaption,
                                const DuiGroupBoxOptions& options) {
    m_caption = GbkToWide(gbkCaption);
    m_align = options.captionAlign;
    m_font = DuiFont(options.fontFace, options.fontSize, options.fontStyle);
    m_captionColour = options.captionColour;
    m_format.Create(Gdiplus::StringFormatFlagsNoWrap);
    m_format.Trimming(Gdiplus::StringTrimmingEllipsisCharacter);
    m_format.HotkeyPrefix(Gdiplus::HotkeyPrefixNone);
    m_effect = options.textEffect;
    m_effectColour = options.effectColour;
    m_background = options.backgroundColour;
    m_border = options.border;
    // An explicit rounded option wins; without one, the host frame's style decides.
    m_rounded = options.rounded.value_or(HostFrameIsRounded(owner));
    DuiAttachParams params{.rect = rect, .kind = kDuiKindGroupBox};
    params.visible = options.visible;
    return Attach(owner, params);
}

LRESULT DuiGroupBox::HandleMessage(UINT code, WPARAM, LPARAM) {
    switch (code) {
    case WM_CREATE:
    case DuiEvtResized:
        Measure();
        break;
    case WM_DESTROY:
        m_font.Reset();
        m_format.Delete();
        break;
    case WM_PAINT:
        Paint();
        break;
    default:
        break;
    }
    return -1;
}

std::string DuiGroupBox::Caption() const {
    return WideToGbk(m_caption);
}

void DuiGroupBox::SetCaption(std::string_view gbkCaption) {
    SetCaptionWide(GbkToWide(gbkCaption));
}

void DuiGroupBox::SetCaptionWide(std::wstring_view caption) {
    // An unchanged caption is neither measured nor repainted again.
    if (caption == m_caption)
        return;
    m_caption = std::wstring(caption);
    Measure();
    Redraw();
}

void DuiGroupBox::Measure() {
    GpGraphics* surface = Surface();
    float fontHeight = 0;
    // With no surface the font height stays 0 and the caption measures as empty, giving a width
    // and height of 0.
    if (surface)
        GdipGetFontHeight(m_font.Get(), surface, &fontHeight);
    DuiRect measured;
    if (!surface || m_caption.empty() ||
        !MeasureText(surface, m_caption, m_font.Get(), {}, m_format.Handle(), measured))
        measured = {};
    m_captionWidth = int(std::lround(measured.width));
    // The caption is never shorter than the font. A measured height of 0 with a font height of
    // 14.6 still gives 15, so an empty caption keeps the same frame top.
    m_captionHeight = int(std::lround(std::fmax(measured.height, fontHeight)));
}

DuiRect DuiGroupBox::FrameRect() const {
    // A caption 15 high gives half = 7, so the frame's top is at y 8 and its height is the box's
    // minus 9; the border line runs through the caption's middle, one pixel inside each side.
    const int half = m_captionHeight / 2;
    return {1, float(half + 1), Rect().width - 2, Rect().height - float(half + 2)};
}

DuiRect DuiGroupBox::CaptionRect() const {
    const DuiRect frame = FrameRect();
    // Left captions start at 8. With a frame 200 wide and a caption 50 wide, Centre gives
    // trunc((200 - 14 - 50) / 2 + 8) = 76 and Right gives 200 - 8 - 50 = 142.
    float x = 8;
    if (m_align == DuiCaptionAlign::Centre)
        x = std::trunc((frame.width - 14 - float(m_captionWidth)) / 2 + 8);
    else if (m_align == DuiCaptionAlign::Right)
        x = frame.width - 8 - float(m_captionWidth);
    return {x, 2, float(m_captionWidth - 1), float(m_captionHeight)};
}

void DuiGroupBox::Paint() {
    DuiPaintScope paint(*this);
    if (!paint)
        return;
    GpGraphics* g = paint.Surface();
    const DuiRect frame = FrameRect();
    const DuiRect caption = CaptionRect();
    UniqueGpPath path = m_rounded ? RoundRectPath(frame, kCornerDiameter) : UniqueGpPath{};
    if (m_background) {
        if (path) {
            UniqueGpBrush brush = MakeSolidBrush(m_background);
            GdipFillPath(g, brush.get(), path.get());
        } else {
            FillRect(g, frame, m_background);
        }
    }
    {
        // The line stops where the caption stands.
        ScopedClip clip(g);
        // A zero-width caption clips nothing, which leaves the frame unbroken.
        if (m_captionWidth > 0)
            ClipToRect(g, caption, Gdiplus::CombineModeExclude);
        // The clip is undone at the end of this block, so the caption text below is not cut out of
        // its own rect.
        if (m_rounded)
            DrawRoundBorder(g, frame, kCornerDiameter, m_border);
        else
            DrawBorder(g, frame, m_border);
    }
    // The caption is drawn 5 wider than its rect. An effect colour of 0 passes no colour to the
    // text effect.
    if (!m_caption.empty())
        DrawTextEffect(g, AdjustRect(caption, 0, 0, 5, 0), m_caption, m_font.Get(), m_captionColour,
                       m_format.Handle(), m_effect,
                       m_effectColour ? std::optional<Argb>(m_effectColour) : std::nullopt);
}
