/*
 * Closes a modal box from inside the loop that shows it. CloseTheNextBoxOf stores the owner and
 * starts a 20 ms thread timer. Each tick enumerates this thread's windows for a visible one that
 * the owner owns, keeps its title and kMessageBoxProperty value, and posts WM_CLOSE. The timer is
 * killed once a title is kept.
 */
#include "ModalBoxes.h"
#include "toolkit/core/PopupWindow.h"

#include <iterator>

namespace {

HWND g_owner = nullptr;
std::wstring g_closedTitle;
INT_PTR g_closedIconType = 0;

BOOL CALLBACK CloseOwnedBox(HWND window, LPARAM) {
    if (window == g_owner || !IsWindowVisible(window) || GetWindow(window, GW_OWNER) != g_owner)
        return TRUE;
    wchar_t title[128] = {};
    GetWindowTextW(window, title, int(std::size(title)));
    g_closedTitle = title;
    g_closedIconType = reinterpret_cast<INT_PTR>(GetPropW(window, kMessageBoxProperty));
    PostMessageW(window, WM_CLOSE, 0, 0);
    // FALSE ends the enumeration, so only the first matching box is closed.
    return FALSE;
}

void CALLBACK CloseBoxTimer(HWND, UINT, UINT_PTR id, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), CloseOwnedBox, 0);
    if (!g_closedTitle.empty())
        KillTimer(nullptr, id);
}

} // namespace

void CloseTheNextBoxOf(HWND owner) {
    g_owner = owner;
    g_closedTitle.clear();
    g_closedIconType = 0;
    SetTimer(nullptr, 0, 20, CloseBoxTimer);
}

const std::wstring& ClosedBoxTitle() {
    return g_closedTitle;
}

INT_PTR ClosedBoxIconType() {
    return g_closedIconType;
}
