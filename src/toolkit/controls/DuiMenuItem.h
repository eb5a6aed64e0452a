// One row of a popup menu: an icon or check mark, the caption with its
// accelerator underlined, a sub-menu arrow, or a separator line. It lights up
// under the mouse, opens its sub-menu after half a second, and on a click
// closes the menu and hands its command to the menu, which delivers it once
// the popup is gone.
#pragma once

#include "toolkit/core/DuiControl.h"
#include "toolkit/core/DuiStringFormat.h"
#include "toolkit/core/TextHelpers.h"
#include "toolkit/layout/Colour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DuiMenu;

enum class DuiMenuItemKind { Command = 0, Separator = 1, SubMenu = 2 };
enum class DuiMenuItemState {
    Disabled = -1,
    Normal = 0,
    Checked = 4, // the check mark instead of the icon
    Hidden = 5,  // not shown, and not counted in the popup's size
};

struct DuiMenuItemRecord {
    std::wstring text; // "&" marks the accelerator
    std::vector<std::uint8_t> image;
    DuiMenuItemState state = DuiMenuItemState::Normal;
    DuiMenuItemKind kind = DuiMenuItemKind::Command;
    // The command goes to the owner window as WM_COMMAND (wParam the command,
    // lParam the owner's control that was under the mouse), or the routine runs.
    bool notifyByMessage = true;
    UINT command = 0;
    std::function<void()> routine;
    DuiMenu* subMenu = nullptr; // for a SubMenu row
    Argb textColour = 0xD2000000;
    DuiTextEffect textEffect = DuiTextEffect::None;
    Argb effectColour = 0;
    Argb hotColour = 0; // 0: the popup's background colour at alpha 225
};

class DuiMenuItem : public DuiControl {
public:
    DuiControl* Create(DuiOwner owner, const DuiRect& rect, const DuiMenuItemRecord& record,
                       bool visible = true);
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    const DuiMenuItemRecord& Record() const { return m_record; }
    void SetRecord(const DuiMenuItemRecord& record);
    bool Lit() const { return m_lit; }

protected:
    // Opens this row's sub-menu: at once when forced, else only when the mouse
    // is not over a sub-menu that is already open.
    virtual void OpenSubMenu(bool force);
    virtual void Paint(bool lit);

private:
    void OnMouseEnter();
    void OnClick();
    bool IsOpener() const;
    bool OpensSubMenu();
    // Opens this row's sub-menu, then those of the rows that asked for theirs
    // while it was open, one after the other at this depth of the stack.
    void OpenSubMenusInTurn(HWND popup);
    static DuiMenuItem* TakeNextOpener(HWND popup);
    void DrawArrow(GpGraphics* g, bool lit);

    DuiMenuItemRecord m_record;
    DuiStringFormat m_format;
    bool m_lit = false;
};
