// The toolkit's list: columns with a header, rows of text cells drawn in one of
// three view modes, a hover row, a current row and a selection, two scroll bars,
// and handlers for clicks.
//
// Drawing is layered so that cost follows what changed and what is visible, not
// the number of rows: a background layer (the frame), a header layer (rebuilt
// when the columns or the size change) and a rows layer holding the visible
// rows. A change to rows is recorded and drawn once, on a request the list posts
// to itself (DuiListRequest); scrolling sideways only composes the layers again.
#pragma once

#include "toolkit/controls/DuiScrollBar.h"
#include "toolkit/core/DibSurface.h"
#include "toolkit/core/DrawHelpers.h"
#include "toolkit/core/DuiControl.h"
#include "toolkit/core/DuiFont.h"
#include "toolkit/core/DuiStringFormat.h"

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class DuiViewMode { Report = 0, Icons = 1, List = 2 };
enum class DuiRowState { Normal = 0, Hot = 1, Selected = 4 };

// Grid lines, a bit mask.
inline constexpr int kGridRows = 1;    // a line under each row (report and list mode)
inline constexpr int kGridColumns = 2; // a line at each column's right edge (report mode)

// The requests the list posts to itself, by their event codes. Each but
// ScrollTo is in the queue at most once.
enum class DuiListRequest : UINT {
    RowsChanged = 4102,    // draw the rows marked dirty, or all visible rows
    AllDeleted = 4105,     // all rows deleted
    ScrollTo = 4115,       // scroll to a vertical position (lParam)
    ContentHeight = 4116,  // the content height changed: show or hide the vertical bar
    ColumnsChanged = 4122, // draw the header again (lParam: DuiListRows)
};
// Whether a ColumnsChanged request draws the rows again too (its lParam).
enum class DuiListRows : LPARAM { Unchanged = 0, Changed = 1 };

struct DuiListViewOptions {
    DuiViewMode viewMode = DuiViewMode::Report;
    bool headerHidden = false;      // always hidden in icon and list mode
    std::optional<int> gridLines{}; // default: both in report mode, none otherwise
    bool singleSelection = true;    // false: Ctrl and Shift extend the selection
    bool checkBoxes = false;        // report mode only
    Argb textColour = 0xD2000000;
    Argb hotTextColour = 0;      // 0: the row's own text colour
    Argb selectedTextColour = 0; // 0: the row's own text colour
    Argb hotBackground = 0;      // 0: the window's background colour at alpha 51
    Argb selectedBackground = 0; // 0: the window's background colour at alpha 102
    Argb backgroundColour = 0xD2FFFFFF;
    Argb headerTextColour = 0;             // 0: 0xD2000000
    std::optional<std::string> fontFace{}; // GBK; the default font unless a face, size or style is given
    std::optional<float> fontSize{};
    std::optional<int> fontStyle{};
    DuiBorder border = BorderColour(0x50000000);
    bool visible = true;
};

// How InsertRowAt makes a row.
struct DuiNewRow {
    int image = -1;                   // in the row image list; -1 none
    int value = 0;                    // the caller's number
    int indent = 0;                   // of the first cell, in row-icon widths
    std::optional<Argb> textColour{}; // default: the list's text colour
    bool redraw = false;              // draw it at once (when it can be seen)
};

struct DuiListHit {
    int row = 0; // 0: none
    int column = 0;
};

class DuiListView : public DuiControl {
public:
    using RowHandler = std::function<void(DuiListView& list, int row)>;
    using CheckHandler = std::function<void(DuiListView& list, int row, bool checked)>;

    DuiControl* Create(DuiOwner owner, const DuiRect& rect, const DuiListViewOptions& options = {});
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    // ---- Columns (1-based) ----
    // position 0 appends. The first column is always left-aligned.
    int InsertColumn(int position, std::string_view gbkCaption, int width = 50,
                     Gdiplus::StringAlignment alignment = Gdiplus::StringAlignmentNear, int image = -1);
    bool DeleteColumn(int column);
    int ColumnCount() const { return int(m_columns.size()); }
    std::string ColumnText(int column) const;
    void SetColumnText(int column, std::string_view gbkCaption);
    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);
    Gdiplus::StringAlignment ColumnAlignment(int column) const;
    int ColumnImage(int column) const;
    void SetColumnImage(int column, int image);

    // ---- Rows (1-based); an invalid row does nothing and reads as 0 or "" ----
    // position nullopt appends; 0 when the list has no column.
    int InsertRowAt(std::optional<int> position, std::string_view gbkFirstCell, const DuiNewRow& row = {});
    void SetCellText(int row, int column, std::string_view gbkText, bool redraw = true);
    int CellImage(int row, int column) const;
    void SetCellImage(int row, int column, int image, bool redraw = true);
    int RowValue(int row) const;
    void SetRowValue(int row, int value);
    void SetRowTextColour(int row, Argb colour, bool redraw = true);
    // The colour rows are made with, unless their options say another.
    Argb TextColour() const { return m_textColour; }
    DuiRowState RowState(int row) const;
    void SetRowState(int row, DuiRowState state);
    bool RowCheck(int row) const;
    void SetRowCheck(int row, bool checked);
    // Clears the selection and makes the row the current, selected row (0: none).
    void SetCurrentRow(int row);
    // Refused in single-selection mode (false); true when the row is selected after.
    bool SelectRow(int row);
    bool DeselectRow(int row);
    bool IsRowSelected(int row) const { return RowState(row) == DuiRowState::Selected; }
    // The first row at or after start whose cell equals the text (or contains
    // it); column -1 looks in every column. 0 when there is none.
    int FindRowByText(std::string_view gbkText, int start = 1, bool substring = false, int column = 1) const;
    int FindRowByValue(int value, int start = 1) const;
    void SetImageLists(HIMAGELIST header, HIMAGELIST rows, HIMAGELIST extra = nullptr);
    bool HoverSelects(std::optional<bool> value = std::nullopt);
    void SetClickHandler(RowHandler handler) { m_onClick = std::move(handler); }
    void SetRightClickHandler(RowHandler handler) { m_onRightClick = std::move(handler); }
    void SetPressHandler(RowHandler handler) { m_onPress = std::move(handler); }
    void SetCheckHandler(CheckHandler handler) { m_onCheck = std::move(handler); }
    // The row and column under a point of the host window.
    DuiListHit HitTest(float x, float y) const;
    // The row's rect in the rows layer (the rows area's coordinates).
    DuiRect RowRect(int row) const;

    int RowCount() const { return int(m_rows.size()); }
    // Appends a row of empty cells and returns its number.
    int InsertRow();
    // Later rows move up by one; the row leaves the selection.
    void DeleteRow(int row);
    // Deletes every row named (numbers as they are before any goes) in one
    // pass over the rows, however many go.
    void DeleteRows(std::vector<int> rows);
    // Also empties the selection and clears the current row.
    void DeleteAllRows();
    std::string CellText(int row, int column) const;
    // 0 when there is none.
    int CurrentRow() const { return m_currentRow; }
    // Scrolls so that the row can be seen.
    void EnsureVisible(int row);
    // Row numbers in the order in which they were selected.
    std::vector<int> SelectedRows() const { return m_selection; }
    int SelectedCount() const { return int(m_selection.size()); }

    // ---- State, for the owner and tests ----
    int RowHeight() const { return m_rowHeight; }
    int HeaderHeight() const { return m_headerHeight; }
    int FirstVisibleRow() const { return m_firstVisible; }
    int LastVisibleRow() const { return m_lastVisible; }
    int VerticalOffset() const { return m_offsetY; }
    int HorizontalOffset() const { return m_offsetX; }
    int ContentHeight() const { return m_contentHeight; }
    int ContentWidth() const { return m_contentWidth; }
    const DuiRect& RowsArea() const { return m_rowsArea; }
    int HoverRow() const { return m_hoverRow; }
    DuiScrollBar& VerticalBar() { return m_vBar; }
    DuiScrollBar& HorizontalBar() { return m_hBar; }

protected:
    // Runs before the list's own handling; anything but -1 is returned at once.
    virtual LRESULT PreHandle(UINT, WPARAM, LPARAM) { return -1; }

private:
    struct Column {
        std::string text;
        Gdiplus::StringAlignment alignment = Gdiplus::StringAlignmentNear;
        int width = 50;
        int image = -1;
    };
    struct Row {
        std::vector<std::string> cells;
        std::vector<int> images; // empty: no image in any cell
        DuiRowState state = DuiRowState::Normal;
        int value = 0;
        int indent = 0;
        Argb textColour = 0;
        bool check = false;
    };

    bool IsRow(int row) const { return row >= 1 && row <= RowCount(); }
    bool IsColumn(int column) const { return column >= 1 && column <= ColumnCount(); }
    Row& RowAt(int row) { return m_rows[std::size_t(row - 1)]; }
    const Row& RowAt(int row) const { return m_rows[std::size_t(row - 1)]; }
    bool Report() const { return m_viewMode == DuiViewMode::Report; }

    // Layout and scrolling (DuiListView.cpp).
    void Layout();
    void LayoutScrollBars();
    void CreateScrollBars();
    void RecomputeContentWidth();
    void RecomputeContentHeight();
    int MaxScroll() const;
    void SetVerticalOffset(int offset);
    void SetHorizontalOffset(int offset);
    void UpdateVerticalBar();
    int TilesPerLine() const; // icon mode, in the rows area's width
    void OnRowsChanged(bool resize);
    // After rows came or went: the row numbers the list keeps (selection,
    // current row, hover row) follow their rows; 0 from newNumber: the row went.
    void Renumber(const std::function<int(int)>& newNumber);

    // Messages (DuiListView.cpp).
    void OnCreate();
    void OnDestroy();
    void OnResized();
    void OnAlphaChanged(int alpha);

    // Requests to itself (DuiListRequest) and their handlers.
    void Request(DuiListRequest request, LPARAM lParam = 0);
    void RequestColumns(DuiListRows rows);
    void MarkRowDirty(int row);
    // Only one cell's text changed: in a report only that cell is drawn again.
    void MarkCellDirty(int row, int column);
    void MarkAllDirty();
    void OnAllDeleted();
    void OnScrollTo(int position);
    void OnColumnsChanged(LPARAM rows);

    // Drawing (DuiListViewPaint.cpp).
    void RenderBackground();
    void RenderHeader();
    void RenderRows();
    // After a vertical scroll: moves the rows already drawn and draws only
    // those that came into sight.
    void ScrollRows(int previousOffset);
    // The whole row, or one cell of it in a report.
    void RenderRow(int row, std::optional<int> onlyColumn = std::nullopt);
    // Draws the dirty rows and cells that are in sight; where they lie.
    DuiRect RenderDirtyRows();
    void RenderDirty();
    void OnPaint();
    // After a resize that kept the offsets and the width of the rows: the
    // rows drawn before are kept, the ones that came into view drawn.
    // False when they cannot be kept.
    struct KeptRows {
        int offsetX = 0;
        int offsetY = 0;
    };
    bool RenderRowsKept(const KeptRows& kept);
    void Compose(std::optional<DuiRect> area = std::nullopt);
    void ComputeVisibleRange();
    bool IsVisible(int row) const { return row >= m_firstVisible && row <= m_lastVisible && row > 0; }
    Argb HighlightOf(const Row& row, Argb& textColour) const;
    void DrawReportRow(GpGraphics* g, int index, const Row& row, const DuiRect& rect, Argb textColour,
                       std::optional<int> onlyColumn);
    // Where a column's cells lie across a row's rect (empty for a hidden column).
    DuiRect ColumnSpan(const DuiRect& rowRect, int column) const;
    void DrawSimpleRow(GpGraphics* g, Row& row, const DuiRect& rect, Argb textColour);
    void DrawIcon(GpGraphics* g, HIMAGELIST list, int image, const DuiRect& at) const;
    // Where the row's check box stands, in the rows layer (empty without one).
    DuiRect CheckBoxRect(int row) const;

    // Input (DuiListViewInput.cpp).
    void OnButtonDown(bool right, WPARAM keys, LPARAM point);
    void OnButtonUp(bool right, LPARAM point);
    void OnMouseMove(LPARAM point);
    void OnMouseLeave();
    // True when the list scrolls with the wheel (even at an end).
    bool OnWheel(WPARAM wParam);
    void SelectRange(int from, int to);
    void ClearSelection();
    void SetState(int row, DuiRowState state);

    DuiViewMode m_viewMode = DuiViewMode::Report;
    bool m_headerHidden = false;
    int m_gridLines = kGridRows | kGridColumns;
    bool m_singleSelection = true;
    bool m_checkBoxes = false;
    DuiFont m_font;
    DuiStringFormat m_format;
    Argb m_textColour = 0xD2000000;
    Argb m_background = 0xD2FFFFFF;
    DuiBorder m_border = BorderColour(0x50000000);
    Argb m_hotBackground = 0;
    Argb m_selectedBackground = 0;
    Argb m_hotText = 0;
    Argb m_selectedText = 0;
    Argb m_headerText = 0;
    bool m_hoverSelects = false;
    HIMAGELIST m_headerImages = nullptr;
    HIMAGELIST m_rowImages = nullptr;
    HIMAGELIST m_extraImages = nullptr;
    RowHandler m_onClick;
    RowHandler m_onRightClick;
    RowHandler m_onPress;
    CheckHandler m_onCheck;

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    std::vector<int> m_selection; // in the order the rows were selected
    int m_currentRow = 0;
    int m_hoverRow = 0;
    int m_hoverColumn = 0;
    int m_firstVisible = 0;
    int m_lastVisible = 0;
    int m_offsetX = 0; // 0 or negative
    int m_offsetY = 0;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    int m_rowHeight = 0;
    int m_headerHeight = 0;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    int m_tilesPerLine = 1;
    DuiRect m_headerRect;
    DuiRect m_viewRect;
    DuiRect m_rowsArea;
    DibSurface m_backgroundLayer;
    DibSurface m_headerLayer;
    DibSurface m_rowsLayer;
    DuiScrollBar m_hBar;
    DuiScrollBar m_vBar;

    // Rows and (row, column) cells waiting to be drawn by the next
    // DuiListRequest::RowsChanged; a cell of a dirty row is drawn with it.
    std::vector<int> m_dirtyRows;
    std::vector<std::pair<int, int>> m_dirtyCells;
    bool m_allDirty = false;
    std::optional<KeptRows> m_keepRows; // set by a resize for the paint that follows
    unsigned m_posted = 0; // requests in the queue, one bit each
};
