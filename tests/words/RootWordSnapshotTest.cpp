/*
 * Checks RootWordSnapshot. Capture copies a list's cells, current row and selection into blocks of
 * rows, and RestoreTo writes them into another table. SameRows compares cells alone, and a capture
 * given an earlier snapshot reuses that snapshot's blocks for unchanged rows. Sharing is measured
 * by comparing the two snapshots' Blocks() with ==, and every restored list must print exactly
 * like its source.
 */
#include "words/RootWordSnapshot.h"

#include "words/RootWordCommands.h"
#include "words/RootWordRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Counts, over every pair of one block from each snapshot, the pairs that compare equal; a block
// equal to several others counts once per match.
std::size_t SharedBlocks(const RootWordSnapshot& a, const RootWordSnapshot& b) {
    std::size_t shared = 0;
    for (const auto& block : a.Blocks())
        for (const auto& other : b.Blocks())
            shared += block == other ? 1 : 0;
    return shared;
}

MemoryRowTable ListOf(int rows) {
    MemoryRowTable list;
    for (int row = 1; row <= rows; ++row)
        AppendRootWord(list, Gbk("词根") + std::to_string(row), std::to_string(row % 100 + 1),
                       row % 3 ? std::to_string(row % 7) : "");
    return list;
}

// Every cell, the IDs among them even where they are not the row numbers, the
// current row and the selection come back as they were.
TEST(RootWordSnapshot, RestoresTheListExactly) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::pair<int, std::string>> ids; // written over the numbers
        int current;
        std::vector<int> selection;
    } cases[] = {
        {"empty", {}, {}, 0, {}},
        {"shares and selection", {"a:1:10", "b:x", "c::", "d:4:0"}, {}, 3, {4, 2}},
        {"the current row outside the selection", {"a:1", "b:2"}, {}, 1, {2}},
        {"IDs that are not the numbers", {"a:1", "b:2", "c:3"}, {{1, "7"}, {3, ""}}, 0, {}},
        {"empty cells and a tab in a word", {"a\tb:5", ":", "c:"}, {}, 2, {2}},
    };
    for (const auto& c : cases) {
        MemoryRowTable list = MakeRootWordList(c.rows);
        for (const auto& [row, id] : c.ids)
            list.SetCellText(row, kIdColumn, id);
        list.SetSelection(c.current, c.selection);
        const std::string rows = ShowRows(list);
        const RootWordSnapshot snapshot = RootWordSnapshot::Capture(list);

        // The target holds other rows, a share and a selection, so RestoreTo must replace all of
        // them rather than merge.
        MemoryRowTable other = MakeRootWordList({"old:1:1", "older:2"});
        other.SetSelection(2, {1, 2});
        snapshot.RestoreTo(other);
        EXPECT_EQ(ShowRows(other), rows) << c.name;
        EXPECT_EQ(other.CurrentRow(), c.current) << c.name;
        EXPECT_EQ(other.SelectedRows(), c.selection) << c.name;
        EXPECT_TRUE(RootWordSnapshot::Capture(other).SameRows(snapshot)) << c.name;
    }
}

TEST(RootWordSnapshot, SameRowsComparesEveryCell) {
    const MemoryRowTable base = MakeRootWordList({"a:1:5", "b:2"});
    const RootWordSnapshot snapshot = RootWordSnapshot::Capture(base);
    const struct {
        const char* name;
        std::function<void(MemoryRowTable&)> change;
        bool same;
    } cases[] = {
        {"nothing", [](MemoryRowTable&) {}, true},
        {"the selection only", [](MemoryRowTable& l) { l.SetSelection(2, {1}); }, true},
        {"a word", [](MemoryRowTable& l) { l.SetCellText(2, kWordColumn, "c"); }, false},
        {"a weight", [](MemoryRowTable& l) { l.SetCellText(1, kWeightColumn, "2"); }, false},
        {"a share", [](MemoryRowTable& l) { l.SetCellText(2, kShareColumn, "1"); }, false},
        {"an ID", [](MemoryRowTable& l) { l.SetCellText(2, kIdColumn, "9"); }, false},
        {"text moved between cells",
         [](MemoryRowTable& l) {
             // Word "a1" with an empty weight joins to the same text as "a" and "1", so SameRows
             // must compare cell by cell to see the change.
             l.SetCellText(1, kWordColumn, "a1");
             l.SetCellText(1, kWeightColumn, "");
         },
         false},
        {"a row more", [](MemoryRowTable& l) { AppendRootWord(l, "c", "3"); }, false},
    };
    for (const auto& c : cases) {
        MemoryRowTable list = MakeRootWordList({"a:1:5", "b:2"});
        c.change(list);
        EXPECT_EQ(RootWordSnapshot::Capture(list).SameRows(snapshot), c.same) << c.name;
        // Capturing with the snapshot as the earlier one, so that its blocks are reused, must give
        // the same answer.
        EXPECT_EQ(RootWordSnapshot::Capture(list, &snapshot).SameRows(snapshot), c.same) << c.name;
    }
}

// A capture shares the earlier snapshot's blocks of unchanged rows, wherever
// the change was: block ends follow the rows' texts, not their numbers.
TEST(RootWordSnapshot, SharesTheBlocksOfUnchangedRows) {
    const struct {
        const char* name;
        std::function<void(MemoryRowTable&)> change;
        // Upper bound on blocks of the later capture that it could not take from the earlier one.
        std::size_t newBlocks; // at most
    } cases[] = {
        {"unchanged", [](MemoryRowTable&) {}, 0},
        {"one weight", [](MemoryRowTable& l) { l.SetCellText(5000, kWeightColumn, "0"); }, 1},
        {"a row added", [](MemoryRowTable& l) { AppendRootWord(l, "new", "1"); }, 1},
        {"two rows deleted near the top",
         [](MemoryRowTable& l) {
             l.SetSelection(0, {3, 40});
             DeleteSelectedRows(l);
         },
         2},
        {"a row deleted in the middle",
         [](MemoryRowTable& l) {
             l.SetSelection(0, {5000});
             DeleteSelectedRows(l);
         },
         2},
    };
    // Ten thousand rows give enough blocks that a change touching one or two of them stands out.
    MemoryRowTable original = ListOf(10000);
    const RootWordSnapshot earlier = RootWordSnapshot::Capture(original);
    ASSERT_GT(earlier.Blocks().size(), 40u); // about 128 rows to a block
    ASSERT_LT(earlier.Blocks().size(), 160u);
    for (const auto& c : cases) {
        MemoryRowTable list = ListOf(10000);
        c.change(list);
        const RootWordSnapshot later = RootWordSnapshot::Capture(list, &earlier);
        const std::size_t shared = SharedBlocks(later, earlier);
        // Each deleted row may cost one new block where it lay, which is why two deletions allow
        // two.
        EXPECT_LE(later.Blocks().size() - shared, c.newBlocks) << c.name;
        MemoryRowTable restored;
        later.RestoreTo(restored);
        // Reused blocks must still restore every row of the changed list.
        EXPECT_EQ(ShowRows(restored), ShowRows(list)) << c.name;
    }
}

} // namespace
