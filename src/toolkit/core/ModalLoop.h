// The modal message loop of the toolkit's modal windows: the message box,
// each popup of a menu chain and the program's dialogs. It runs on the
// calling thread until the modal window is gone and serves every window of
// the thread meanwhile: painting, timers and posted requests go on.
//
// A WM_QUIT that comes while it runs (the thread is asked to end) destroys the
// modal window and is posted again with its exit code: GetMessage took it out
// of the queue, and the loop that ran before this one (the program's own, or
// an outer modal loop) must see it to end as well.
//
// Keys reach the windows translated (WM_CHAR for the edit boxes). Esc, the
// menus' accelerators and closing a popup when another window is activated
// belong to the windows' own message hooks (PopupMessageHook), not to the loop.
//
// What the callers differ in is the input of the thread's other windows:
//   message box   ModalWindowOnly  its owner stays enabled (from a worker it is
//                                  a window of another thread, which must stay
//                                  usable); on the box's own thread the other
//                                  windows' keys and mouse are dropped instead
//   popup menu    Everywhere       a click elsewhere activates that window,
//                                  and the deactivation closes the chain
//   weight dialog Everywhere       the dialog disables its owner while it runs
#pragma once

#include <windows.h>

// Which windows of the thread take keyboard and mouse input during the loop.
enum class DuiModalInput {
    Everywhere,      // every window
    ModalWindowOnly, // the modal window and its children; the rest is dropped
};

// Returns once the window is destroyed, or when GetMessage fails.
void RunModalLoop(HWND window, DuiModalInput input);
