/*
 * Four demonstration controls painted with GDI+ inside a host window: a button with three face
 * states and a focus marker, a left-aligned glowing label, a translucent rounded panel, and a tile
 * that steps through four colours with a transition. Each control answers WM_PAINT by painting
 * through a DuiPaintScope and returns early when the scope tests false. The button and the tile
 * set transition frame counts when they change, and clear them on DuiEvtTransitionFinished. The
 * shared format helper centres single-line text and optionally turns '&' into an underline.
 */
#include "DemoControls.h"

#include "toolkit/core/DrawHelpers.h"
#include "toolkit/core/DuiWindow.h"
#include "toolkit/core/TextHelpers.h"
#include "toolkit/core/ToolkitStartup.h"

namespace {

UniqueGpStringFormat CentredFormat(bool hotkeyPrefix) {
    UniqueGpStringFormat format;
    GdipCreateStringFormat(Gdiplus::StringFormatFlagsNoWrap, 0, format.put());
    GdipSetStringFormatAlign(format.get(), Gdiplus::StringAlignmentCenter);
    GdipSetStringFormatLineAlign(format.get(), Gdiplus::StringAlignmentCenter);
    // With HotkeyPrefixShow the '&' is hidden and the character after it is underlined; with
    // HotkeyPrefixNone an '&' is drawn as it stands.
    GdipSetStringFormatHotkeyPrefix(format.get(),
                                    hotkeyPrefix ? Gdiplus::HotkeyPrefixShow : Gdiplus::HotkeyPrefixNone);
    return format;
}

} // namespace

DuiControl* DemoButton::Create(DuiOwner owner, const DuiRect& rect, std::wstring text) {
    m_text = std::move(text);
    return Attach(owner, DuiAttachParams(rect, kDuiKindButton, true, 60));
}

LRESULT DemoButton::HandleMessage(UINT code, WPARAM, LPARAM) {
    switch (code) {
    case WM_CREATE:
        // Registers the accelerator with the host: the character after the first '&', masked to
        // its low byte, so "&OK" sends 'O'.
        if (auto amp = m_text.find(L'&'); amp != std::wstring::npos && amp + 1 < m_text.size())
            SendMessageW(GetHostWindow(), DuiMsgAccelerator, ToWParam(this), LPARAM(m_text[amp + 1] & 255));
        break;
    case WM_PAINT:
    // Repaints in the current state, so the dashed focus marker appears or goes.
    case DuiEvtFocusGained:
        Paint(m_state);
        break;
    // States are 0 at rest, 1 under the mouse or after release, and 2 while pressed; they index
    // kFaceAlpha in Paint.
    case WM_LBUTTONDOWN:
        Paint(2);
        break;
    case WM_LBUTTONUP:
        Paint(1);
        break;
    case DuiEvtMouseEnter:
        // Entering and leaving fade over 4 frames; a press or release repaints without passing a
        // count.
        Paint(1, 4);
        break;
    case DuiEvtMouseLeave:
    case DuiEvtFocusLost:
        Paint(0, 4);
        break;
    case DuiEvtTransitionFinished:
        // Clears the frame count that the last fading Paint set.
        TransitionFrames(0);
        break;
    default:
        break;
    }
    return -1;
}

void DemoButton::Paint(int state, int frames) {
    m_state = state;
    TransitionFrames(frames);
    DuiPaintScope paint(*this);
    if (!paint)
        return;
    GpGraphics* g = paint.Surface();
    const DuiRect face{0, 0, Rect().width, Rect().height};
    static constexpr int kFaceAlpha[3] = {150, 215, 110};
    const ColourRef tint = paint.Context().root->BackgroundColour();
    FillRoundRect(g, face, 6, ToArgb(MakeColourRef(255, 255, 255), kFaceAlpha[state]));
    // The lower part is tinted with the root's background colour, from transparent to alpha 120
    // under the mouse or 60 otherwise.
    FillGradient(g, AdjustRect(face, 1, face.height / 2, -2, -face.height / 2), ToArgb(tint, 0),
                 ToArgb(tint, state == 1 ? 120 : 60));
    DrawRoundRect(g, face, 6, MakeArgb(90, 0, 0, 0));
    UniqueGpStringFormat format = CentredFormat(true);
    // Pressed text moves one pixel right and down.
    const float shift = state == 2 ? 1.f : 0.f;
    DrawTextEffect(g, AdjustRect(face, shift, shift, 0, 0), m_text, DefaultFont(), MakeArgb(220, 20, 20, 20),
                   format.get(), DuiTextEffect::Halo, MakeArgb(120, 255, 255, 255));
    if (paint.Context().root->KeyboardFocusMarker() == this)
        DrawBorder(g, AdjustRect(face, 3, 3, -6, -6), DuiBorder::Dashed);
}

DuiControl* DemoLabel::Create(DuiOwner owner, const DuiRect& rect, std::wstring text, Argb colour) {
    m_text = std::move(text);
    m_colour = colour;
    return Attach(owner, DuiAttachParams(rect, kDuiKindLabel, false));
}

void DemoLabel::SetText(std::wstring text) {
    // Equal text skips the redraw.
    if (text == m_text)
        return;
    m_text = std::move(text);
    Redraw();
}

LRESULT DemoLabel::HandleMessage(UINT code, WPARAM, LPARAM) {
    if (code == WM_PAINT)
        Paint();
    return -1;
}

void DemoLabel::Paint() {
    DuiPaintScope paint(*this);
    if (!paint)
        return;
    UniqueGpStringFormat format = CentredFormat(false);
    // Left-aligned but still vertically centred on one line.
    GdipSetStringFormatAlign(format.get(), Gdiplus::StringAlignmentNear);
    // No halo colour is passed, so DefaultHaloColour derives one from m_colour.
    DrawTextEffect(paint.Surface(), {0, 0, Rect().width, Rect().height}, m_text, DefaultFont(), m_colour,
                   format.get(), DuiTextEffect::Glow);
}

DuiControl* DemoPanel::Create(DuiOwner owner, const DuiRect& rect) {
    return Attach(owner, DuiAttachParams(rect, kDuiKindGroupBox, false));
}

LRESULT DemoPanel::HandleMessage(UINT code, WPARAM, LPARAM) {
    if (code == WM_PAINT)
        Paint();
    return -1;
}

void DemoPanel::Paint() {
    DuiPaintScope paint(*this);
    if (!paint)
        return;
    const DuiRect face{0, 0, Rect().width, Rect().height};
    FillRoundRect(paint.Surface(), face, 10, MakeArgb(90, 255, 255, 255));
    DrawRoundRect(paint.Surface(), face, 10, MakeArgb(110, 255, 255, 255));
}

DuiControl* DemoTile::Create(DuiOwner owner, const DuiRect& rect) {
    return Attach(owner, DuiAttachParams(rect, kDuiKindPicture, false, 40));
}

void DemoTile::Next() {
    // The index cycles 0 to 3. For example, 3 goes to 0, which shows kColours[0] and the digit "1"
    // with transition kind 1.
    m_index = (m_index + 1) % 4;
    TransitionKind(DuiTransition(1 + m_index % 4));
    // The 8 frames stay set across WM_PAINT repaints until DuiEvtTransitionFinished clears them,
    // since Paint here never sets a count.
    TransitionFrames(8);
    Paint();
}

LRESULT DemoTile::HandleMessage(UINT code, WPARAM, LPARAM) {
    if (code == WM_PAINT)
        Paint();
    else if (code == DuiEvtTransitionFinished)
        TransitionFrames(0);
    return -1;
}

void DemoTile::Paint() {
    static constexpr Argb kColours[4] = {0xFFE8663D, 0xFF3DA5E8, 0xFF6CC04A, 0xFFB562D6};
    DuiPaintScope paint(*this);
    if (!paint)
        return;
    const DuiRect face{0, 0, Rect().width, Rect().height};
    FillRoundRect(paint.Surface(), face, 8, kColours[m_index]);
    UniqueGpStringFormat format = CentredFormat(false);
    // '1' plus the index gives "1" to "4", null-terminated for DrawTextEffect's view.
    const wchar_t digit[2] = {wchar_t(L'1' + m_index), 0};
    DrawTextEffect(paint.Surface(), face, digit, DefaultFont(), 0xFFFFFFFF, format.get(),
                   DuiTextEffect::None);
}
