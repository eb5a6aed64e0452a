// Undo and redo of the root-word list in the real main window, 200,000 rows
// with their shares, each figure up to the list drawn again:
//   1. 清空列表 (the state before it is captured, blocks shared with the last one);
//   2. 撤销 of it: the rows written back in one pass (goal: under 200 ms);
//   3. 重做 of it.
//   build/win64/wine-run build/win64/bench/app/undo_bench.exe
#include "WineBench.h"
#include "app/MainWindow.h"
#include "app/RootWordMenu.h"
#include "toolkit/controls/DuiToolkit.h"
#include "util/CodePage.h"
#include "words/RootWordList.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kRows = 200'000;

// Distinct words of 6 to 10 bytes, weights 1..100, shares as a run leaves them.
void FillList(RowTable& list) {
    const std::string stem = Utf8ToGbk("词根");
    for (int row = 1; row <= kRows; ++row)
        AppendRootWord(list, stem + std::to_string(row), std::to_string(1 + row % 100),
                       std::to_string(row % 1000) + "." + std::to_string(row % 10));
}

} // namespace

int wmain() {
    if (!ToolkitStartup())
        return 1;
    static MainWindow window;
    if (!window.Create(GetModuleHandleW(nullptr), false))
        return 1;
    // The window's own menu object is private; one more over the same list
    // runs the same commands and history.
    RootWordMenu menu;
    menu.Build(window.Window(), window.RootWordRows());
    FillList(window.RootWordRows());
    PumpUntilIdle();

    const Figures clear = Measure(
        5,
        [&] {
            menu.Clear();
            PumpUntilIdle();
        },
        [&] {
            menu.Undo();
            PumpUntilIdle();
        });
    const Figures undo = Measure(
        7,
        [&] {
            menu.Undo();
            PumpUntilIdle();
        },
        [&] {
            menu.Clear();
            PumpUntilIdle();
        });
    const Figures redo = Measure(
        7,
        [&] {
            menu.Redo();
            PumpUntilIdle();
        },
        [&] {
            menu.Undo();
            PumpUntilIdle();
        });
    menu.Undo();
    if (window.RootWordRows().RowCount() != kRows)
        return 1; // a step was lost on the way
    Report("清空列表 of 200,000 rows, drawn", clear, 0);
    Report("撤销 of 清空列表, 200,000 rows drawn again", undo, 200);
    Report("重做 of 清空列表, drawn", redo, 0);
    return 0;
}
