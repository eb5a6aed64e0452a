/*
 * Runs a nested message loop until a given window is destroyed; with ModalWindowOnly, keyboard and
 * mouse messages for windows outside it are dropped.
 */
#include "toolkit/core/ModalLoop.h"

namespace {

bool IsInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

bool Dropped(const MSG& message, HWND window, DuiModalInput input) {
    // Only input is dropped, so other windows still get paint and timer messages.
    return input == DuiModalInput::ModalWindowOnly && IsInput(message.message) && message.hwnd != window &&
           !IsChild(window, message.hwnd);
}

} // namespace

void RunModalLoop(HWND window, DuiModalInput input) {
    MSG message;
    while (IsWindow(window)) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == -1)
            return;
        // A WM_QUIT message ends this loop and destroys the window.
        if (got == 0) {
            DestroyWindow(window);
            // Posting the quit message again lets the outer loop exit too, with the same code.
            PostQuitMessage(int(message.wParam)); // for the loop that ran before this one
            return;
        }
        if (Dropped(message, window, input))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
