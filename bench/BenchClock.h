// The clock of the benchmark programs that run under Wine.
#pragma once

#include <windows.h>

// Milliseconds from the performance counter.
inline double NowMs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return double(counter.QuadPart) * 1000.0 / double(frequency.QuadPart);
}
