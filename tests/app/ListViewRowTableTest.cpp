// The root-word commands on the window's list, through the row table over
// the list view, give exactly the rows, selection and copied text that they
// give on the in-memory table, and so do their undo and redo: one behaviour,
// two implementations.
#include "app/ListViewRowTable.h"
#include "toolkit/TestHost.h"
#include "toolkit/ToolkitTestSupport.h"
#include "words/BannedWordList.h"
#include "words/MemoryRowTable.h"
#include "words/RootWordCommands.h"
#include "words/RootWordHistory.h"
#include "words/RootWordImport.h"
#include "words/RootWordRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// "word<TAB>weight" lines, GBK.
std::string RootWordText(const std::vector<std::pair<std::string, std::string>>& words) {
    // Each pair becomes the word's GBK bytes, a tab, the weight unchanged and CRLF. For example
    // {"夏季", "9"} gives Gbk("夏季") + "\t9\r\n", and the eight pairs below make one text that both
    // tables load.
    std::string text;
    for (const auto& [word, weight] : words)
        text += Gbk(word) + "\t" + weight + "\r\n";
    return text;
}

TEST(ListViewRowTable, TheRootWordCommandsGiveTheSameRowsAsInMemory) {
    TestHost h(TestHost::NoCaption(), 500, 400);
    DuiListView list;
    DuiListViewOptions options;
    // Off so that the list can hold the three-row selection of the "select" step.
    options.singleSelection = false;
    list.Create(h.hwnd(), {10, 10, 400, 300}, options);
    for (const char* caption : {"ID", "word", "weight", "share"})
        list.InsertColumn(0, caption, 80);
    // The row table works on the list itself, so the list's own selection and current row are read
    // back below rather than through the row table.
    ListViewRowTable rows(list);
    MemoryRowTable memory;
    const BannedWordList banned;
    const std::string text = RootWordText({{"连衣裙", "5"},
                                           {"连衣裙女", "3"},
                                           {"夏季", "9"},
                                           {"夏季新款", "1"},
                                           {"韩版", "7"},
                                           {"修身", "2"},
                                           {"雪纺", "4"},
                                           {"碎花", "8"}});
    // The list commands run as the menu runs them, each an undo step.
    RootWordHistory onScreen;
    RootWordHistory inMemory;
    // Each table has its own history, chosen by address, so an undo on one table never touches the
    // other's steps.
    const auto historyOf = [&](RowTable& t) -> RootWordHistory& { return &t == &rows ? onScreen : inMemory; };
    const auto undoable = [&](std::function<void(RowTable&)> command) {
        // The command is captured by copy because the step array outlives this call; Change runs
        // it on the table it is given and keeps it as one undo step.
        return [&historyOf, command](RowTable& t) { historyOf(t).Change(t, [&] { command(t); }); };
    };
    // Undo and redo are not wrapped in Change, so they add no step of their own.
    const auto undo = [&](RowTable& t) { historyOf(t).Undo(t); };
    const auto redo = [&](RowTable& t) { historyOf(t).Redo(t); };
    const struct {
        const char* name;
        std::function<void(RowTable&)> command;
        // Empty means the step's selection is only compared between the two tables.
        std::vector<int> selection{}; // after it, where the step is about it
    } steps[] = {
        {"load", undoable([&](RowTable& t) { LoadRootWords(text, banned, t); })},
        {"shares",
         [](RowTable& t) {
             // Shares are set outside the history and are not an undo step. row * 37 % 11 gives 4,
             // 8, 1, 5, 9, 2, 6, 10 for rows 1 to 8, all distinct, so reorder by share has exactly
             // one order to reach.
             for (int row = 1; row <= t.RowCount(); ++row)
                 t.SetCellText(row, kShareColumn, std::to_string((row * 37) % 11) + "%");
         }},
        {"reorder by weight", undoable([](RowTable& t) { ReorderByWeight(t); })},
        {"reorder by share", undoable([](RowTable& t) { ReorderByShare(t); })},
        {"optimise", undoable([](RowTable& t) { OptimiseRootWords(t); })},
        {"undo optimise", undo},
        {"select", [](RowTable& t) { t.SetSelection(2, {4, 1, 3}); }},
        {"delete selected", undoable([](RowTable& t) { DeleteSelectedRows(t); })},
        {"reset weights", undoable([](RowTable& t) { ResetWeights(t); })},
        {"clear", undoable([](RowTable& t) { ClearRootWords(t); })},
        {"undo clear", undo},
        {"undo reset weights", undo},
        {"undo delete selected: the selection is back", undo, {4, 1, 3}},
        {"redo delete selected", redo},
        {"redo reset weights", redo},
    };
    for (const auto& s : steps) {
        s.command(rows);
        s.command(memory);
        // Runs pending window messages before the list is read back.
        PumpMessages();
        EXPECT_EQ(ShowRows(rows), ShowRows(memory)) << s.name;
        EXPECT_EQ(list.SelectedRows(), memory.SelectedRows()) << s.name;
        EXPECT_EQ(list.CurrentRow(), memory.CurrentRow()) << s.name;
        if (!s.selection.empty()) {
            EXPECT_EQ(list.SelectedRows(), s.selection) << s.name;
        }
        EXPECT_EQ(CopyAllRootWords(rows), CopyAllRootWords(memory)) << s.name;
    }
}

} // namespace
