// What the toolkit's own popup windows share: the window properties that tie
// a popup to its chain and its owner, and the message hook that closes
// popups when the user moves on.
#pragma once

#include <windows.h>

// "Ex_Wnd_Flags": what kind of popup a window is.
inline constexpr wchar_t kPopupKindProperty[] = L"Ex_Wnd_Flags";
enum class DuiPopupKind {
    None = 0,
    Menu = 1,       // a popup menu: closes with its whole chain
    Closable = 2,   // closes itself when another window is activated
    MessageBox = 3, // closes on Esc only
};
// On every popup menu: its chain's top-level popup window.
inline constexpr wchar_t kMenuHostProperty[] = L"Re_DirovaDE_Host";
// On a popup menu that opened a sub-menu: the sub-menu's window.
inline constexpr wchar_t kMenuSubProperty[] = L"Re_DirovaDE_Sub";
// On a popup menu that opened a sub-menu: the row that opened it.
inline constexpr wchar_t kMenuOpenerProperty[] = L"Re_DirovaDE_Act";
// On a popup menu whose sub-menu closes for another row's: that row, whose
// sub-menu opens once the closing one's loop has returned.
inline constexpr wchar_t kMenuNextProperty[] = L"Re_DirovaDE_Next";
// On the top-level popup menu: the owner's control that was under the mouse.
inline constexpr wchar_t kMenuEventProperty[] = L"Re_DirovaDE_Event";
// On every popup menu: its accent colour.
inline constexpr wchar_t kMenuAccentProperty[] = L"Re_DirovaDE_pWnd";
// On a message box: its icon type.
inline constexpr wchar_t kMessageBoxProperty[] = L"Re_DirovaDE_MsgBox";

DuiPopupKind PopupKindOf(HWND window);
void SetPopupKind(HWND window, DuiPopupKind kind);

// The message hook of menus and message boxes. It never consumes a message
// (always -1):
//   - deactivation: a menu closes its chain unless the window taking over
//     belongs to a menu chain too; a closable popup closes itself;
//   - a key: a menu treats it as an accelerator (WM_SYSCHAR); Esc closes;
//   - WM_DESTROY: the window's popup properties go, and a parent menu's
//     property naming it as its sub-menu.
LRESULT PopupMessageHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
