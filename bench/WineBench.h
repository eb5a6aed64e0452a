// What the benchmark programs that run under Wine share: the clock, the
// figures of a series of runs, their report line, the message pump, and a
// bare host window.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

// Milliseconds from the performance counter.
inline double NowMs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return double(counter.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

struct Figures {
    double median;
    double mean;
};

inline Figures Summarise(std::vector<double> times) {
    if (times.empty())
        return {0, 0};
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], std::accumulate(times.begin(), times.end(), 0.0) / double(times.size())};
}

// Times `work` only; `setup` runs untimed before each run.
inline Figures Measure(int runs, const std::function<void()>& work, const std::function<void()>& setup = {}) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (setup)
            setup();
        const double start = NowMs();
        work();
        GdiFlush();
        times.push_back(NowMs() - start);
    }
    return Summarise(std::move(times));
}

// One line: the figures, and their ratio to the goal when there is one.
inline void Report(const char* what, const Figures& f, double goalMs) {
    if (goalMs > 0)
        std::printf("%-58s median %8.3f ms  mean %8.3f ms  (%.2f x the %.0f ms goal)\n", what, f.median,
                    f.mean, f.median / goalMs, goalMs);
    else
        std::printf("%-58s median %8.3f ms  mean %8.3f ms\n", what, f.median, f.mean);
}

// Handles every pending message (the paints among them) and waits for GDI.
inline void PumpUntilIdle() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    GdiFlush();
}

inline LRESULT CALLBACK BenchWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    return DefWindowProcW(window, message, wParam, lParam);
}

// A top-level window at (20, 20) for a host to take over.
inline HWND MakeBenchWindow(DWORD style, int width, int height) {
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = BenchWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"TcBench";
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    return CreateWindowExW(0, L"TcBench", L"bench", style, 20, 20, width, height, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}
