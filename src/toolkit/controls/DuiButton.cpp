/*
 * Paints and drives the toolkit's push button. HandleMessage turns mouse, focus and toolkit events
 * into a state and calls Paint. Paint draws a face (a subclass's through DrawFace, otherwise the
 * standard one from PaletteOf), then the icon and the text inside a clip one pixel in, and last
 * the dashed focus marker. Property setters change nothing and do not repaint when the value is
 * unchanged. A text change also sends the Alt accelerator to the host window again, which
 * WM_CREATE does first.
 */
#include "toolkit/controls/DuiButton.h"

#include "toolkit/core/DuiWindow.h"
#include "util/CodePage.h"

#include <cmath>

namespace {

// The face of each look: a base fill, a vertical gradient in the window's
// background colour between two alphas, two border lines and a bottom line.
struct FacePalette {
    Argb baseFill;
    int gradientTopAlpha;
    int gradientBottomAlpha;
    Argb outerBorder;
    Argb innerBorder;
    Argb bottomLine;
};

constexpr Argb kBaseFill = MakeArgb(204, 236, 236, 236);

// Normal falls out of the switch to the final return, as would any value outside the enum. The two
// gradient alphas set the tint's direction: Hover runs from 21 at the top to 153 at the bottom,
// and Pressed runs the other way.
FacePalette PaletteOf(DuiButtonState state) {
    switch (state) {
    case DuiButtonState::Hover:
        return {
            kBaseFill, 21, 153, MakeArgb(70, 0, 0, 0), MakeArgb(51, 255, 255, 255), MakeArgb(30, 0, 0, 0)};
    case DuiButtonState::Pressed:
        return {
            kBaseFill, 153, 21, MakeArgb(70, 0, 0, 0), MakeArgb(51, 255, 255, 255), MakeArgb(10, 0, 0, 0)};
    case DuiButtonState::Focused:
        return {
            kBaseFill, 51, 153, MakeArgb(80, 0, 0, 0), MakeArgb(61, 255, 255, 255), MakeArgb(25, 0, 0, 0)};
    case DuiButtonState::Faint:
        return {MakeArgb(51, 255, 255, 255), 51, 51, MakeArgb(35, 0, 0, 0), MakeArgb(30, 255, 255, 255),
                MakeArgb(0, 0, 0, 0)};
    case DuiButtonState::Normal:
        break;
    }
    return {kBaseFill, 0, 102, MakeArgb(80, 0, 0, 0), MakeArgb(51, 255, 255, 255), MakeArgb(25, 0, 0, 0)};
}

} // namespace

DuiControl* DuiButton::Create(DuiOwner owner, const DuiRect& rect, std::string_view gbkText,
                              const DuiButtonOptions& options) {
    // No wrapping, near alignment, no trimming, and the "&" prefix shown as an underline; Paint
    // measures the text with this same format, so the measure matches the drawing.
    m_format.Create(Gdiplus::StringFormatFlagsNoWrap);
    m_format.Alignment(Gdiplus::StringAlignmentNear);
    m_format.Trimming(Gdiplus::StringTrimmingNone);
    m_format.HotkeyPrefix(Gdiplus::HotkeyPrefixShow);
    m_textColour = options.textColour;
    m_font = DuiFont(options.fontFace, options.fontSize, options.fontStyle);
    m_text = GbkToWide(gbkText);
    m_effect = options.textEffect;
    m_haloColour = options.haloColour;
    // An explicit rounded option wins; otherwise the host frame's style decides.
    m_rounded = options.rounded.value_or(HostFrameIsRounded(owner));
    m_state = DuiButtonState::Normal;
    DuiAttachParams params{.rect = rect, .kind = kDuiKindButton, .focusable = true, .transitionInterval = 60};
    params.visible = options.visible;
    return Attach(owner, params);
}

LRESULT DuiButton::HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) {
    // A subclass's PreHandle sees every message first, and any value but -1 skips all of the
    // button's own handling, painting included.
    if (const LRESULT pre = PreHandle(code, wParam, lParam); pre != -1)
        return pre;
    switch (code) {
    case WM_CREATE:
        RegisterAccelerator();
        break;
    case WM_DESTROY:
        m_format.Delete();
        m_font.Reset();
        break;
    case WM_PAINT:
        Paint();
        break;
    // Press and release repaint only on a focusable button; a button that is not focusable keeps
    // its look under clicks.
    case WM_LBUTTONDOWN:
        if (Focusable())
            Paint(DuiButtonState::Pressed);
        break;
    case WM_LBUTTONUP:
        if (Focusable())
            Paint(DuiButtonState::Hover);
        break;
    case DuiEvtFocusGained:
        Paint(DuiButtonState::Focused);
        break;
    // Enter and leave ask for a four-frame fade before painting. DuiEvtTransitionFinished sets the
    // count back to 0, so later press, release and focus-gained paints are immediate.
    case DuiEvtMouseEnter:
        TransitionFrames(4);
        Paint(DuiButtonState::Hover);
        break;
    case DuiEvtFocusLost:
    case DuiEvtMouseLeave:
        TransitionFrames(4);
        Paint(DuiButtonState::Normal);
        break;
    // On a snapshot, the button repaints only while it is attached as the plain button kind.
    case DuiEvtSnapshot:
        if (Kind() == kDuiKindButton)
            Paint();
        break;
    case DuiEvtTransitionFinished:
        TransitionFrames(0);
        break;
    default:
        break;
    }
    return -1;
}

void DuiButton::RegisterAccelerator() {
    // Before the button is attached there is no host window, so nothing is sent; the key comes
    // from the "&" marker in the text.
    if (IsAttached())
        SendMessageW(GetHostWindow(), DuiMsgAccelerator, ToWParam(this), LPARAM(AcceleratorKey(m_text)));
}

std::string DuiButton::Text() const {
    return WideToGbk(m_text);
}

void DuiButton::SetText(std::string_view gbkText) {
    SetTextWide(GbkToWide(gbkText));
}

void DuiButton::SetTextWide(std::wstring_view text) {
    // Equal text returns at once: the accelerator is not sent again and nothing repaints.
    if (text == m_text)
        return;
    m_text = std::wstring(text);
    RegisterAccelerator();
    Redraw();
}

std::wstring DuiButton::FontFace(std::optional<std::wstring_view> face) {
    // Repaints only when a face is given and the font reports a change. The current value is
    // returned either way, so a call with no argument is a plain read; FontStyle and FontSize work
    // the same way.
    if (face && m_font.SetFace(*face))
        AfterFontChange();
    return m_font.Face();
}

int DuiButton::FontStyle(std::optional<int> style) {
    if (style && m_font.SetStyle(*style))
        AfterFontChange();
    return m_font.Style();
}

float DuiButton::FontSize(std::optional<float> size) {
    if (size && m_font.SetSize(*size))
        AfterFontChange();
    return m_font.Size();
}

void DuiButton::SetFont(UniqueGpFont font) {
    m_font.Adopt(std::move(font));
    AfterFontChange();
}

void DuiButton::AfterFontChange() {
    Redraw();
}

void DuiButton::SetFormat(DuiStringFormat format) {
    m_format = std::move(format);
    Redraw();
}

void DuiButton::SetIcon(ImageBytes icon) {
    // The whole buffer is compared byte by byte, so identical bytes are neither copied nor
    // repainted. The bytes are decoded again on every paint, not here.
    if (std::equal(icon.begin(), icon.end(), m_icon.begin(), m_icon.end()))
        return;
    m_icon.assign(icon.begin(), icon.end());
    Redraw();
}

Argb DuiButton::DrawnTextColour() const {
    // Auto contrast changes only the RGB part: white over a dark background under the button's
    // rect, black otherwise. It keeps the alpha from the top byte of the text colour that was set.
    if (!m_autoContrast)
        return m_textColour;
    const Argb rgb = IsBackgroundDark(GetHostWindow(), Rect()) ? 0x00FFFFFFu : 0x00000000u;
    return WithAlpha(rgb, int(m_textColour >> 24));
}

void DuiButton::DrawStandardFace(GpGraphics* g, DuiButtonState state) {
    const FacePalette palette = PaletteOf(state);
    const ColourRef tint = Root()->BackgroundColour();
    // The face leaves out the last row for the bottom line. Example: on a 24-pixel button the face
    // covers rows 0 to 22; after the one-pixel inset its y is 1 and its height 21, so the line is
    // drawn at row 23.
    DuiRect face{0, 0, Rect().width, Rect().height - 1};
    {
        // The scoped clip covers only the fills: the rounded path trims the fill corners, and it
        // is gone before the borders are drawn, so they are not clipped.
        ScopedClip clip(g);
        if (m_rounded) {
            UniqueGpPath corners = RoundRectPath(face, 4);
            ClipToPath(g, corners.get());
        }
        FillRoundRect(g, face, 3, palette.baseFill);
        // The tint is the root window's background colour at the palette's two alphas, laid over
        // the base fill.
        FillGradient(g, face, ToArgb(tint, palette.gradientTopAlpha),
                     ToArgb(tint, palette.gradientBottomAlpha), DuiGradient::Vertical);
    }
    if (m_rounded) {
        DrawRoundRect(g, face, 3, palette.outerBorder);
        // The inner border sits one pixel inside the outer one on each side, and the bottom line
        // below uses this inset rect.
        face = AdjustRect(face, 1, 1, -2, -2);
        DrawRoundRect(g, face, 3, palette.innerBorder);
    } else {
        DrawBorder(g, face, BorderColour(palette.outerBorder));
        face = AdjustRect(face, 1, 1, -2, -2);
        DrawBorder(g, face, BorderColour(palette.innerBorder));
    }
    // Under the inner border, on the face's last row.
    DrawLine(g, palette.bottomLine, face.x, face.height + 2, face.width, face.height + 2);
}

void DuiButton::Paint(std::optional<DuiButtonState> state, bool clear) {
    // A given state is stored before the paint scope is checked, so State() reports it even when
    // nothing can be drawn now.
    if (state)
        m_state = *state;
    DuiPaintScope paint(*this, std::nullopt, clear);
    if (!paint)
        return;
    GpGraphics* g = paint.Surface();
    const DuiRect bounds = paint.Bounds();
    // A subclass's face replaces the standard one only when DrawFace returns true.
    if (!DrawFace(paint, m_state))
        DrawStandardFace(g, m_state);

    bool adjusted = false;
    {
        ScopedClip clip(g);
        // Icon and text are clipped one pixel inside the bounds.
        ClipToRect(g, AdjustRect(bounds, 1, 1, -2, -2));
        // The icon is decoded from the stored bytes on each paint; empty bytes give an empty
        // bitmap.
        UniqueGpBitmap icon = m_icon.empty() ? UniqueGpBitmap{} : LoadImageFromBytes(m_icon);
        // Measured as GDI+ lays the string out when drawing it (with its
        // padding): a tighter measure would cut the last character off.
        DuiRect measured;
        // Empty text, or a measure that fails, lays out as a text of zero size.
        if (m_text.empty() || !MeasureText(g, m_text, Font(), {}, Format(), measured))
            measured = {};
        ImageTextRects rects =
            LayoutImageText(float(ImageWidth(icon.get())), float(ImageHeight(icon.get())), m_layout, bounds,
                            measured.width, measured.height, m_offsetX, m_offsetY, m_gap);
        // Pressed moves both the image and the text one pixel right and down.
        if (m_state == DuiButtonState::Pressed) {
            rects.image = AdjustRect(rects.image, 1, 1, 0, 0);
            rects.text = AdjustRect(rects.text, 1, 1, 0, 0);
        }
        adjusted = AdjustLayout(paint, m_state, rects.text, rects.image);
        if (icon)
            DrawImageNaturalSize(g, icon.get(), rects.image, DuiImagePlace::Centred);
        if (!m_text.empty())
            DrawTextEffect(g, rects.text, m_text, Font(), DrawnTextColour(), Format(), m_effect,
                           m_haloColour ? std::optional<Argb>(m_haloColour) : std::nullopt);
    }
    // The dashed marker is drawn only on the button holding the root's keyboard focus marker, and
    // only when AdjustLayout did not return true.
    if (!adjusted && Root()->KeyboardFocusMarker() == this)
        DrawBorder(g, AdjustRect(bounds, 2, 2, -4, -5), DuiBorder::Dashed);
}
