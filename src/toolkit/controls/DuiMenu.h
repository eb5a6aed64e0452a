// A popup menu: its own small toolkit window with a translucent white panel,
// a shadow, a coloured column at the left and one row control per item.
// Sub-menus open beside their row. A popup runs its own message loop until it
// closes: when another window is activated, on Esc, or when an item is
// chosen. A popup has at most one sub-menu open: another row's closes it, and
// its loop returns before the next one opens, so loops never pile up. The chosen item's command is delivered after the whole menu is
// gone, so a command that opens a dialog finds no menu in its way.
//
// The menu object and its items outlive the popups and can pop up again.
#pragma once

#include "toolkit/controls/DuiMenuItem.h"
#include "toolkit/core/DuiWindow.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class DuiMenu {
public:
    // ---- Items; indexes are 1-based, invalid ones are ignored ----
    void AddItem(DuiMenuItemRecord item);
    // A command row sent to the owner as WM_COMMAND with that identifier.
    void AddCommand(std::string_view gbkText, UINT command, ImageBytes image = {});
    // A command row that runs the routine.
    void AddRoutine(std::string_view gbkText, std::function<void()> routine, ImageBytes image = {});
    void AddSeparator();
    void AddSubMenu(std::string_view gbkText, DuiMenu& subMenu, ImageBytes image = {});
    bool RemoveItem(int index);
    void ClearItems() { m_items.clear(); }
    bool IsValidIndex(int index) const { return index >= 1 && index <= int(m_items.size()); }
    int Count() const { return int(m_items.size()); }
    const DuiMenuItemRecord* Item(int index) const;

    DuiMenuItemState ItemState(int index, std::optional<DuiMenuItemState> value = std::nullopt);
    std::string ItemText(int index, std::optional<std::string_view> gbkText = std::nullopt);
    std::wstring ItemTextWide(int index, std::optional<std::wstring_view> text = std::nullopt);
    std::vector<std::uint8_t> ItemImage(int index, std::optional<ImageBytes> image = std::nullopt);

    // The left column's colour, and the popups' background colour. A non-zero
    // colour also lights the rows that have no hot colour of their own. 0: the
    // owner window's background colour.
    void AccentColour(Argb colour);
    // The popup's width when non-zero (at least 50); 0: from the texts.
    void MinimumWidth(int width) { m_minimumWidth = width > 0 && width < 50 ? 50 : std::max(width, 0); }
    void SetCreatedRoutine(std::function<void(HWND popup, bool topLevel)> routine) {
        m_created = std::move(routine);
    }
    void SetPaintRoutine(DuiBackgroundHook routine) { m_paint = std::move(routine); }

    // ---- Opening ----
    // A top-level popup at (x, y) on the screen, or at the mouse cursor when
    // both are 0. Returns when the menu has closed and its command (if one was
    // chosen) has run.
    void Popup(HWND owner, int x = 0, int y = 0);
    // A sub-menu beside a row of the parent popup (its focused row when none
    // is given; nothing without one). Returns when the sub-menu has closed.
    void OpenSubMenu(HWND parentPopup, const DuiControl* row = nullptr);

    // The popup's size for the current items.
    SIZE PopupSize() const;

    // The window of the popup open on this thread (the innermost), or nullptr;
    // never a window that is gone.
    static HWND OpenPopup();

    // Used by the rows: remembers the chosen item's command for delivery once
    // the chain is closed, and closes the chain.
    static void Choose(HWND rowPopup, const DuiMenuItemRecord& item);

private:
    struct Placement {
        HWND parent = nullptr;
        RECT rect{};
        bool topLevel = true;
        bool leftward = false;
    };
    void Open(const Placement& placement);
    Argb EffectiveAccent(HWND chainOwner) const;

    std::vector<DuiMenuItemRecord> m_items;
    int m_minimumWidth = 0;
    Argb m_accent = 0;
    std::function<void(HWND, bool)> m_created;
    DuiBackgroundHook m_paint;
};

// The standard look of a popup (a background-painted hook): panel, shadow
// and left column in the popup's accent colour.
void PaintPopupMenu(HWND window, GpGraphics* surface, int width, int height);

// The edit boxes' context menu: 剪切(&T), 复制(&C), 粘贴(&P), a separator and
// 全部选择(&A), sending the character codes X, C, V and A as WM_COMMAND.
// Built by ToolkitStartup; not to be changed.
DuiMenu& EditContextMenu();
inline constexpr UINT kEditCommandCut = 88;
inline constexpr UINT kEditCommandCopy = 67;
inline constexpr UINT kEditCommandPaste = 86;
inline constexpr UINT kEditCommandSelectAll = 65;
