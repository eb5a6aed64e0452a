// The main window at another size: a seller's full window (2,000 root words,
// 2,000 titles) maximized, restored, and resized a step at a time as a drag
// of its edge does (goal: under 50 ms a step), each until the window is idle
// again with its new frame on the screen.
//   build/win64/wine-run build/win64/bench/app/resize_bench.exe
#include "WineBench.h"
#include "app/MainWindow.h"
#include "toolkit/controls/DuiToolkit.h"
#include "util/CodePage.h"
#include "words/RootWordList.h"

#include <cstdio>
#include <string>

namespace {

void Fill(MainWindow& window) {
    const std::u16string pool =
        Utf8ToUtf16("春夏秋冬新款韩版修身显瘦时尚百搭气质优雅休闲宽松长短中大码女装潮流复古简约纯棉透气");
    std::string titles;
    for (int i = 0; i < 2000; ++i) {
        const std::u16string word{pool[std::size_t(i) % pool.size()], pool[std::size_t(i / 30) % pool.size()],
                                  pool[std::size_t(i / 900) % pool.size()]};
        AppendRootWord(window.RootWordRows(), Utf16ToGbk(word), std::to_string(1 + i % 100));
        std::u16string title = Utf8ToUtf16("连衣裙");
        for (int j = 0; j < 9; ++j)
            title += pool[std::size_t(i * 7 + j * 13) % pool.size()];
        titles += Utf16ToGbk(title) + std::to_string(i) + "\r\n";
    }
    window.ResultBox().SetText(titles);
}

} // namespace

int wmain() {
    if (!ToolkitStartup())
        return 1;
    static MainWindow window;
    if (!window.Create(GetModuleHandleW(nullptr), false))
        return 1;
    Fill(window);
    PumpUntilIdle();
    const HWND hwnd = window.Window();
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);

    constexpr int kRuns = 15;
    const Figures maximize = Measure(
        kRuns,
        [&] {
            ShowWindow(hwnd, SW_MAXIMIZE);
            PumpUntilIdle();
        },
        [&] {
            ShowWindow(hwnd, SW_RESTORE);
            PumpUntilIdle();
        });
    const Figures restore = Measure(
        kRuns,
        [&] {
            ShowWindow(hwnd, SW_RESTORE);
            PumpUntilIdle();
        },
        [&] {
            ShowWindow(hwnd, SW_MAXIMIZE);
            PumpUntilIdle();
        });
    ShowWindow(hwnd, SW_RESTORE);
    PumpUntilIdle();
    // A drag of the bottom right corner of a window as large as the screen.
    const int width = work.right - work.left - 20;
    const int height = work.bottom - work.top - 20;
    int step = 0;
    const Figures drag = Measure(kRuns * 2, [&] {
        const int by = (step++ % 2) * 10;
        SetWindowPos(hwnd, nullptr, 0, 0, width - by, height - by,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        PumpUntilIdle();
    });
    std::printf("the window with 2,000 root words and 2,000 titles, a %ld x %ld work area\n",
                work.right - work.left, work.bottom - work.top);
    Report("maximized from 650 x 537, to idle", maximize, 50);
    Report("restored from maximized, to idle", restore, 50);
    Report("a drag step of a window of the screen's size, to idle", drag, 50);
    return 0;
}
