// The rows of the root-word list as the commands see them: numbered rows of
// text cells, a current row and a selection. The list view control implements
// it on screen; MemoryRowTable implements it in memory for tests and for the
// command-line composer. The commands use these operations and nothing else,
// so they work the same over either.
//
// Rows and columns are numbered from 1. An operation on a row or column that
// does not exist does nothing, and a read of one gives empty text.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class RowTable {
public:
    virtual ~RowTable() = default;

    virtual int RowCount() const = 0;
    // Appends an empty row and returns its number.
    virtual int InsertRow() = 0;
    // Appends a row holding these texts in its first cells and returns its
    // number. Where a whole list is written at once (an undo), a table may
    // draw the rows together when the change ends rather than one by one.
    virtual int AppendRow(std::span<const std::string_view> cells);
    // Later rows move up by one; the row leaves the selection.
    virtual void DeleteRow(int row) = 0;
    // Deletes every row named (numbers as they are before any of them goes),
    // as DeleteRow would one by one; a table may do it in one pass.
    virtual void DeleteRows(std::vector<int> rows);
    // Also empties the selection and clears the current row.
    virtual void DeleteAllRows() = 0;
    virtual std::string CellText(int row, int column) const = 0;
    virtual void SetCellText(int row, int column, std::string_view text) = 0;
    // 0 when there is none.
    virtual int CurrentRow() const = 0;
    // Scrolls so that the row can be seen.
    virtual void EnsureVisible(int row) = 0;
    // Row numbers in the order in which they were selected.
    virtual std::vector<int> SelectedRows() const = 0;
    virtual int SelectedCount() const = 0;
    // Makes `current` the current row (0: none) and the selection exactly the
    // rows named, in that order, whether or not the current row is among them.
    virtual void SetSelection(int current, const std::vector<int>& selected) = 0;
};

inline int RowTable::AppendRow(std::span<const std::string_view> cells) {
    const int row = InsertRow();
    for (std::size_t column = 0; column < cells.size(); ++column)
        SetCellText(row, static_cast<int>(column + 1), cells[column]);
    return row;
}

inline void RowTable::DeleteRows(std::vector<int> rows) {
    // From the last, so that the numbers of the rows still to go stay right.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows)
        DeleteRow(row);
}
