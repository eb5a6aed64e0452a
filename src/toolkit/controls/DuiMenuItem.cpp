/*
 * Draws and drives one popup-menu row, and coordinates sub-menus across the rows of one popup
 * through three window properties on that popup: the opener property names the row whose sub-menu
 * is open, the sub property holds that sub-menu's window, and the next property names a row
 * waiting to open its own. Hovering lights a row and starts a half-second timer. The timer or a
 * click opens the row's sub-menu, and a click on an enabled command row passes its record to
 * DuiMenu::Choose. All the sub-menus a popup opens in turn run from one loop in
 * OpenSubMenusInTurn, at one stack depth.
 */
#include "toolkit/controls/DuiMenuItem.h"

#include "toolkit/controls/DuiMenu.h"
#include "toolkit/core/DrawHelpers.h"
#include "toolkit/core/DuiWindow.h"
#include "toolkit/core/PopupWindow.h"
#include "toolkit/core/ToolkitStartup.h"

namespace {

// The hover delay before a row opens its sub-menu on its own. It is cancelled when the mouse
// leaves the row first.
constexpr UINT kSubMenuDelayMs = 500;
// The caption starts this far in, leaving room for the icon or check mark. Sub-menu rows also give
// up the arrow column at the right.
constexpr float kIconColumn = 30;
constexpr float kArrowColumn = 12;
constexpr Argb kSeparatorColour = 0xFEB7C3CC;
constexpr Argb kLitDarkText = 0xFEFFFFFF;
constexpr Argb kLitLightText = 0xE6000000;

} // namespace

DuiControl* DuiMenuItem::Create(DuiOwner owner, const DuiRect& rect, const DuiMenuItemRecord& record,
                                bool visible) {
    m_record = record;
    // No wrapping and ellipsis trimming keep a long caption on the row's single line. Showing the
    // hotkey prefix draws "&X" as an underlined X.
    m_format.Create(Gdiplus::StringFormatFlagsNoWrap);
    m_format.Alignment(Gdiplus::StringAlignmentNear);
    m_format.LineAlignment(Gdiplus::StringAlignmentCenter);
    m_format.Trimming(Gdiplus::StringTrimmingEllipsisCharacter);
    m_format.HotkeyPrefix(Gdiplus::HotkeyPrefixShow);
    m_lit = false;
    DuiAttachParams params{.rect = rect, .kind = kDuiKindMenuItem};
    params.visible = visible;
    return Attach(owner, params);
}

void DuiMenuItem::SetRecord(const DuiMenuItemRecord& record) {
    m_record = record;
    Redraw();
}

LRESULT DuiMenuItem::HandleMessage(UINT code, WPARAM, LPARAM) {
    switch (code) {
    case WM_CREATE:
        // The row registers its accelerator character with the popup, so that key can reach this
        // row.
        if (const wchar_t key = AcceleratorKey(m_record.text))
            SendMessageW(GetHostWindow(), DuiMsgAccelerator, ToWParam(this), LPARAM(key));
        break;
    case WM_PAINT:
        Paint(m_lit);
        break;
    case DuiEvtMouseEnter:
        OnMouseEnter();
        break;
    case WM_TIMER:
        // The hover timer fired, so the mouse stayed on the row. The call is not forced: if the
        // mouse has already moved on into the open sub-menu, that sub-menu is left alone.
        StopTimer();
        OpenSubMenu(false);
        break;
    case DuiEvtMouseLeave:
        // Leaving the row before the delay stops its sub-menu from opening.
        StopTimer();
        Paint(false);
        break;
    case DuiEvtClick:
        OnClick();
        break;
    case WM_DESTROY:
        m_record = {};
        m_format.Delete();
        m_lit = false;
        break;
    default:
        break;
    }
    return -1;
}

bool DuiMenuItem::IsOpener() const {
    HWND popup = GetHostWindow();
    // The row stays marked as the opener after its sub-menu has closed, so the sub-menu window
    // must also still exist.
    return GetPropW(popup, kMenuOpenerProperty) == this &&
           IsWindow(static_cast<HWND>(GetPropW(popup, kMenuSubProperty)));
}

void DuiMenuItem::OnMouseEnter() {
    if (m_record.kind == DuiMenuItemKind::Separator)
        return;
    // The row that opened a sub-menu gives up its light to this one.
    HWND popup = GetHostWindow();
    auto* opener = static_cast<DuiControl*>(GetPropW(popup, kMenuOpenerProperty));
    DuiWindow* host = Root();
    // The opener is stored as a bare pointer on the popup, so IsLive confirms it still names a
    // control of this popup before it is sent a leave.
    if (opener && opener != this && host && host->IsLive(opener)) {
        RemovePropW(popup, kMenuOpenerProperty);
        DuiDispatch(opener, DuiEvtMouseLeave, 0, 0);
    }
    Paint(true);
    StartTimer(kSubMenuDelayMs);
}

bool DuiMenuItem::OpensSubMenu() {
    return m_record.kind == DuiMenuItemKind::SubMenu && m_record.subMenu && !Disabled();
}

void DuiMenuItem::OpenSubMenu(bool force) {
    HWND popup = GetHostWindow();
    HWND open = static_cast<HWND>(GetPropW(popup, kMenuSubProperty));
    if (open && IsWindow(open)) {
        POINT cursor{};
        GetCursorPos(&cursor);
        RECT openRect{};
        GetWindowRect(open, &openRect);
        // When the mouse is inside the open sub-menu, the timer of a row it crossed on the way
        // there must not close it.
        if (!force && PtInRect(&openRect, cursor))
            return; // the mouse went on into the open sub-menu
        if (GetPropW(popup, kMenuOpenerProperty) == this && force)
            return; // already open
        // Another row's sub-menu (or this row's, left behind) closes first.
        // Its loop runs below this call (this row's message came through
        // it): opening here would nest a new loop in it with every switch.
        // The call that opened it opens this row's once that loop returns.
        if (OpensSubMenu())
            SetPropW(popup, kMenuNextProperty, static_cast<DuiControl*>(this));
        else
            RemovePropW(popup, kMenuNextProperty);
        // The sub-menu is closed by a posted message, which its own loop picks up. When that loop
        // returns, the earlier OpenSubMenusInTurn call reads the next property.
        PostMessageW(open, WM_CLOSE, 0, 0);
        return;
    }
    if (OpensSubMenu())
        OpenSubMenusInTurn(popup);
}

void DuiMenuItem::OpenSubMenusInTurn(HWND popup) {
    // Each pass blocks inside the sub-menu's loop. When that loop ends, the next requested row is
    // taken, and the loop stops when there is none.
    for (DuiMenuItem* row = this; row; row = TakeNextOpener(popup)) {
        SetPropW(popup, kMenuOpenerProperty, row);
        row->Paint(true);
        // The opener property is set before this call, so Paint's IsOpener check keeps the row lit
        // while its sub-menu is open.
        row->m_record.subMenu->OpenSubMenu(popup, row); // returns when the sub-menu has closed
    }
}

DuiMenuItem* DuiMenuItem::TakeNextOpener(HWND popup) {
    auto* next = static_cast<DuiControl*>(GetPropW(popup, kMenuNextProperty));
    // Each request is cleared as it is taken, so a row's request opens at most one sub-menu.
    RemovePropW(popup, kMenuNextProperty);
    const DuiWindow* host = DuiWindow::FromWindow(popup);
    // The stored pointer may name a row destroyed with a popup that has closed. FromWindow and
    // IsLive reject it, and the kind check makes the cast below valid.
    if (!host || !host->IsLive(next) || next->Kind() != kDuiKindMenuItem)
        return nullptr; // the popup closed, or the row went with it
    auto* row = static_cast<DuiMenuItem*>(next);
    // The row may have been disabled, or lost its sub-menu, while it waited.
    return row->OpensSubMenu() ? row : nullptr;
}

void DuiMenuItem::OnClick() {
    switch (m_record.kind) {
    case DuiMenuItemKind::SubMenu:
        // A forced open ignores where the mouse is, and does nothing when this row's sub-menu is
        // already open.
        OpenSubMenu(true);
        break;
    case DuiMenuItemKind::Command:
        // Disabled command rows swallow the click and leave the menu open.
        if (!Disabled())
            DuiMenu::Choose(GetHostWindow(), m_record);
        break;
    case DuiMenuItemKind::Separator:
        break;
    }
}

void DuiMenuItem::DrawArrow(GpGraphics* g, bool lit) {
    // The arrow points right. Its tip is 5 px in from the row's right edge and 1 px above the
    // middle, and its back edge is 3 px left of the tip and 7 px tall.
    const float tipX = Rect().width - 5;
    const float tipY = Rect().height / 2 - 1;
    const Gdiplus::PointF points[3] = {{tipX, tipY}, {tipX - 3, tipY - 3.5f}, {tipX - 3, tipY + 3.5f}};
    const Argb fill = lit ? 0xE6FFFFFF : 0x78000000;
    UniqueGpBrush brush = MakeSolidBrush(fill);
    UniqueGpPen pen = MakePen(ScaleAlpha(fill, 0.8));
    GdipFillPolygon(g, brush.get(), points, 3, Gdiplus::FillModeAlternate);
    GdipDrawPolygon(g, pen.get(), points, 3);
}

void DuiMenuItem::Paint(bool lit) {
    // The state is stored so that WM_PAINT redraws the row with the same lighting.
    m_lit = lit;
    DuiPaintScope paint(*this);
    if (!paint)
        return;
    GpGraphics* g = paint.Surface();
    const DuiRect row = paint.Bounds();
    if (m_record.kind == DuiMenuItemKind::Separator) {
        DrawLine(g, kSeparatorColour, 0, 1, row.width - 3, 1);
        return;
    }
    // A sub-menu row whose sub-menu is open stays lit even after the mouse has moved into that
    // sub-menu.
    const bool shownLit = lit || (m_record.kind == DuiMenuItemKind::SubMenu && IsOpener());
    Argb textColour = m_record.textColour;
    if (shownLit) {
        // Without its own hot colour, the row uses the popup's background colour at alpha 225.
        // IsDark then chooses light or dark text to contrast with it.
        const Argb background =
            m_record.hotColour ? m_record.hotColour : ToArgb(Root()->BackgroundColour(), 225);
        textColour = IsDark(background) ? kLitDarkText : kLitLightText;
        FillRect(g, row, background);
        UniqueGpPen pen = MakePen(ScaleAlpha(background, 0.82));
        GdipDrawRectangle(g, pen.get(), row.x, row.y, row.width - 1, row.height - 1);
    }
    // For example, a sub-menu row 150 px wide draws its caption from x 30 with a width of 108.
    const float right = m_record.kind == DuiMenuItemKind::SubMenu ? kArrowColumn : 0;
    DrawTextEffect(g, AdjustRect(row, kIconColumn, 0, -kIconColumn - right, 0), m_record.text, DefaultFont(),
                   textColour, m_format.Handle(), m_record.textEffect,
                   m_record.effectColour ? std::optional<Argb>(m_record.effectColour) : std::nullopt);
    if (m_record.kind == DuiMenuItemKind::SubMenu)
        DrawArrow(g, shownLit);
    const DuiRect iconCell{2, 1, 20, 20};
    // A checked row shows the check artwork in place of its image. The image bytes are decoded
    // again on every paint.
    if (m_record.state == DuiMenuItemState::Checked) {
        if (GpBitmap* check = Artwork(DuiArtwork::MenuCheck))
            DrawImageNaturalSize(g, check, iconCell, DuiImagePlace::Centred);
    } else if (!m_record.image.empty()) {
        UniqueGpBitmap icon = LoadImageFromBytes(m_record.image);
        if (icon)
            DrawImageNaturalSize(g, icon.get(), iconCell, DuiImagePlace::Centred);
    }
}
