// The toolkit as a program starts it: the core (GDI+, the default font, the
// window class) and the standard controls that the core's windows are built
// with.
#pragma once

// The core's start-up, then the toolkit's own caption parts (picture, title
// label and caption buttons) for every host window and the edit boxes'
// context menu. Called once on the main thread before the first host window
// is made; safe to call again. False when GDI+ cannot start.
bool ToolkitStartup();
