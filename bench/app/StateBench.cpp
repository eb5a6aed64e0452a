// The working state kept between runs, 200,000 root words with their shares
// and 20,000 titles in the result box:
//   1. start-up with that state: the file read back, the toolkit, the main
//      window filled with it, up to its first complete frame (goal: under 1 s);
//   2. what the window thread spends on a save after a change: the check for
//      changes and the snapshot handed to the saving thread (goal: under 16 ms);
//   3. the saving thread's part, the file encoded and written (no goal: the
//      window does not wait for it);
//   4. closing: the state handed over and waited for.
//   build/win64/wine-run build/win64/bench/app/state_bench.exe
#include "WineBench.h"
#include "app/MainWindow.h"
#include "app/state/WorkingStateFile.h"
#include "toolkit/controls/DuiToolkit.h"
#include "util/CodePage.h"
#include "words/MemoryRowTable.h"
#include "words/RootWordList.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kRows = 200'000;
constexpr int kTitles = 20'000;

WorkingState LargeState() {
    MemoryRowTable list;
    const std::string stem = Utf8ToGbk("词根");
    for (int row = 1; row <= kRows; ++row)
        AppendRootWord(list, stem + std::to_string(row), std::to_string(1 + row % 100),
                       std::to_string(row % 1000) + "." + std::to_string(row % 10));
    WorkingState state;
    state.rootWords = RootWordSnapshot::Capture(list);
    state.mainWords = Utf8ToGbk("连衣裙--1999\r\n吊带裙--1999");
    state.settings = {"58", "60", "1", "15"};
    state.resultHeader = Utf8ToGbk("生成结果【本次共生成20000个标题】");
    const std::string title = Utf8ToGbk("连衣裙夏季新款韩版修身显瘦雪纺女装气质长裙");
    for (int i = 0; i < kTitles; ++i)
        state.results += title + std::to_string(100000 + i) + "\r\n";
    return state;
}

} // namespace

int wmain() {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / L"tc-state-bench" / L"state.dat";
    {
        const WorkingState state = LargeState();
        const double start = NowMs();
        if (!SaveWorkingState(file, state))
            return 1;
        const double written = NowMs() - start;
        std::printf("the saving thread's part: encoded and written, %.1f MB   %8.1f ms\n",
                    double(std::filesystem::file_size(file)) / 1e6, written);
    }

    const double start = NowMs();
    WorkingStateLoad load = LoadWorkingState(file);
    if (!load.state)
        return 1;
    const double loaded = NowMs();
    if (!ToolkitStartup())
        return 1;
    static MainWindow window;
    if (!window.Create(GetModuleHandleW(nullptr), false, &*load.state))
        return 1;
    load.state.reset();
    const double built = NowMs();
    PumpUntilIdle();
    const double frame = NowMs();
    std::printf("start-up: the file read back                          %8.1f ms\n", loaded - start);
    std::printf("start-up: toolkit and the window filled with it       %8.1f ms\n", built - loaded);
    std::printf("start-up: pending paints                              %8.1f ms\n", frame - built);
    std::printf("start-up with the state to the first complete frame  %8.1f ms  (%.2f x the 1000 ms goal)\n",
                frame - start, (frame - start) / 1000);
    if (window.RootWordRows().RowCount() != kRows)
        return 1;

    window.KeepState(file);
    int change = 0;
    const Figures save = Measure(
        9, [&] { window.SaveStateIfChanged(); },
        [&] {
            Sleep(400); // the saving thread is done with the one before
            window.MainWordBox().SetText(Utf8ToGbk("连衣裙--") + std::to_string(++change));
        });
    Report("a save after a change, the window thread's part", save, 16);
    const Figures close = Measure(
        3, [&] { window.SaveStateAndWait(); },
        [&] { window.MainWordBox().SetText(Utf8ToGbk("连衣裙--") + std::to_string(++change)); });
    Report("closing: the state handed over and written", close, 0);
    std::error_code error;
    std::filesystem::remove_all(file.parent_path(), error);
    return 0;
}
