#include "app/KeyboardShortcutHook.h"

namespace {

HHOOK g_hook = nullptr;
KeyPressRoutine g_routine;
int g_held = 0;

// The modifier a key stands for, or 0.
int ModifierOf(DWORD virtualKey) {
    switch (virtualKey) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        return kModifierShift;
    case VK_LCONTROL:
    case VK_RCONTROL:
        return kModifierControl;
    case VK_LMENU:
    case VK_RMENU:
        return kModifierAlt;
    case VK_LWIN:
    case VK_RWIN:
        return kModifierWindows;
    default:
        return 0;
    }
}

LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code == HC_ACTION) {
        const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        const bool down = (key->flags & LLKHF_UP) == 0;
        g_held = HeldModifierAfter(g_held, key->vkCode, down);
        if (down && g_routine)
            g_routine(g_held, int(key->vkCode));
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

} // namespace

int HeldModifierAfter(int held, DWORD virtualKey, bool down) {
    const int modifier = ModifierOf(virtualKey);
    if (!modifier)
        return held;
    return down ? modifier : 0;
}

bool InstallKeyboardShortcutHook(KeyPressRoutine routine) {
    g_routine = std::move(routine);
    if (!g_hook)
        g_hook = SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardProc, GetModuleHandleW(nullptr), 0);
    return g_hook != nullptr;
}
