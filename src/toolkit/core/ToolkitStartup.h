// The toolkit's process-wide state, set up once by ToolkitCoreStartup on the main
// thread before the first host window is made.
#pragma once

#include "toolkit/core/DibSurface.h"
#include "toolkit/core/GdiplusOwners.h"

#include <string>

// The class of the windows the toolkit makes itself (message boxes, menus).
inline constexpr wchar_t kToolkitWindowClass[] = L"Re_DirovaDE";
// The pictures the toolkit's controls are drawn with, PNG files embedded as
// RCDATA resources of every program that links the toolkit.
enum class DuiArtwork {
    CaptionSprite,   // 729 x 20: caption buttons, three states each
    ShineSprite,     // 55 x 28: shine-button faces at x 0, 14, 28
    MessageBoxIcons, // 200 x 40: error, warning, question, information, success
    MessageBoxBody,  // 2 x 160: the message box's translucent white body
    MenuCheck,       // 20 x 20: the check mark of a checked menu row
    CheckBoxStrip,   // 51 x 17: list check boxes, unchecked at x 0, checked at x 34
};
// The resource name of a picture.
const wchar_t* ArtworkResource(DuiArtwork which);

struct ToolkitState {
    bool started = false;
    ULONG_PTR gdiplusToken = 0;
    // 6 on Vista and 7, the only systems whose DWM blur the skin asks for.
    int systemMajorVersion = 0;
    // The original of the shared default font: only copied, never drawn with
    // (see DefaultFont).
    UniqueGpFont defaultFont; // size 12, regular, pixel units
    std::wstring defaultFontFace;
    HCURSOR arrowCursor = nullptr;
};

ToolkitState& Toolkit();

// GDI+, the system version, the default font, the arrow cursor and the
// window class. Safe to call again; false when GDI+ cannot start. Programs
// call ToolkitStartup (toolkit/controls/DuiToolkit.h), which runs this first.
bool ToolkitCoreStartup();

// A GDI+ object must not be used by two threads at once, and a worker thread
// may show message boxes of its own: each thread draws with its own copy of the
// default font and of each picture, made on first use. nullptr when the
// program lacks the picture.
GpFont* DefaultFont();
GpBitmap* Artwork(DuiArtwork which);

// This thread's scratch buffer, grown to hold a window of that size;
// cross-fades compose into it.
DibSurface& ScratchBuffer(int width, int height);

// A worker thread that showed toolkit windows calls this before it ends: its
// copies above are released while GDI+ can still be called safely. Left to
// the thread's end they would be released while the thread detaches from the
// system's libraries, where GDI+ faults under Wine; a thread that never calls
// this leaks them rather than risk that.
void ReleaseThreadResources();

// The major version of the running system, read without the compatibility
// shims that make GetVersionEx lie.
int ReadSystemMajorVersion();
