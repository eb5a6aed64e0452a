/*
 * Keeps a label's text in two forms: as set, and with each CR-LF pair folded to LF for drawing.
 * The same holds its font, format and colours. Measure reruns after creation, resize, text, font,
 * format-flag and wrap changes, so TextWidth and TextHeight always match what Paint draws; Paint
 * uses the measured height to place one-line text vertically. Subclasses hook in through
 * PreHandle, AfterCreate and BeforeText. A transition given to SetText is handed to the host at
 * each paint until the host reports it finished.
 */
#include "toolkit/controls/DuiLabel.h"

#include "toolkit/core/DuiWindow.h"
#include "util/CodePage.h"

#include <cmath>

namespace {

// A label draws one line unless it wraps; a wrapping label measures and draws
// the trailing spaces and never falls back to another font for missing glyphs.
constexpr int kOneLineFlags = Gdiplus::StringFormatFlagsNoWrap;
// With the line limit flag only whole rows are laid out, which Paint takes into account by giving
// wrapped text extra height below its area.
constexpr int kWrappingFlags = Gdiplus::StringFormatFlagsNoFontFallback |
                               Gdiplus::StringFormatFlagsMeasureTrailingSpaces |
                               Gdiplus::StringFormatFlagsNoClip | Gdiplus::StringFormatFlagsLineLimit;

std::wstring WithoutCarriageReturns(std::wstring_view text) {
    std::wstring drawn;
    drawn.reserve(text.size());
    // Drops each CR that is directly followed by LF; a lone CR, or one at the very end, is kept.
    // For example, "a\r\nb\r" becomes "a\nb\r".
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n'))
            drawn += text[i];
    return drawn;
}

} // namespace

DuiControl* DuiLabel::Create(DuiOwner owner, const DuiRect& rect, std::string_view gbkText,
                             const DuiLabelOptions& options) {
    m_text = GbkToWide(gbkText);
    m_drawn = WithoutCarriageReturns(m_text);
    m_textColour = options.textColour;
    m_gradientMode = options.gradientMode;
    m_gradient1 = options.gradientColour1;
    m_gradient2 = options.gradientColour2;
    m_wordWrap = options.wordWrap;
    m_autoContrast = options.autoContrast;
    m_font = DuiFont(options.fontFace, options.fontSize, options.fontStyle);
    MakeFormat(options.wordWrap, options.alignment, options.trimming);
    m_effect = options.textEffect;
    m_effectColour = options.effectColour;
    m_background = options.backgroundColour;
    // The options carry no vertical alignment, so each new label starts centred.
    m_verticalAlign = DuiVerticalAlign::Centre;
    m_pendingTransition.reset();
    DuiAttachParams params{.rect = rect, .kind = kDuiKindLabel, .focusable = options.focusable};
    params.visible = options.visible;
    return Attach(owner, params);
}

void DuiLabel::MakeFormat(bool wordWrap, Gdiplus::StringAlignment alignment,
                          Gdiplus::StringTrimming trimming) {
    // Wrapping picks one of two fixed flag sets; WordWrap later switches between the same two.
    m_format.Create(wordWrap ? kWrappingFlags : kOneLineFlags);
    m_format.Alignment(alignment);
    m_format.Trimming(trimming);
    m_format.HotkeyPrefix(Gdiplus::HotkeyPrefixNone);
}

LRESULT DuiLabel::HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) {
    // A subclass can take a message entirely by returning anything but -1; then the label does
    // nothing with it.
    if (const LRESULT pre = PreHandle(code, wParam, lParam); pre != -1)
        return pre;
    switch (code) {
    case WM_CREATE:
        Measure();
        AfterCreate();
        break;
    case WM_DESTROY:
        m_text.clear();
        m_drawn.clear();
        m_effectColour = 0;
        m_font.Reset();
        m_format.Delete();
        m_pendingTransition.reset();
        break;
    case WM_PAINT:
        Paint();
        break;
    case DuiEvtFocusGained:
    case DuiEvtFocusLost:
        // Only a focusable label redraws, since the dashed focus marker is the only part of the
        // look that depends on focus.
        if (Focusable())
            Redraw();
        break;
    case DuiEvtResized:
        Measure();
        break;
    case DuiEvtSnapshot:
        if (m_autoContrast)
            Redraw(); // what lies behind may have changed
        break;
    case DuiEvtTransitionFinished:
        m_pendingTransition.reset();
        // The finished transition is dropped, and its frame count is set back to 0 so later
        // repaints do not animate.
        TransitionFrames(0);
        break;
    default:
        break;
    }
    return -1;
}

std::string DuiLabel::Text() const {
    return WideToGbk(m_text);
}

void DuiLabel::SetText(std::string_view gbkText, std::optional<DuiTextTransition> transition) {
    SetTextWide(GbkToWide(gbkText), transition);
}

void DuiLabel::SetTextWide(std::wstring_view text, std::optional<DuiTextTransition> transition) {
    // The same text without a transition is ignored; with one it still remeasures and redraws, so
    // the animation plays.
    if (text == m_text && !transition)
        return;
    m_text = std::wstring(text);
    m_drawn = WithoutCarriageReturns(m_text);
    if (transition) {
        m_pendingTransition = transition;
        // The kind is handed over now; the frames and interval are handed over at the next paint.
        TransitionKind(transition->kind);
    }
    Measure();
    Redraw();
}

void DuiLabel::SetGradientMode(std::optional<DuiGradient> mode) {
    if (mode == m_gradientMode)
        return;
    m_gradientMode = mode;
    Redraw();
}

std::wstring DuiLabel::FontFace(std::optional<std::wstring_view> face) {
    // Measuring and repainting happen only when the font reports that the face really changed; the
    // same holds for style and size below.
    if (face && m_font.SetFace(*face))
        AfterFontChange();
    return m_font.Face();
}

int DuiLabel::FontStyle(std::optional<int> style) {
    if (style && m_font.SetStyle(*style))
        AfterFontChange();
    return m_font.Style();
}

float DuiLabel::FontSize(std::optional<float> size) {
    if (size && m_font.SetSize(*size))
        AfterFontChange();
    return m_font.Size();
}

void DuiLabel::SetFont(UniqueGpFont font) {
    m_font.Adopt(std::move(font));
    AfterFontChange();
}

void DuiLabel::AfterFontChange() {
    Measure();
    Redraw();
}

Gdiplus::StringTrimming DuiLabel::Trimming(std::optional<Gdiplus::StringTrimming> value) {
    // Trimming and alignment only repaint, because Measure does not depend on them here;
    // FormatFlags and WordWrap also remeasure.
    if (value && *value != m_format.Trimming()) {
        m_format.Trimming(*value);
        Redraw();
    }
    return m_format.Trimming();
}

int DuiLabel::FormatFlags(std::optional<int> value) {
    if (value && *value != m_format.Flags()) {
        m_format.Flags(*value);
        Measure();
        Redraw();
    }
    return m_format.Flags();
}

Gdiplus::StringAlignment DuiLabel::Alignment(std::optional<Gdiplus::StringAlignment> value) {
    if (value && *value != m_format.Alignment()) {
        m_format.Alignment(*value);
        Redraw();
    }
    return m_format.Alignment();
}

bool DuiLabel::WordWrap(std::optional<bool> value) {
    if (value && *value != m_wordWrap) {
        m_wordWrap = *value;
        // Switching wrap replaces the format's flags with one of the two presets, so flags set
        // earlier through FormatFlags are lost.
        m_format.Flags(m_wordWrap ? kWrappingFlags : kOneLineFlags);
        Measure();
        Redraw();
    }
    return m_wordWrap;
}

void DuiLabel::Measure() {
    GpGraphics* surface = Surface();
    // Wrapped text is measured in the width it is drawn in (the text area,
    // two pixels inside each side), with no limit on its height.
    const DuiRect layout = m_wordWrap ? DuiRect{0, 0, std::fmax(Rect().width - 4, 1.f), 0} : DuiRect{};
    DuiRect measured;
    // A label 100 wide wraps in 96. The width never drops below 1. No surface, no text or a failed
    // measurement all give a size of 0 by 0.
    if (!surface || m_drawn.empty() || !MeasureText(surface, m_drawn, Font(), layout, Format(), measured)) {
        m_textWidth = m_textHeight = 0;
        return;
    }
    m_textWidth = int(std::lround(measured.width));
    m_textHeight = int(std::lround(measured.height));
}

Argb DuiLabel::DrawnColour() const {
    if (!m_autoContrast)
        return m_textColour;
    const bool dark = IsBackgroundDark(GetHostWindow(), Rect());
    // Only the colour follows the background; the alpha byte of the text colour is kept, so
    // 0xD2000000 over a dark background is drawn with alpha 0xD2 in white.
    return WithAlpha(dark ? 0xFFFFFFFFu : 0xFF000000u, int(m_textColour >> 24));
}

void DuiLabel::Paint() {
    // The pending transition is handed to the host on every paint until DuiEvtTransitionFinished
    // clears it.
    if (m_pendingTransition)
        TransitionFrames(m_pendingTransition->frames, m_pendingTransition->interval);
    DuiPaintScope paint(*this);
    if (!paint)
        return;
    GpGraphics* g = paint.Surface();
    const DuiRect client = paint.Bounds();
    if (m_background)
        FillRect(g, client, m_background);
    if (m_gradientMode && (m_gradient1 || m_gradient2))
        FillGradient(g, client, m_gradient1, m_gradient2, *m_gradientMode);
    if (!m_text.empty()) {
        // Text keeps 2 pixels off each side, and the clip keeps it inside that area.
        const DuiRect area = AdjustRect(client, 2, 2, -4, -4);
        ScopedClip clip(g);
        ClipToRect(g, area);
        DuiRect textRect = area;
        if (m_wordWrap) {
            float fontHeight = 0;
            GdipGetFontHeight(Font(), g, &fontHeight);
            // Wrapped text gets one font height plus 3 more than the area, so that a last row only
            // partly in view is still laid out despite the line limit flag; the clip then cuts it
            // at the area's edge.
            textRect.height = area.height + fontHeight + 3;
        } else {
            // One-line text is placed by its measured height. In an area 20 high with text 15
            // high, Centre puts it 2.5 below the area's top; Top and Bottom keep 2 pixels off
            // their edge.
            textRect.height = float(m_textHeight);
            if (m_verticalAlign == DuiVerticalAlign::Top)
                textRect.y = area.y + 2;
            else if (m_verticalAlign == DuiVerticalAlign::Bottom)
                textRect.y = area.y + area.height - float(m_textHeight) - 2;
            else
                textRect.y = area.y + (area.height - float(m_textHeight)) / 2;
        }
        BeforeText(paint, textRect);
        DrawTextEffect(g, textRect, m_drawn, Font(), DrawnColour(), Format(), m_effect,
                       m_effectColour ? std::optional<Argb>(m_effectColour) : std::nullopt);
    }
    // The dashed border marks the label that holds the keyboard focus marker.
    if (Root() && Root()->KeyboardFocusMarker() == this)
        DrawBorder(g, client, DuiBorder::Dashed);
}
