// The root-word list on screen as the list commands see it: the row table
// over a list view, so that one set of commands runs on the window's list and
// on the in-memory table alike. The list view draws each change; deleting many
// rows is the list's own one-pass deletion.
#pragma once

#include "toolkit/controls/DuiListView.h"
#include "words/RowTable.h"

class ListViewRowTable final : public RowTable {
public:
    explicit ListViewRowTable(DuiListView& list) : m_list(list) {}

    DuiListView& List() { return m_list; }

    int RowCount() const override { return m_list.RowCount(); }
    int InsertRow() override { return m_list.InsertRow(); }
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

private:
    DuiListView& m_list;
};
