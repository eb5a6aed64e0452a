// The root-word list on screen as the list commands see it: the row table
// over a list view, so that one set of commands runs on the window's list and
// on the in-memory table alike. The list view draws each change; deleting many
// rows is the list's own one-pass deletion, and rows appended whole are drawn
// together once the change is over.
#pragma once

#include "toolkit/controls/DuiListView.h"
#include "words/RowTable.h"

class ListViewRowTable final : public RowTable {
public:
    explicit ListViewRowTable(DuiListView& list) : m_list(list) {}

    DuiListView& List() { return m_list; }

    int RowCount() const override { return m_list.RowCount(); }
    int InsertRow() override { return m_list.InsertRow(); }
    int AppendRow(std::span<const std::string_view> cells) override {
        // Each insertion marks the whole view for the one redraw the list
        // posts to itself; the cells written after it need no marks of their own.
        const int row = m_list.InsertRowAt(std::nullopt, cells.empty() ? std::string_view() : cells[0],
                                           DuiNewRow{.redraw = true});
        for (std::size_t column = 1; column < cells.size(); ++column)
            m_list.SetCellText(row, int(column + 1), cells[column], false);
        return row;
    }
    void DeleteRow(int row) override { m_list.DeleteRow(row); }
    void DeleteRows(std::vector<int> rows) override { m_list.DeleteRows(std::move(rows)); }
    void DeleteAllRows() override { m_list.DeleteAllRows(); }
    std::string CellText(int row, int column) const override { return m_list.CellText(row, column); }
    void SetCellText(int row, int column, std::string_view text) override {
        m_list.SetCellText(row, column, text, true);
    }
    int CurrentRow() const override { return m_list.CurrentRow(); }
    void EnsureVisible(int row) override { m_list.EnsureVisible(row); }
    std::vector<int> SelectedRows() const override { return m_list.SelectedRows(); }
    int SelectedCount() const override { return m_list.SelectedCount(); }
    void SetSelection(int current, const std::vector<int>& selected) override {
        // SetCurrentRow also gives the row the selected look, though not a
        // place in the selection: DeselectRow takes the look away again, and
        // the rows then join the selection in their order.
        m_list.SetCurrentRow(current);
        m_list.DeselectRow(current);
        for (int row : selected)
            m_list.SelectRow(row);
    }

private:
    DuiListView& m_list;
};
