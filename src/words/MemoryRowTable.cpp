/*
 * Keeps each cell as an offset and length into one shared string, with the rows' cells laid out
 * one after another in a deque. Writes that do not fit append to the string and leave dead bytes,
 * which DropDeadBytes compacts after each write or delete.
 */
#include "words/MemoryRowTable.h"

#include <algorithm>

int MemoryRowTable::InsertRow() {
    // Rows are 1-based, so the new row's number is the new count; its cells start empty.
    m_cells.resize(m_cells.size() + static_cast<std::size_t>(m_columns));
    return ++m_rowCount;
}

void MemoryRowTable::DeleteRow(int row) {
    if (!IsRow(row))
        return;
    const auto first = m_cells.begin() + static_cast<std::ptrdiff_t>(CellIndex(row, 1));
    for (auto cell = first; cell != first + m_columns; ++cell)
        m_deadBytes += cell->length;
    m_cells.erase(first, first + m_columns);
    --m_rowCount;
    DropDeadBytes();
    // The current row moves along as the selection does, and is gone with
    // its row, as on the window's list.
    std::erase(m_selection, row);
    for (int& selected : m_selection) {
        if (selected > row)
            --selected;
    }
    if (m_currentRow == row)
        m_currentRow = 0;
    else if (m_currentRow > row)
        --m_currentRow;
}

void MemoryRowTable::DeleteAllRows() {
    m_cells.clear();
    m_text.clear();
    m_deadBytes = 0;
    m_rowCount = 0;
    m_selection.clear();
    m_currentRow = 0;
}

std::string MemoryRowTable::CellText(int row, int column) const {
    if (!IsCell(row, column))
        return {};
    const Cell& cell = m_cells[CellIndex(row, column)];
    return m_text.substr(cell.offset, cell.length);
}

void MemoryRowTable::SetCellText(int row, int column, std::string_view text) {
    if (!IsCell(row, column))
        return;
    Cell& cell = m_cells[CellIndex(row, column)];
    if (text.size() <= cell.length) {
        m_text.replace(cell.offset, text.size(), text);
        // A text no longer than the old one is written in place, and the old tail becomes dead: a
        // length of 5 replaced by 3 adds 2 dead bytes.
        m_deadBytes += cell.length - text.size();
    } else {
        m_deadBytes += cell.length;
        cell.offset = m_text.size();
        m_text.append(text);
    }
    cell.length = text.size();
    DropDeadBytes();
}

void MemoryRowTable::DropDeadBytes() {
    // Compacts only when the dead bytes exceed both 4096 and half of m_text: out of 10000 bytes,
    // 5000 dead bytes stay and 5001 trigger a rewrite.
    if (m_deadBytes <= 4096 || m_deadBytes <= m_text.size() / 2)
        return;
    std::string live;
    live.reserve(m_text.size() - m_deadBytes);
    // Copies each live cell in cell order, so the new offsets run without gaps.
    for (Cell& cell : m_cells) {
        const std::size_t offset = live.size();
        live.append(m_text, cell.offset, cell.length);
        cell.offset = offset;
    }
    m_text = std::move(live);
    m_deadBytes = 0;
}

void MemoryRowTable::SelectRow(int row) {
    if (IsRow(row) && std::find(m_selection.begin(), m_selection.end(), row) == m_selection.end())
        m_selection.push_back(row);
}

void MemoryRowTable::SetSelection(int current, const std::vector<int>& selected) {
    // The current row is set on its own; the selection is rebuilt through SelectRow, which drops
    // rows that are out of range or already selected.
    SetCurrentRow(current);
    m_selection.clear();
    for (int row : selected)
        SelectRow(row);
}
