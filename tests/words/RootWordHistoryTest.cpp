#include "words/RootWordHistory.h"

#include "words/RootWordCommands.h"
#include "words/RootWordImport.h"
#include "words/RootWordRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Command = std::function<void(MemoryRowTable&)>;

const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands = {
        {"add c", [](MemoryRowTable& list) { AppendRootWord(list, "c", "1"); }},
        {"weight of 2 is 7", [](MemoryRowTable& list) { list.SetCellText(2, kWeightColumn, "7"); }},
        {"reset weights", [](MemoryRowTable& list) { ResetWeights(list); }},
        {"clear", [](MemoryRowTable& list) { ClearRootWords(list); }},
        {"optimise", [](MemoryRowTable& list) { OptimiseRootWords(list); }},
        {"reorder by weight", [](MemoryRowTable& list) { ReorderByWeight(list); }},
        {"reorder by share", [](MemoryRowTable& list) { ReorderByShare(list); }},
        {"delete selected", [](MemoryRowTable& list) { DeleteSelectedRows(list); }},
        {"select 1", [](MemoryRowTable& list) { list.SetSelection(1, {1}); }},
        {"paste x y",
         [](MemoryRowTable& list) { PasteRootWords("x\t3\r\ny\t4\r\n", BannedWordList(), list); }},
        {"paste nothing", [](MemoryRowTable& list) { PasteRootWords("", BannedWordList(), list); }},
    };
    return commands;
}

struct Step {
    std::string action; // a command of Commands(), "undo" or "redo"
    std::vector<std::string> rows;
    std::size_t undoSteps;
    std::size_t redoSteps;
};

// Runs the steps from a list of rows; after each the rows and the steps
// available are what the table says.
void RunSteps(const char* name, const std::vector<std::string>& start, const std::vector<Step>& steps) {
    MemoryRowTable list = MakeRootWordList(start);
    RootWordHistory history;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (step.action == "undo")
            history.Undo(list);
        else if (step.action == "redo")
            history.Redo(list);
        else
            history.Change(list, [&] { Commands().at(step.action)(list); });
        const std::string where = std::string(name) + ", step " + std::to_string(i + 1) + " " + step.action;
        EXPECT_EQ(ShowRows(list), NumberedRows(step.rows)) << where;
        EXPECT_EQ(history.UndoSteps(), step.undoSteps) << where;
        EXPECT_EQ(history.RedoSteps(), step.redoSteps) << where;
        EXPECT_EQ(history.CanUndo(), step.undoSteps > 0) << where;
        EXPECT_EQ(history.CanRedo(), step.redoSteps > 0) << where;
    }
}

TEST(RootWordHistory, UndoAndRedoOfCommandSequences) {
    RunSteps("do, undo, redo, and a new command forgets the redo steps", {"a:5", "b:9"},
             {
                 {"add c", {"a:5", "b:9", "c:1"}, 1, 0},
                 {"undo", {"a:5", "b:9"}, 0, 1},
                 {"redo", {"a:5", "b:9", "c:1"}, 1, 0},
                 {"clear", {}, 2, 0},
                 {"undo", {"a:5", "b:9", "c:1"}, 1, 1},
                 {"undo", {"a:5", "b:9"}, 0, 2},
                 {"undo", {"a:5", "b:9"}, 0, 2}, // nothing left to undo
                 {"redo", {"a:5", "b:9", "c:1"}, 1, 1},
                 {"reset weights", {"a:1", "b:1", "c:1"}, 2, 0},
                 {"redo", {"a:1", "b:1", "c:1"}, 2, 0}, // nothing left to redo
                 {"undo", {"a:5", "b:9", "c:1"}, 1, 1},
                 {"undo", {"a:5", "b:9"}, 0, 2},
                 {"redo", {"a:5", "b:9", "c:1"}, 1, 1},
                 {"redo", {"a:1", "b:1", "c:1"}, 2, 0},
             });
    RunSteps("commands that leave the rows as they were are no steps", {"a:5", "b:9"},
             {
                 {"delete selected", {"a:5", "b:9"}, 0, 0},  // nothing selected
                 {"reorder by share", {"a:5", "b:9"}, 0, 0}, // no shares yet
                 {"paste nothing", {"a:5", "b:9"}, 0, 0},
                 {"select 1", {"a:5", "b:9"}, 0, 0},
                 {"reorder by weight", {"b:9", "a:5"}, 1, 0},
                 {"reorder by weight", {"b:9", "a:5"}, 1, 0}, // in that order already
             });
    RunSteps("every list command", {"连衣裙:10:1", "连衣裙女:20:3", "裙:30:2"},
             {
                 {"paste x y", {"x:3", "y:4"}, 1, 0},
                 {"undo", {"连衣裙:10:1", "连衣裙女:20:3", "裙:30:2"}, 0, 1},
                 {"reorder by share", {"连衣裙女:20:3", "裙:30:2", "连衣裙:10:1"}, 1, 0},
                 {"optimise", {"连衣裙女:20"}, 2, 0},
                 {"undo", {"连衣裙女:20:3", "裙:30:2", "连衣裙:10:1"}, 1, 1},
                 {"weight of 2 is 7", {"连衣裙女:20:3", "裙:7:2", "连衣裙:10:1"}, 2, 0},
                 {"select 1", {"连衣裙女:20:3", "裙:7:2", "连衣裙:10:1"}, 2, 0},
                 {"delete selected", {"裙:7:2", "连衣裙:10:1"}, 3, 0},
                 {"undo", {"连衣裙女:20:3", "裙:7:2", "连衣裙:10:1"}, 2, 1},
                 {"undo", {"连衣裙女:20:3", "裙:30:2", "连衣裙:10:1"}, 1, 2},
                 {"undo", {"连衣裙:10:1", "连衣裙女:20:3", "裙:30:2"}, 0, 3},
             });
}

TEST(RootWordHistory, UndoGivesBackTheSelectionTheCurrentRowAndTheShares) {
    MemoryRowTable list = MakeRootWordList({"a:1:10", "b:2:20", "c:3:30", "d:4:40"});
    list.SetCurrentRow(2);
    list.SelectRow(4);
    list.SelectRow(1); // the current row is not selected, and the order is 4, 1
    const std::string before = ShowRows(list);
    RootWordHistory history;
    history.Change(list, [&] { DeleteSelectedRows(list); });
    ASSERT_EQ(ShowRows(list), NumberedRows({"b:2:20", "c:3:30"}));
    list.SetSelection(1, {1, 2});

    ASSERT_TRUE(history.Undo(list));
    EXPECT_EQ(ShowRows(list), before);
    EXPECT_EQ(list.CurrentRow(), 2);
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{4, 1}));
    EXPECT_EQ(list.VisibleRow(), 2); // the current row is shown

    // Redo gives back the selection the list had when undo was asked.
    ASSERT_TRUE(history.Redo(list));
    EXPECT_EQ(ShowRows(list), NumberedRows({"b:2:20", "c:3:30"}));
    EXPECT_EQ(list.CurrentRow(), 1);
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{1, 2}));
}

TEST(RootWordHistory, SharesWrittenByARunBetweenCommandsAreKept) {
    MemoryRowTable list = MakeRootWordList({"a:1", "b:2"});
    RootWordHistory history;
    history.Change(list, [&] { AppendRootWord(list, "c", "3"); });
    for (int row = 1; row <= list.RowCount(); ++row) // a run writes the shares
        list.SetCellText(row, kShareColumn, std::to_string(row * 10));
    history.Change(list, [&] { ResetWeights(list); });
    history.Undo(list);
    EXPECT_EQ(ShowRows(list), NumberedRows({"a:1:10", "b:2:20", "c:3:30"}));
    history.Undo(list);
    EXPECT_EQ(ShowRows(list), NumberedRows({"a:1", "b:2"}));
    history.Redo(list);
    EXPECT_EQ(ShowRows(list), NumberedRows({"a:1:10", "b:2:20", "c:3:30"}));
}

// What is saved between runs of the program is the latest state: after every
// command, undo, redo and a run's shares (observed) it is the list as it stands.
TEST(RootWordHistory, TheLatestStateIsTheListAfterEveryAction) {
    MemoryRowTable list = MakeRootWordList({"a:1", "b:2"});
    RootWordHistory history;
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"observe at start", [&] { history.Observe(list); }},
        {"add", [&] { history.Change(list, [&] { AppendRootWord(list, "c", "3"); }); }},
        {"a run's shares, observed",
         [&] {
             for (int row = 1; row <= list.RowCount(); ++row)
                 list.SetCellText(row, kShareColumn, std::to_string(row));
             history.Observe(list);
         }},
        {"clear", [&] { history.Change(list, [&] { ClearRootWords(list); }); }},
        {"undo", [&] { history.Undo(list); }},
        {"redo", [&] { history.Redo(list); }},
    };
    for (const auto& [name, action] : actions) {
        const std::uint64_t revision = history.Revision();
        action();
        EXPECT_GT(history.Revision(), revision) << name;
        MemoryRowTable latest;
        history.Latest().RestoreTo(latest);
        EXPECT_EQ(ShowRows(latest), ShowRows(list)) << name;
    }
}

TEST(RootWordHistory, AChangeInsideAChangeIsPartOfIt) {
    MemoryRowTable list = MakeRootWordList({"a:1"});
    RootWordHistory history;
    history.Change(list, [&] {
        AppendRootWord(list, "b", "2");
        history.Change(list, [&] { AppendRootWord(list, "c", "3"); });
    });
    EXPECT_EQ(history.UndoSteps(), 1u);
    history.Undo(list);
    EXPECT_EQ(ShowRows(list), NumberedRows({"a:1"}));
}

// Weight edits numbered from 1: edit n writes "n" into row n % 50 + 1.
void EditWeight(MemoryRowTable& list, RootWordHistory& history, int edit) {
    history.Change(list, [&] { list.SetCellText(edit % 50 + 1, kWeightColumn, std::to_string(edit)); });
}

TEST(RootWordHistory, HoldsTheNewestHundredStepsAndDropsTheOldest) {
    std::vector<std::string> rows;
    for (int i = 0; i < 50; ++i) {
        // Appended, not "w" + ...: GCC 12 at -O3 warns wrongly about the prepend.
        std::string row = "w";
        row += std::to_string(i);
        row += ":0";
        rows.push_back(row);
    }
    MemoryRowTable list = MakeRootWordList(rows);
    RootWordHistory history;
    std::vector<std::string> states{ShowRows(list)}; // states[n]: after edit n
    for (int edit = 1; edit <= 150; ++edit) {
        EditWeight(list, history, edit);
        states.push_back(ShowRows(list));
    }
    EXPECT_EQ(history.UndoSteps(), 100u);
    int undone = 0;
    while (history.Undo(list))
        ++undone;
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(ShowRows(list), states[50]); // edits 1 to 50 can no longer be undone
    EXPECT_EQ(history.RedoSteps(), 100u);
    while (history.Redo(list)) {
    }
    EXPECT_EQ(ShowRows(list), states[150]);
}

// A list of distinct words, weights 1..100.
MemoryRowTable LargeList(int rows) {
    MemoryRowTable list;
    for (int row = 1; row <= rows; ++row)
        AppendRootWord(list, Gbk("词根") + std::to_string(row), std::to_string(row % 100 + 1));
    return list;
}

TEST(RootWordHistory, StatesShareWhatTheirCommandsLeftAlone) {
    MemoryRowTable list = LargeList(10000);
    RootWordHistory history;
    EditWeight(list, history, 1);
    const std::size_t oneEdit = history.HeldBytes(); // the list, and the one block the edit changed
    for (int edit = 2; edit <= 100; ++edit)
        EditWeight(list, history, edit);
    // A hundred copies would hold a hundred times as much; shared, each edit
    // adds the block it changed and its state's block pointers.
    EXPECT_LT(history.HeldBytes(), oneEdit * 5);

    // Deleting rows near the top renumbers every row after them, yet the
    // blocks of those rows are shared too.
    const std::size_t beforeDelete = history.HeldBytes();
    list.SetSelection(3, {3, 7});
    history.Change(list, [&] { DeleteSelectedRows(list); });
    EXPECT_LT(history.HeldBytes() - beforeDelete, oneEdit / 10);
}

TEST(RootWordHistory, DropsOldStepsToStayWithinItsMemory) {
    MemoryRowTable list = LargeList(2000);
    RootWordHistory unbounded;
    // Each reset gives every row a new weight, so no state shares a block.
    const auto resets = [&](RootWordHistory& history) {
        for (int round = 1; round <= 20; ++round)
            history.Change(list, [&] {
                for (int row = 1; row <= list.RowCount(); ++row)
                    list.SetCellText(row, kWeightColumn, std::to_string(round));
            });
    };
    resets(unbounded);
    ASSERT_EQ(unbounded.UndoSteps(), 20u);
    const std::size_t perState = unbounded.HeldBytes() / 21;

    RootWordHistory bounded({.steps = 100, .bytes = perState * 8});
    resets(bounded);
    EXPECT_LE(bounded.HeldBytes(), perState * 8);
    EXPECT_GE(bounded.UndoSteps(), 5u);
    EXPECT_LT(bounded.UndoSteps(), 8u);
    const std::size_t kept = bounded.UndoSteps();
    while (bounded.Undo(list)) {
    }
    // The oldest state left is the one after the reset that came before them.
    EXPECT_EQ(list.CellText(1, kWeightColumn), std::to_string(20 - kept));

    // The newest step stays, however little room there is.
    RootWordHistory tiny({.steps = 100, .bytes = 1});
    resets(tiny);
    EXPECT_EQ(tiny.UndoSteps(), 1u);
}

} // namespace
