/*
 * Keeps a popup's kind and its chain links in window properties and acts on them from
 * PopupMessageHook. Deactivation closes a menu chain or a closable popup, keys become menu
 * accelerators or Esc closes, and WM_DESTROY strips the properties so a reused handle inherits
 * none.
 */
#include "toolkit/core/PopupWindow.h"

#include <initializer_list>

DuiPopupKind PopupKindOf(HWND window) {
    // A window never given a kind has no property, which reads back as 0 and so as None.
    return DuiPopupKind(reinterpret_cast<INT_PTR>(GetPropW(window, kPopupKindProperty)));
}

void SetPopupKind(HWND window, DuiPopupKind kind) {
    SetPropW(window, kPopupKindProperty, reinterpret_cast<HANDLE>(INT_PTR(kind)));
}

namespace {

void OnDeactivated(HWND window, HWND activated) {
    switch (PopupKindOf(window)) {
    case DuiPopupKind::Menu:
        // Activating any window that carries a host property keeps the chain open; the close goes
        // to the chain's host, not to this popup.
        if (!activated || !GetPropW(activated, kMenuHostProperty))
            PostMessageW(static_cast<HWND>(GetPropW(window, kMenuHostProperty)), WM_CLOSE, 0, 0);
        break;
    case DuiPopupKind::Closable:
        PostMessageW(window, WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
}

void RemoveProperties(HWND window) {
    // Read first: the kind property itself goes last, and the kind decides which other names are
    // removed.
    const DuiPopupKind kind = PopupKindOf(window);
    if (kind == DuiPopupKind::Menu) {
        for (const wchar_t* name : {kMenuHostProperty, kMenuSubProperty, kMenuOpenerProperty,
                                    kMenuNextProperty, kMenuEventProperty, kMenuAccentProperty})
            RemovePropW(window, name);
        // The system hands the handle out again: a parent that kept it would
        // one day close some other window as its sub-menu.
        HWND parent = GetWindow(window, GW_OWNER);
        // Only when the owner still names this window; an owner that has since opened another
        // sub-menu keeps that link.
        if (parent && GetPropW(parent, kMenuSubProperty) == window)
            RemovePropW(parent, kMenuSubProperty);
    } else if (kind == DuiPopupKind::MessageBox) {
        RemovePropW(window, kMessageBoxProperty);
    }
    RemovePropW(window, kPopupKindProperty);
}

} // namespace

LRESULT PopupMessageHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            OnDeactivated(window, reinterpret_cast<HWND>(lParam));
        break;
    case WM_KEYDOWN:
        if (PopupKindOf(window) == DuiPopupKind::Menu)
            SendMessageW(window, WM_SYSCHAR, wParam, lParam); // plain keys are the rows' accelerators
        if (wParam == VK_ESCAPE)
            PostMessageW(window, WM_CLOSE, 0, 0);
        break;
    case WM_DESTROY:
        RemoveProperties(window);
        break;
    default:
        break;
    }
    return -1;
}
