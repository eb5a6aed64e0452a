// What the end-to-end tests ask of the windows on the screen, as any program
// of the session could: whether the window of that title stays on top.
//   e2e_probe topmost TITLE    prints 1 or 0; exit code 2 when there is no such window
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc < 3 || std::wcscmp(argv[1], L"topmost") != 0)
        return 2;
    HWND window = FindWindowW(nullptr, argv[2]);
    if (!window)
        return 2;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    std::printf("%d\n", (style & WS_EX_TOPMOST) ? 1 : 0);
    return 0;
}
