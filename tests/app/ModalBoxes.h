// The program's message boxes are modal: a test arms the closer before the
// call that shows one, and the call returns once the box is closed.
#pragma once

#include <windows.h>

#include <string>

// Closes the first visible window the owner owns that appears on this thread
// (polled by a thread timer) and keeps its title.
void CloseTheNextBoxOf(HWND owner);
// The title of the box closed last; empty while none has been.
const std::wstring& ClosedBoxTitle();
// The icon type a message box closed last held (its kMessageBoxProperty); 0
// for any other window.
INT_PTR ClosedBoxIconType();
