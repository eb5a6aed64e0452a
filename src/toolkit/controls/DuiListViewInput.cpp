// The list view's mouse: hit testing, the hover row, selection by click, Ctrl
// and Shift, check boxes and the wheel.
//
// A press on a row (not on its check box), by mode and keys:
//   single selection        the row becomes the current, selected row
//   multiple, Ctrl          the row toggles in and out of the selection
//   multiple, Shift         the selection becomes the rows from the current row
//                           (row 1 without one) to this one; the current row stays
//   multiple, right button  on a selected row: nothing changes (the selection
//                           stays for the context menu)
//   multiple, otherwise     the selection becomes this row alone
// Except after Shift, the pressed row becomes the current row. A release over
// the current row is a click (or a right click).
#include "toolkit/controls/DuiListView.h"

#include "toolkit/core/DuiWindow.h"

#include <windowsx.h>

#include <algorithm>

namespace {

bool KeyHeld(WPARAM keys, WPARAM flag, int virtualKey) {
    // A double click arrives with a mark instead of the key flags.
    if (keys == DuiDoubleClickMark)
        return GetKeyState(virtualKey) < 0;
    return (keys & flag) != 0;
}

} // namespace

DuiListHit DuiListView::HitTest(float x, float y) const {
    DuiListHit hit;
    const float localX = x - Rect().x;
    const float localY = y - Rect().y;
    if (!RectContains(m_rowsArea, localX, localY))
        return hit;
    const float layerX = localX - m_rowsArea.x - float(m_offsetX);
    const float layerY = localY - m_rowsArea.y;
    for (int row = m_firstVisible; row >= 1 && row <= m_lastVisible; ++row)
        if (RectContains(RowRect(row), layerX, layerY)) {
            hit.row = row;
            break;
        }
    if (!hit.row)
        return hit;
    hit.column = 1;
    if (Report()) {
        // The boundary pixel belongs to the column on its left.
        float left = 0;
        for (std::size_t c = 0; c < m_columns.size(); ++c) {
            const int width = m_columns[c].width;
            if (width > 0 && layerX >= left && layerX <= left + float(width)) {
                hit.column = int(c) + 1;
                break;
            }
            left += float(std::max(width, 0));
        }
    }
    return hit;
}

void DuiListView::SetState(int row, DuiRowState state) {
    if (!IsRow(row) || RowAt(row).state == state)
        return;
    RowAt(row).state = state;
    MarkRowDirty(row);
}

void DuiListView::ClearSelection() {
    for (int row : m_selection)
        SetState(row, DuiRowState::Normal);
    m_selection.clear();
}

void DuiListView::SelectRange(int from, int to) {
    ClearSelection();
    const int step = from <= to ? 1 : -1;
    for (int row = from;; row += step) {
        if (IsRow(row)) {
            RowAt(row).state = DuiRowState::Selected;
            m_selection.push_back(row);
        }
        if (row == to)
            break;
    }
    MarkAllDirty();
}

void DuiListView::OnButtonDown(bool right, WPARAM keys, LPARAM point) {
    const DuiListHit hit = HitTest(float(GET_X_LPARAM(point)), float(GET_Y_LPARAM(point)));
    const int row = hit.row;
    if (!row)
        return;
    if (m_checkBoxes) {
        const float layerX = float(GET_X_LPARAM(point)) - Rect().x - m_rowsArea.x - float(m_offsetX);
        const float layerY = float(GET_Y_LPARAM(point)) - Rect().y - m_rowsArea.y;
        if (RectContains(CheckBoxRect(row), layerX, layerY)) {
            const bool checked = !RowAt(row).check;
            SetRowCheck(row, checked);
            if (m_onCheck)
                m_onCheck(*this, row, checked);
            return;
        }
    }
    if (m_onPress) {
        m_onPress(*this, row);
        if (!IsRow(row))
            return; // the handler took the row away
    }
    if (m_singleSelection) {
        if (m_currentRow != row)
            SetState(m_currentRow, DuiRowState::Normal);
        SetState(row, DuiRowState::Selected);
    } else if (KeyHeld(keys, MK_CONTROL, VK_CONTROL)) {
        if (IsRowSelected(row)) {
            std::erase(m_selection, row);
            SetState(row, DuiRowState::Normal);
        } else {
            m_selection.push_back(row);
            SetState(row, DuiRowState::Selected);
        }
    } else if (KeyHeld(keys, MK_SHIFT, VK_SHIFT)) {
        SelectRange(m_currentRow ? m_currentRow : 1, row);
        return; // the current row stays the anchor
    } else if (right && IsRowSelected(row)) {
        // The selection stays for the context menu.
    } else {
        for (int selected : std::vector<int>(m_selection))
            if (selected != row)
                SetState(selected, DuiRowState::Normal);
        m_selection.assign(1, row);
        if (m_currentRow != row)
            SetState(m_currentRow, DuiRowState::Normal);
        SetState(row, DuiRowState::Selected);
    }
    m_currentRow = row;
}

void DuiListView::OnButtonUp(bool right, LPARAM point) {
    const DuiListHit hit = HitTest(float(GET_X_LPARAM(point)), float(GET_Y_LPARAM(point)));
    if (!m_currentRow || hit.row != m_currentRow)
        return;
    const RowHandler& handler = right ? m_onRightClick : m_onClick;
    if (handler) {
        const RowHandler call = handler; // the handler may replace itself
        call(*this, m_currentRow);
    }
}

void DuiListView::OnMouseMove(LPARAM point) {
    const DuiListHit hit = HitTest(float(GET_X_LPARAM(point)), float(GET_Y_LPARAM(point)));
    if (m_hoverSelects) {
        if (hit.row && hit.row != m_currentRow) {
            if (m_onPress)
                m_onPress(*this, hit.row);
            SetState(m_currentRow, DuiRowState::Normal);
            m_currentRow = IsRow(hit.row) ? hit.row : 0;
            SetState(m_currentRow, DuiRowState::Selected);
        }
        m_hoverRow = hit.row;
        return;
    }
    if (hit.row == m_hoverRow) {
        if (hit.row && hit.column != m_hoverColumn) {
            m_hoverColumn = hit.column;
            TipText(CellText(hit.row, hit.column), true);
        }
        return;
    }
    if (m_hoverRow && !IsRowSelected(m_hoverRow))
        SetState(m_hoverRow, DuiRowState::Normal);
    m_hoverRow = hit.row;
    m_hoverColumn = hit.column;
    if (hit.row && !IsRowSelected(hit.row))
        SetState(hit.row, DuiRowState::Hot);
    TipText(hit.row ? CellText(hit.row, hit.column) : std::string(), true);
}

void DuiListView::OnMouseLeave() {
    if (m_hoverRow && !IsRowSelected(m_hoverRow))
        SetState(m_hoverRow, DuiRowState::Normal);
    m_hoverRow = 0;
    m_hoverColumn = 0;
}

bool DuiListView::OnWheel(WPARAM wParam) {
    if (!m_vBar.Visible())
        return false; // everything fits
    const int step = (Report() ? 3 : 1) * m_rowHeight;
    const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    const int before = m_offsetY;
    SetVerticalOffset(m_offsetY + (delta > 0 ? step : -step));
    if (m_offsetY == before)
        return true; // at an end already
    m_vBar.Position(-m_offsetY);
    ScrollRows(before);
    Compose();
    return true;
}
