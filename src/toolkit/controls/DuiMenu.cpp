/*
 * Builds popup menus from item records and shows each popup as a toolkit window that runs its own
 * modal loop, so Open returns only when its popup closes. Popups opened while another's loop runs
 * nest, and t_openPopups keeps them in that order. Every popup in a chain carries window
 * properties naming the chain's top popup, the accent colour and the owner's control under the
 * mouse; Choose and PaintPopupMenu read these back. Choosing an item stores it in a thread-local
 * slot, hides the row's popup and posts WM_CLOSE to the top popup. Popup delivers the stored
 * command only after the top-level Open has returned, as WM_COMMAND to the owner or by calling the
 * item's routine.
 */
#include "toolkit/controls/DuiMenu.h"

#include "toolkit/core/GdiOwners.h"
#include "toolkit/core/ModalLoop.h"
#include "toolkit/core/PopupWindow.h"
#include "toolkit/core/TextHelpers.h"
#include "toolkit/core/ToolkitStartup.h"
#include "util/CodePage.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// For example, two commands and one separator make a popup 22 + 22 + 3 + 16 = 63 pixels high.
constexpr int kRowHeight = 22;
constexpr int kSeparatorHeight = 3;
constexpr int kPadding = 16;       // 8 above the first row and below the last
constexpr int kTextAllowance = 50; // icon column and margins beside the text
// Added to the width only when it is measured from the text and a visible item opens a sub-menu.
constexpr int kArrowAllowance = 15;
constexpr int kPopupAlpha = 240;
constexpr int kSubMenuShowMs = 100;
// A blue for a menu whose owner has no colour to lend it.
constexpr Argb kFallbackAccent = 0xFE0088FF;

// The command chosen in this thread's open chain, delivered when the chain's
// top-level popup has closed.
struct ChosenCommand {
    HWND owner = nullptr;
    bool byMessage = true;
    UINT command = 0;
    LPARAM eventValue = 0;
    std::function<void()> routine;
};
// Set by Choose, cleared when Popup starts and taken once the top-level Open returns. Being
// thread_local, it keeps menu chains on different threads apart.
thread_local std::optional<ChosenCommand> t_chosen;
// The popups whose loops run on this thread, outermost first. A popup's window
// can be gone a moment before its loop returns.
thread_local std::vector<HWND> t_openPopups;

// Message items are sent as WM_COMMAND, with the command in wParam and the stored event control in
// lParam, and only if the owner window still exists. Routine items call the routine, if there is
// one.
void Deliver(ChosenCommand chosen) {
    if (chosen.byMessage) {
        if (IsWindow(chosen.owner))
            SendMessageW(chosen.owner, WM_COMMAND, chosen.command, chosen.eventValue);
    } else if (chosen.routine) {
        chosen.routine();
    }
}

// The width a row's text needs: the screen font's extent, or the toolkit
// font's when that is wider (the rows draw with the toolkit font, and a system
// whose screen font is narrower would cut the text off).
int TextWidth(const std::wstring& text) {
    SIZE size{};
    {
        const UniqueWindowDc screen(nullptr);
        GetTextExtentPoint32W(screen.get(), text.c_str(), int(text.size()), &size);
    }
    // A 1-by-1 scratch surface is enough to get a Graphics to measure with. If it or the measuring
    // fails, the screen font's width stands alone.
    DibSurface& scratch = ScratchBuffer(1, 1);
    DuiRect measured;
    if (scratch && MeasureText(scratch.Graphics(), text, DefaultFont(), {}, nullptr, measured))
        return std::max(int(size.cx), int(std::ceil(measured.width)));
    return size.cx;
}

// The placement code below checks only this area's right and bottom edges.
RECT WorkArea() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

ColourRef ToColourRef(Argb argb) {
    const ArgbParts p = SplitArgb(argb);
    return MakeColourRef(p.r, p.g, p.b);
}

DuiMenuItemRecord RecordOf(std::string_view gbkText, DuiMenuItemKind kind, ImageBytes image) {
    DuiMenuItemRecord item;
    item.text = GbkToWide(gbkText);
    item.kind = kind;
    item.image.assign(image.begin(), image.end());
    return item;
}

} // namespace

// Items added after an accent is set take it as their hot colour unless they bring their own;
// AccentColour fills in the items added earlier.
void DuiMenu::AddItem(DuiMenuItemRecord item) {
    if (m_accent && item.hotColour == 0)
        item.hotColour = m_accent;
    m_items.push_back(std::move(item));
}

void DuiMenu::AddCommand(std::string_view gbkText, UINT command, ImageBytes image) {
    DuiMenuItemRecord item = RecordOf(gbkText, DuiMenuItemKind::Command, image);
    item.command = command;
    AddItem(std::move(item));
}

void DuiMenu::AddRoutine(std::string_view gbkText, std::function<void()> routine, ImageBytes image) {
    DuiMenuItemRecord item = RecordOf(gbkText, DuiMenuItemKind::Command, image);
    item.notifyByMessage = false;
    item.routine = std::move(routine);
    AddItem(std::move(item));
}

void DuiMenu::AddSeparator() {
    AddItem(RecordOf("", DuiMenuItemKind::Separator, {}));
}

void DuiMenu::AddSubMenu(std::string_view gbkText, DuiMenu& subMenu, ImageBytes image) {
    DuiMenuItemRecord item = RecordOf(gbkText, DuiMenuItemKind::SubMenu, image);
    item.subMenu = &subMenu;
    AddItem(std::move(item));
}

// Indices count from 1, and the items after the removed one move down by one.
bool DuiMenu::RemoveItem(int index) {
    if (!IsValidIndex(index))
        return false;
    m_items.erase(m_items.begin() + (index - 1));
    return true;
}

const DuiMenuItemRecord* DuiMenu::Item(int index) const {
    return IsValidIndex(index) ? &m_items[std::size_t(index - 1)] : nullptr;
}

// Reads the state, first storing value when one is given. An invalid index changes nothing and
// reports Normal. The text and image accessors below follow the same pattern.
DuiMenuItemState DuiMenu::ItemState(int index, std::optional<DuiMenuItemState> value) {
    if (!IsValidIndex(index))
        return DuiMenuItemState::Normal;
    DuiMenuItemRecord& item = m_items[std::size_t(index - 1)];
    if (value)
        item.state = *value;
    return item.state;
}

// A GBK wrapper around ItemTextWide that converts both the new text and the result.
std::string DuiMenu::ItemText(int index, std::optional<std::string_view> gbkText) {
    if (gbkText)
        return WideToGbk(ItemTextWide(index, GbkToWide(*gbkText)));
    return WideToGbk(ItemTextWide(index));
}

std::wstring DuiMenu::ItemTextWide(int index, std::optional<std::wstring_view> text) {
    if (!IsValidIndex(index))
        return {};
    DuiMenuItemRecord& item = m_items[std::size_t(index - 1)];
    if (text)
        item.text = std::wstring(*text);
    return item.text;
}

std::vector<std::uint8_t> DuiMenu::ItemImage(int index, std::optional<ImageBytes> image) {
    if (!IsValidIndex(index))
        return {};
    DuiMenuItemRecord& item = m_items[std::size_t(index - 1)];
    if (image)
        item.image.assign(image->begin(), image->end());
    return item.image;
}

// Zero stops later items from taking an accent and leaves existing hot colours alone. A nonzero
// colour fills only the items whose hot colour is still 0, so colours set explicitly stay.
void DuiMenu::AccentColour(Argb colour) {
    m_accent = colour;
    if (!colour)
        return;
    for (DuiMenuItemRecord& item : m_items)
        if (item.hotColour == 0)
            item.hotColour = colour;
}

// A nonzero m_minimumWidth is used as the width as it stands: no text is measured and no arrow
// allowance is added. Otherwise the width is the widest text + 50, and 15 more when a sub-menu row
// is visible. Hidden items take no space.
SIZE DuiMenu::PopupSize() const {
    int width = m_minimumWidth;
    int height = 0;
    bool hasSubMenu = false;
    for (const DuiMenuItemRecord& item : m_items) {
        if (item.state == DuiMenuItemState::Hidden)
            continue;
        height += item.kind == DuiMenuItemKind::Separator ? kSeparatorHeight : kRowHeight;
        if (m_minimumWidth == 0) {
            width = std::max(width, TextWidth(item.text) + kTextAllowance);
            hasSubMenu = hasSubMenu || item.kind == DuiMenuItemKind::SubMenu;
        }
    }
    height += kPadding;
    if (hasSubMenu)
        width += kArrowAllowance;
    return {width, height};
}

// The accent is the menu's own colour, then the chain owner's background colour, then the fallback
// blue.
Argb DuiMenu::EffectiveAccent(HWND chainOwner) const {
    if (m_accent)
        return m_accent;
    if (const DuiWindow* owner = DuiWindow::FromWindow(chainOwner))
        return ToArgb(owner->BackgroundColour());
    return kFallbackAccent;
}

// Walks from the innermost popup outwards and skips windows already destroyed whose loops have not
// yet returned.
HWND DuiMenu::OpenPopup() {
    for (auto popup = t_openPopups.rbegin(); popup != t_openPopups.rend(); ++popup)
        if (IsWindow(*popup))
            return *popup;
    return nullptr;
}

// A point of (0, 0) means the cursor's position. For example, with the work area's right edge at
// 1920, a width of 200 and x = 1800: 1800 + 200 - 5 > 1920, so the popup opens at x = 1600, to the
// left.
void DuiMenu::Popup(HWND owner, int x, int y) {
    const SIZE size = PopupSize();
    if (x == 0 && y == 0) {
        POINT cursor{};
        GetCursorPos(&cursor);
        x = cursor.x;
        y = cursor.y;
    }
    const RECT area = WorkArea();
    Placement placement;
    placement.parent = owner;
    placement.topLevel = true;
    if (x + size.cx - 5 > area.right) {
        x -= size.cx; // opens to the left of the point
        placement.leftward = true;
    }
    if (y + size.cy > area.bottom)
        y = y - size.cy + 5; // opens upwards
    placement.rect = {x, y, x + size.cx, y + size.cy};
    // Cleared before opening, so a command left over from an earlier chain cannot be delivered by
    // this one.
    t_chosen.reset();
    Open(placement);
    // The chain is gone: now the chosen command runs.
    if (std::optional<ChosenCommand> chosen = std::exchange(t_chosen, std::nullopt))
        Deliver(std::move(*chosen));
}

// The sub-menu overlaps the parent's right edge by 10 pixels and starts 7 pixels above the row's
// top. When it would pass the work area it moves to the parent's left, or upwards so its bottom
// lines up with the row's bottom. Without a row, the parent host's focused control is used.
void DuiMenu::OpenSubMenu(HWND parentPopup, const DuiControl* row) {
    DuiWindow* parentHost = DuiWindow::FromWindow(parentPopup);
    if (!parentHost)
        return;
    if (!row)
        row = parentHost->Focus();
    if (!row)
        return; // no row to open beside
    RECT parent{};
    GetWindowRect(parentPopup, &parent);
    const SIZE size = PopupSize();
    const RECT area = WorkArea();
    const DuiRect& r = row->Rect();
    Placement placement;
    placement.parent = parentPopup;
    placement.topLevel = false;
    int x = parent.right - 10;
    int y = parent.top + int(r.y) - 7;
    if (x + size.cx - 5 > area.right) {
        x = parent.left - size.cx + 10;
        placement.leftward = true;
    }
    if (y + size.cy > area.bottom)
        y = parent.top + int(r.y + r.height) - size.cy + 7;
    placement.rect = {x, y, x + size.cx, y + size.cy};
    Open(placement);
}

// Creates the popup window, sets the chain properties, builds the host and one row per visible
// item, then blocks in a modal loop. The host and the rows are locals, so they are destroyed when
// the loop returns.
void DuiMenu::Open(const Placement& placement) {
    const RECT& r = placement.rect;
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kToolkitWindowClass, L"Re_DirovaDE_Menu",
                                  WS_POPUP, r.left, r.top, width, height, placement.parent, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!window)
        return;
    // A sub-menu takes the top popup from its parent's property, so every popup in a chain names
    // the same top. The accent then comes from that top popup's owner.
    HWND top = placement.topLevel ? window : static_cast<HWND>(GetPropW(placement.parent, kMenuHostProperty));
    const Argb accent = EffectiveAccent(placement.topLevel ? placement.parent : GetWindow(top, GW_OWNER));
    SetPopupKind(window, DuiPopupKind::Menu);
    SetPropW(window, kMenuHostProperty, top);
    SetPropW(window, kMenuAccentProperty, reinterpret_cast<HANDLE>(UINT_PTR(accent)));
    if (placement.topLevel) {
        // The owner's control under the mouse takes the focus and goes along
        // with the command.
        if (DuiWindow* owner = DuiWindow::FromWindow(placement.parent)) {
            POINT p{};
            GetCursorPos(&p);
            ScreenToClient(placement.parent, &p);
            DuiControl* under = HitTest(owner->LastTopLevel(), float(p.x), float(p.y));
            // The control under the cursor, possibly none, is stored here and later goes to the
            // owner as WM_COMMAND's lParam.
            SetPropW(window, kMenuEventProperty, under);
            if (under)
                SendMessageW(placement.parent, DuiEvtFocusGained, 0, ToLParam(under));
        }
    } else {
        // The parent popup keeps its open sub-menu in a property.
        SetPropW(placement.parent, kMenuSubProperty, window);
    }

    auto host = std::make_unique<DuiWindow>();
    host->SetBackgroundPaintedHook(m_paint ? m_paint : DuiBackgroundHook(PaintPopupMenu));
    DuiWindowOptions options;
    options.backgroundColour = ToColourRef(accent);
    options.captionFlags = 0;
    options.alpha = kPopupAlpha;
    options.style = DuiSkinStyle::Plain;
    options.resizable = false;
    options.dragAnywhere = false;
    // If the host cannot be created, the window is destroyed and no loop runs, so Popup finds no
    // chosen command to deliver.
    if (!host->Create(window, options)) {
        DestroyWindow(window);
        return;
    }
    host->SetMessageHook(PopupMessageHook);
    if (!placement.topLevel)
        host->CloseAnimation(placement.leftward ? DuiAnimation::WipeFromLeft : DuiAnimation::WipeFromRight);
    SetWindowLongPtrW(window, GWL_STYLE, GetWindowLongPtrW(window, GWL_STYLE) & ~LONG_PTR(WS_SYSMENU));

    std::vector<std::unique_ptr<DuiMenuItem>> rows;
    // Rows start 8 pixels down, matching the padding. Separators start at x 33, past the accent
    // column that PaintPopupMenu draws from x 8 to 32.
    float y = 8;
    for (const DuiMenuItemRecord& item : m_items) {
        if (item.state == DuiMenuItemState::Hidden)
            continue;
        const bool separator = item.kind == DuiMenuItemKind::Separator;
        const DuiRect rect = separator ? DuiRect{33, y, float(width - 40), float(kSeparatorHeight)}
                                       : DuiRect{8, y, float(width - 16), float(kRowHeight)};
        y += rect.height;
        auto row = std::make_unique<DuiMenuItem>();
        // A row that fails to be created is skipped, but its space stays empty because y has
        // already advanced.
        if (!row->Create(window, rect, item))
            continue;
        if (item.state == DuiMenuItemState::Disabled)
            row->Disabled(true);
        rows.push_back(std::move(row));
    }
    if (m_created)
        m_created(window, placement.topLevel);

    // Pushed just before the loop starts and popped after it ends, so the vector mirrors the
    // nesting of the loops.
    t_openPopups.push_back(window);
    if (placement.topLevel)
        host->Show(DuiAnimation::None);
    else
        host->Show(placement.leftward ? DuiAnimation::WipeFromRight : DuiAnimation::WipeFromLeft,
                   kSubMenuShowMs);
    SetForegroundWindow(window);
    // Input elsewhere goes on: activating another window closes the chain.
    RunModalLoop(window, DuiModalInput::Everywhere);
    t_openPopups.pop_back();
}

// Works from any popup in the chain. It records the item together with the top popup's owner and
// event control, and leaves delivery to Popup once the whole chain has closed.
void DuiMenu::Choose(HWND rowPopup, const DuiMenuItemRecord& item) {
    HWND top = static_cast<HWND>(GetPropW(rowPopup, kMenuHostProperty));
    if (!top)
        top = rowPopup;
    HWND owner = GetWindow(top, GW_OWNER);
    ChosenCommand chosen;
    chosen.owner = owner;
    chosen.byMessage = item.notifyByMessage;
    chosen.command = item.command;
    chosen.eventValue = reinterpret_cast<LPARAM>(GetPropW(top, kMenuEventProperty));
    chosen.routine = item.routine;
    t_chosen = std::move(chosen);
    ShowWindow(rowPopup, SW_HIDE);
    if (owner)
        SetForegroundWindow(owner);
    PostMessageW(top, WM_CLOSE, 0, 0); // closing the top closes the sub-menus it owns
}

// Clears the window to transparent, fills a white rounded panel 6 pixels in, draws four ever wider
// outlines with falling alpha around it, then draws the accent column in the colour stored on the
// window.
void PaintPopupMenu(HWND window, GpGraphics* g, int width, int height) {
    GdipGraphicsClear(g, 0);
    const DuiRect panel{6, 6, float(width - 12), float(height - 12)};
    FillRoundRect(g, panel, 4, MakeArgb(234, 255, 255, 255));
    static constexpr float kShadowCorners[4] = {4, 7, 10, 13};
    static constexpr int kShadowAlphas[4] = {125, 35, 15, 5};
    for (int i = 0; i < 4; ++i)
        DrawRoundRect(g, AdjustRect(panel, -float(i), -float(i), 2.f * i, 2.f * i), kShadowCorners[i],
                      MakeArgb(kShadowAlphas[i], 0, 0, 0));
    const Argb accent = Argb(reinterpret_cast<UINT_PTR>(GetPropW(window, kMenuAccentProperty)));
    const DuiRect column{8, 8, 24, float(height - 16)};
    FillRoundRect(g, column, 3, WithAlpha(accent, 102));
    DrawRoundRect(g, column, 3, WithAlpha(accent, 51));
}

// Built once, on the first call, and then shared; anything added to it shows for every caller.
DuiMenu& EditContextMenu() {
    static DuiMenu menu = [] {
        DuiMenu m;
        m.AddCommand("\xBC\xF4\xC7\xD0(&T)", kEditCommandCut);   // 剪切(&T)
        m.AddCommand("\xB8\xB4\xD6\xC6(&C)", kEditCommandCopy);  // 复制(&C)
        m.AddCommand("\xD5\xB3\xCC\xF9(&P)", kEditCommandPaste); // 粘贴(&P)
        m.AddSeparator();
        m.AddCommand("\xC8\xAB\xB2\xBF\xD1\xA1\xD4\xF1(&A)", kEditCommandSelectAll); // 全部选择(&A)
        return m;
    }();
    return menu;
}
