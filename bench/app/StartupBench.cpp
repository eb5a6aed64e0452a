// How long the program takes to come up, without the opening animation: the
// toolkit's start-up, the main window with all its controls, and the pending
// paints, until the first complete frame is on the screen (goal: under 500
// ms). Run a few times; each run is a fresh process, as a seller's start is.
//   build/win64/wine-run build/win64/bench/app/startup_bench.exe
#include "WineBench.h"
#include "app/MainWindow.h"
#include "toolkit/controls/DuiToolkit.h"

#include <cstdio>

namespace {

// Milliseconds since the process was made, as the system counts it.
double SinceProcessStart() {
    FILETIME created, exited, kernel, user, now;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& t) { return (ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return double(ticks(now) - ticks(created)) / 10000.0;
}

} // namespace

int wmain() {
    const double loaded = SinceProcessStart();
    const double start = NowMs();
    if (!ToolkitStartup())
        return 1;
    const double toolkit = NowMs();
    static MainWindow window;
    if (!window.Create(GetModuleHandleW(nullptr), false))
        return 1;
    const double built = NowMs();
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    GdiFlush();
    const double frame = NowMs();
    std::printf("process start to main (Wine's loading):  %7.1f ms\n", loaded);
    std::printf("toolkit start-up:                        %7.1f ms\n", toolkit - start);
    std::printf("main window with every control:          %7.1f ms\n", built - toolkit);
    std::printf("pending paints:                          %7.1f ms\n", frame - built);
    std::printf("start-up to the first complete frame:    %7.1f ms  (%.2f x the 500 ms goal)\n", frame - start,
                (frame - start) / 500);
    return 0;
}
