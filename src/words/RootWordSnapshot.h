// The root-word list as it stood at one moment: every cell of its rows, its
// current row and its selection, for undo and redo (RootWordHistory).
//
// The rows are kept in blocks whose ends follow from the rows' own texts: a
// row whose hash has its low 7 bits clear ends a block (about 128 rows to a
// block, at most 1024). A capture takes a block of an earlier snapshot instead
// of a new copy wherever it holds exactly the same rows, so that
//   - a snapshot of an unchanged list costs only its block pointers;
//   - after a weight edited, a word added or rows deleted anywhere, only the
//     blocks around those rows are new: the ends depend on content, not on
//     row numbers, so the rows after a deletion fall into the same blocks again.
// The ID column lies outside the blocks for the same reason: every command
// numbers the rows 1 to n, so an ID is kept only where it is not its row's
// number, and the renumbering after a deletion leaves the later blocks alone.
#pragma once

#include "words/RowTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Consecutive rows' word, weight and share cells, their texts end to end.
struct RootWordBlock {
    static constexpr int kCellsPerRow = 3;

    std::string text;
    std::vector<std::uint32_t> ends; // where each cell's text ends in `text`
    std::uint64_t hash = 0;          // of the rows' texts, in order

    int Rows() const { return static_cast<int>(ends.size() / kCellsPerRow); }
    // Cell 0, 1 or 2 (word, weight, share) of row 0 .. Rows() - 1.
    std::string_view Cell(int row, int cell) const;
    // The memory the block holds.
    std::size_t Bytes() const { return sizeof(*this) + text.capacity() + ends.capacity() * sizeof(ends[0]); }
    bool operator==(const RootWordBlock& other) const { return text == other.text && ends == other.ends; }
};

class RootWordSnapshot {
public:
    using BlockPointer = std::shared_ptr<const RootWordBlock>;

    // An empty list.
    RootWordSnapshot() = default;

    // Reads the list. Blocks equal to one of `earlier`'s are that block.
    static RootWordSnapshot Capture(const RowTable& list, const RootWordSnapshot* earlier = nullptr);

    // Empties the list and writes it again in one pass as it was captured:
    // every cell, the current row (made visible) and the selection.
    void RestoreTo(RowTable& list) const;

    // Whether the rows hold the same texts, IDs included; the current row and
    // the selection are not compared. Blocks shared between the two compare
    // without reading their texts.
    bool SameRows(const RootWordSnapshot& other) const;

    int RowCount() const { return m_rowCount; }
    int CurrentRow() const { return m_currentRow; }
    const std::vector<int>& Selection() const { return m_selection; }
    // Calls `visit` with each row's cells in order: ID, word, weight, share.
    void ForEachRow(const std::function<void(std::span<const std::string_view>)>& visit) const;
    const std::vector<BlockPointer>& Blocks() const { return m_blocks; }
    // The memory the snapshot holds besides its blocks.
    std::size_t OwnBytes() const;

private:
    std::vector<BlockPointer> m_blocks;
    int m_rowCount = 0;
    // (row, ID) where the ID cell is not the row's number, by row.
    std::vector<std::pair<int, std::string>> m_otherIds;
    int m_currentRow = 0;
    std::vector<int> m_selection;
};
