// The root-word commands on the window's list, through the row table over
// the list view, give exactly the rows, selection and copied text that they
// give on the in-memory table: one behaviour, two implementations.
#include "app/ListViewRowTable.h"
#include "toolkit/TestHost.h"
#include "toolkit/ToolkitTestSupport.h"
#include "words/BannedWordList.h"
#include "words/MemoryRowTable.h"
#include "words/RootWordCommands.h"
#include "words/RootWordImport.h"
#include "words/RootWordRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// "word<TAB>weight" lines, GBK.
std::string RootWordText(const std::vector<std::pair<std::string, std::string>>& words) {
    std::string text;
    for (const auto& [word, weight] : words)
        text += Gbk(word) + "\t" + weight + "\r\n";
    return text;
}

TEST(ListViewRowTable, TheRootWordCommandsGiveTheSameRowsAsInMemory) {
    TestHost h(TestHost::NoCaption(), 500, 400);
    DuiListView list;
    DuiListViewOptions options;
    options.singleSelection = false;
    list.Create(h.hwnd(), {10, 10, 400, 300}, options);
    for (const char* caption : {"ID", "word", "weight", "share"})
        list.InsertColumn(0, caption, 80);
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
    const struct {
        const char* name;
        std::function<void(RowTable&)> command;
    } steps[] = {
        {"load", [&](RowTable& t) { LoadRootWords(text, banned, t); }},
        {"shares",
         [](RowTable& t) {
             for (int row = 1; row <= t.RowCount(); ++row)
                 t.SetCellText(row, kShareColumn, std::to_string((row * 37) % 11) + "%");
         }},
        {"reorder by weight", [](RowTable& t) { ReorderByWeight(t); }},
        {"reorder by share", [](RowTable& t) { ReorderByShare(t); }},
        {"optimise", [](RowTable& t) { OptimiseRootWords(t); }},
        {"delete selected",
         [&](RowTable& t) {
             for (int row : {4, 1, 3}) {
                 if (&t == &rows)
                     list.SelectRow(row);
                 else
                     memory.SelectRow(row);
             }
             DeleteSelectedRows(t);
         }},
        {"reset weights", [](RowTable& t) { ResetWeights(t); }},
        {"clear", [](RowTable& t) { ClearRootWords(t); }},
    };
    for (const auto& s : steps) {
        s.command(rows);
        s.command(memory);
        PumpMessages();
        EXPECT_EQ(ShowRows(rows), ShowRows(memory)) << s.name;
        EXPECT_EQ(list.SelectedRows(), memory.SelectedRows()) << s.name;
        EXPECT_EQ(CopyAllRootWords(rows), CopyAllRootWords(memory)) << s.name;
    }
}

} // namespace
