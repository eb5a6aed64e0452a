/*
 * Captures the list into content-defined blocks of word, weight and share cells, and writes it
 * back on restore. Capture passes each row's cells to BlockBuilder, which hashes them with FNV
 * mixed by Mix. It ends a block where the row hash's low 7 bits are clear or at 1024 rows. Take
 * then reuses an earlier snapshot's block whose hash and texts match. IDs equal to their row
 * number are not stored; ForEachRow makes them again and splices in m_otherIds in row order.
 */
#include "words/RootWordSnapshot.h"

#include "words/RootWordList.h"

#include <array>
#include <charconv>
#include <unordered_map>

namespace {

constexpr std::uint64_t kEndMask = 127; // a row whose hash has these bits clear ends its block
constexpr int kMaxBlockRows = 1024;

// The 64-bit FNV offset basis and prime; Fnv applies XOR before the multiply, as FNV-1a does.
constexpr std::uint64_t kFnvBasis = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::uint64_t Fnv(std::string_view bytes, std::uint64_t hash) {
    for (unsigned char byte : bytes)
        hash = (hash ^ byte) * kFnvPrime;
    return hash;
}

// FNV's low bits depend on little of the input; the block ends are read from
// them, so they are mixed first (the final step of splitmix64).
std::uint64_t Mix(std::uint64_t hash) {
    hash = (hash ^ (hash >> 30)) * 0xBF58476D1CE4E5B9ull;
    hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EBull;
    return hash ^ (hash >> 31);
}

// The order of a block's cells; Cell(row, 0..2) and ForEachRow rely on it being word, weight,
// share.
constexpr std::array<int, RootWordBlock::kCellsPerRow> kBlockColumns = {kWordColumn, kWeightColumn,
                                                                        kShareColumn};

// The row's number as its ID cell holds it.
std::string_view NumberText(int row, std::array<char, 16>& buffer) {
    // Sixteen chars hold any int in decimal with its sign, so to_chars always has room here.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), row).ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// Gathers rows into a block and hands out an earlier snapshot's block when
// that one holds the same rows.
class BlockBuilder {
public:
    // Indexes the earlier blocks by hash; when two share a hash, emplace keeps the first one.
    explicit BlockBuilder(const RootWordSnapshot* earlier) {
        if (!earlier)
            return;
        for (const RootWordSnapshot::BlockPointer& block : earlier->Blocks())
            m_earlier.emplace(block->hash, block);
    }

    // Adds a row; true when it ends the block.
    bool Add(const std::array<std::string, RootWordBlock::kCellsPerRow>& cells) {
        std::uint64_t rowHash = kFnvBasis;
        for (const std::string& cell : cells) {
            m_block.text += cell;
            m_block.ends.push_back(static_cast<std::uint32_t>(m_block.text.size()));
            rowHash = Fnv(cell, rowHash);
            rowHash = (rowHash ^ 0xFF) * kFnvPrime; // "ab" + "" differs from "a" + "b"
        }
        rowHash = Mix(rowHash);
        // Each row hash is folded in through Mix, so the block hash depends on the rows' order as
        // well as their texts.
        m_block.hash = Mix(m_block.hash ^ rowHash);
        // Example: a row hash whose low 7 bits are all zero ends the block; otherwise the block
        // ends at its 1024th row.
        return (rowHash & kEndMask) == 0 || m_block.Rows() == kMaxBlockRows;
    }

    bool Empty() const { return m_block.ends.empty(); }

    RootWordSnapshot::BlockPointer Take() {
        RootWordSnapshot::BlockPointer block;
        // A hash match alone is not enough: text and ends are compared too, so a collision gives a
        // new block and never a wrong one.
        if (auto it = m_earlier.find(m_block.hash); it != m_earlier.end() && *it->second == m_block)
            block = it->second;
        else
            block = std::make_shared<const RootWordBlock>(std::move(m_block));
        // Resets text, ends and hash after the move, so the next block's hash starts again from 0.
        m_block = {};
        return block;
    }

private:
    std::unordered_map<std::uint64_t, RootWordSnapshot::BlockPointer> m_earlier;
    RootWordBlock m_block;
};

} // namespace

std::string_view RootWordBlock::Cell(int row, int cell) const {
    // Cells are stored flat. Example: row 2, cell 1 is index 7, whose text runs from ends[6] to
    // ends[7].
    const std::size_t index = static_cast<std::size_t>(row * kCellsPerRow + cell);
    const std::size_t begin = index == 0 ? 0 : ends[index - 1];
    return std::string_view(text).substr(begin, ends[index] - begin);
}

RootWordSnapshot RootWordSnapshot::Capture(const RowTable& list, const RootWordSnapshot* earlier) {
    RootWordSnapshot snapshot;
    snapshot.m_rowCount = list.RowCount();
    snapshot.m_currentRow = list.CurrentRow();
    snapshot.m_selection = list.SelectedRows();
    BlockBuilder builder(earlier);
    std::array<char, 16> digits;
    std::array<std::string, RootWordBlock::kCellsPerRow> cells;
    for (int row = 1; row <= snapshot.m_rowCount; ++row) {
        std::string id = list.CellText(row, kIdColumn);
        // Only IDs that differ from their row number are kept, in rising row order, which
        // ForEachRow's single forward walk relies on.
        if (id != NumberText(row, digits))
            snapshot.m_otherIds.emplace_back(row, std::move(id));
        for (std::size_t cell = 0; cell < cells.size(); ++cell)
            cells[cell] = list.CellText(row, kBlockColumns[cell]);
        if (builder.Add(cells))
            snapshot.m_blocks.push_back(builder.Take());
    }
    // The last rows rarely end on a boundary, so they form a final shorter block.
    if (!builder.Empty())
        snapshot.m_blocks.push_back(builder.Take());
    return snapshot;
}

void RootWordSnapshot::ForEachRow(const std::function<void(std::span<const std::string_view>)>& visit) const {
    std::array<char, 16> digits;
    std::array<std::string_view, 1 + RootWordBlock::kCellsPerRow> cells;
    auto otherId = m_otherIds.begin();
    int row = 0;
    for (const BlockPointer& block : m_blocks) {
        for (int inBlock = 0; inBlock < block->Rows(); ++inBlock) {
            ++row;
            // m_otherIds is sorted by row, so one iterator advancing with the rows finds each
            // stored ID.
            if (otherId != m_otherIds.end() && otherId->first == row)
                cells[0] = (otherId++)->second;
            else
                cells[0] = NumberText(row, digits);
            for (int cell = 0; cell < RootWordBlock::kCellsPerRow; ++cell)
                cells[static_cast<std::size_t>(cell + 1)] = block->Cell(inBlock, cell);
            visit(cells);
        }
    }
}

void RootWordSnapshot::RestoreTo(RowTable& list) const {
    list.DeleteAllRows();
    // Each row goes in as ID, word, weight and share, which AppendRow writes into columns 1 to 4
    // in that order.
    ForEachRow([&list](std::span<const std::string_view> cells) { list.AppendRow(cells); });
    list.SetSelection(m_currentRow, m_selection);
    // Row 0 means no current row, so nothing is scrolled.
    if (m_currentRow > 0)
        list.EnsureVisible(m_currentRow);
}

bool RootWordSnapshot::SameRows(const RootWordSnapshot& other) const {
    if (m_rowCount != other.m_rowCount || m_otherIds != other.m_otherIds ||
        m_blocks.size() != other.m_blocks.size())
        return false;
    // Equal rows make equal blocks, since the rows alone decide where blocks end.
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        // Identical pointers prove equality at once; only distinct blocks have their texts
        // compared.
        if (m_blocks[i] != other.m_blocks[i] && !(*m_blocks[i] == *other.m_blocks[i]))
            return false;
    }
    return true;
}

std::size_t RootWordSnapshot::OwnBytes() const {
    // Blocks are left out here; Holdings adds them once each across all the states.
    std::size_t bytes = sizeof(*this) + m_blocks.capacity() * sizeof(BlockPointer) +
                        m_selection.capacity() * sizeof(int) +
                        m_otherIds.capacity() * sizeof(std::pair<int, std::string>);
    // Each stored ID adds its own string capacity on top of the pair's size.
    for (const auto& [row, id] : m_otherIds)
        bytes += id.capacity();
    return bytes;
}
