// The system-wide keyboard hook: every key press in any program is reported
// with the one modifier key held (Shift 16, Ctrl 17, Alt 18, Windows 91, or 0).
// Only one modifier is remembered: pressing a second one replaces the first,
// and releasing any modifier clears it. The routine runs on the thread that
// installed the hook, inside the system's call: it must be quick.
#pragma once

#include <windows.h>

#include <functional>

using KeyPressRoutine = std::function<void(int heldModifier, int virtualKey)>;

// Installs the hook once (a second call only replaces the routine); false when
// the system refuses it.
bool InstallKeyboardShortcutHook(KeyPressRoutine routine);

// The modifier held after a key goes down or up, from the one held before.
int HeldModifierAfter(int held, DWORD virtualKey, bool down);

inline constexpr int kModifierShift = 16;
inline constexpr int kModifierControl = 17;
inline constexpr int kModifierAlt = 18;
inline constexpr int kModifierWindows = 91;
