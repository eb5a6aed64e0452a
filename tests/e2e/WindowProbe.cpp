// What the end-to-end tests ask of the windows on the screen, as any program
// of the session could:
//   e2e_probe topmost TITLE    prints 1 when the window of that title stays on top, else 0
//   e2e_probe iconic TITLE     prints 1 when it is minimised, else 0
//   e2e_probe minimise TITLE   minimises it (there is no window manager to click)
//   e2e_probe zoomed TITLE     prints 1 when it is maximised, else 0
//   e2e_probe rect TITLE       prints its left, top, width and height, and those of the
//                              place a restore gives it back
// Exit code 2 when there is no such window or the command is unknown.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc < 3)
        return 2;
    HWND window = FindWindowW(nullptr, argv[2]);
    if (!window)
        return 2;
    const wchar_t* command = argv[1];
    if (std::wcscmp(command, L"topmost") == 0) {
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
        std::printf("%d\n", (style & WS_EX_TOPMOST) ? 1 : 0);
        return 0;
    }
    if (std::wcscmp(command, L"iconic") == 0) {
        std::printf("%d\n", IsIconic(window) ? 1 : 0);
        return 0;
    }
    if (std::wcscmp(command, L"zoomed") == 0) {
        std::printf("%d\n", IsZoomed(window) ? 1 : 0);
        return 0;
    }
    if (std::wcscmp(command, L"rect") == 0) {
        RECT now{};
        GetWindowRect(window, &now);
        WINDOWPLACEMENT place{};
        place.length = sizeof place;
        GetWindowPlacement(window, &place);
        const RECT& normal = place.rcNormalPosition;
        std::printf("%ld %ld %ld %ld %ld %ld %ld %ld\n", now.left, now.top, now.right - now.left,
                    now.bottom - now.top, normal.left, normal.top, normal.right - normal.left,
                    normal.bottom - normal.top);
        return 0;
    }
    if (std::wcscmp(command, L"minimise") == 0) {
        ShowWindow(window, SW_MINIMIZE);
        return 0;
    }
    return 2;
}
