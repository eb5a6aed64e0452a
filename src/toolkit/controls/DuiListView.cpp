// The list view's model, layout, scrolling and the requests it posts to itself.
#include "toolkit/controls/DuiListView.h"

#include "toolkit/core/DuiWindow.h"
#include "util/CodePage.h"

#include <algorithm>
#include <cmath>

namespace {

// Header and rows sit this far inside every edge of the control.
constexpr float kInset = 2; // the frame around header and rows
constexpr float kBarThickness = 10;
constexpr int kOverflowMargin = 12;     // added to wide content so its last column can be reached
// Beyond this many pending rows and cells together, the list stops tracking them one by one and
// marks everything dirty.
constexpr std::size_t kDirtyLimit = 32; // more dirty rows than this: draw them all

// A request's enum value is its message code, which is posted to the list itself and handled in
// HandleMessage.
constexpr UINT Code(DuiListRequest request) {
    return UINT(request);
}

// One bit per request in DuiListView::m_posted; the code of any message.
unsigned RequestBit(UINT code) {
    switch (code) {
    case Code(DuiListRequest::RowsChanged):
        return 1;
    case Code(DuiListRequest::AllDeleted):
        return 2;
    case Code(DuiListRequest::ContentHeight):
        return 4;
    case Code(DuiListRequest::ColumnsChanged):
        return 8;
    default:
        return 0; // ScrollTo: each one counts
    }
}

// Icon height of an image list; 0 when there is no list or its size cannot be read.
int IconHeight(HIMAGELIST list) {
    int width = 0;
    int height = 0;
    if (!list || !ImageList_GetIconSize(list, &width, &height))
        return 0;
    return height;
}

} // namespace

DuiControl* DuiListView::Create(DuiOwner owner, const DuiRect& rect, const DuiListViewOptions& options) {
    m_viewMode = options.viewMode;
    // Only Report view shows a header; every other view hides it whatever the options say.
    m_headerHidden = options.headerHidden || m_viewMode != DuiViewMode::Report;
    // Report view defaults to both row and column grid lines, the other views to none.
    m_gridLines =
        options.gridLines.value_or(m_viewMode == DuiViewMode::Report ? kGridRows | kGridColumns : 0);
    m_singleSelection = options.singleSelection;
    // Check boxes exist only in Report view.
    m_checkBoxes = options.checkBoxes && m_viewMode == DuiViewMode::Report;
    m_textColour = options.textColour;
    m_hotText = options.hotTextColour;
    m_selectedText = options.selectedTextColour;
    m_hotBackground = options.hotBackground;
    m_selectedBackground = options.selectedBackground;
    m_background = options.backgroundColour;
    m_headerText = options.headerTextColour;
    m_font = DuiFont(options.fontFace, options.fontSize, options.fontStyle);
    m_format.Create(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    m_format.Trimming(Gdiplus::StringTrimmingEllipsisCharacter);
    m_format.LineAlignment(Gdiplus::StringAlignmentCenter);
    m_format.HotkeyPrefix(Gdiplus::HotkeyPrefixNone);
    m_border = options.border;
    DuiAttachParams params{.rect = rect, .kind = kDuiKindListView};
    params.visible = options.visible;
    return Attach(owner, params);
}

// ---- Layout ----

void DuiListView::Layout() {
    // One inner rect starts the header, view and rows rects; the header's height is then cut off
    // the top of the view.
    const DuiRect inner{kInset, kInset, Rect().width - 2 * kInset, Rect().height - 2 * kInset};
    m_headerRect = m_viewRect = m_rowsArea = inner;
    // Without a surface the font height stays 12.
    float fontHeight = 12;
    if (GpGraphics* surface = Surface())
        GdipGetFontHeight(m_font.Get(), surface, &fontHeight);
    // A font 14.6 high gives rows of 17 before padding. With no icons, the header becomes 17 + 6 =
    // 23 and each row 17 + 3 = 20. With 24-high icons in both lists, the header and each row
    // become 24 + 6 = 30.
    int rowHeight = int(fontHeight) + 3;
    const int headerIcons = IconHeight(m_headerImages);
    m_headerHeight = m_headerHidden ? 0 : (headerIcons >= rowHeight ? headerIcons : rowHeight) + 6;
    m_headerRect.height = float(m_headerHeight);
    m_viewRect.y += float(m_headerHeight);
    m_viewRect.height -= float(m_headerHeight);
    m_rowsArea = m_viewRect;
    const int rowIcons = IconHeight(m_rowImages);
    m_rowHeight = rowIcons >= rowHeight ? rowIcons + 6 : rowHeight + 3;
    if (m_viewMode == DuiViewMode::Icons) {
        // Tiles are sized from the row height: a row of 20 with 16-high icons gives tiles 40 wide
        // and 44 high.
        m_tileWidth = m_rowHeight + 20;
        m_tileHeight = m_rowHeight + rowIcons + 8;
        m_tilesPerLine = TilesPerLine();
    }
}

int DuiListView::TilesPerLine() const {
    // At least one tile per line, and the tile width is guarded against 0 before dividing.
    return std::max(1, int(m_rowsArea.width) / std::max(m_tileWidth, 1));
}

void DuiListView::LayoutScrollBars() {
    if (!m_hBar.IsAttached() || !m_vBar.IsAttached())
        return;
    const float x = Rect().x + m_viewRect.x;
    const float y = Rect().y + m_viewRect.y;
    // When the vertical bar shows, the horizontal bar is shortened by one bar thickness so the two
    // do not overlap in the corner.
    const bool tall = m_contentHeight > int(m_rowsArea.height);
    m_hBar.Move(x + 1, y + m_viewRect.height - kBarThickness,
                m_viewRect.width - 2 - (tall ? kBarThickness : 0), kBarThickness);
    m_vBar.Move(x + m_viewRect.width - kBarThickness, y + 1, kBarThickness, m_viewRect.height - 2);
}

void DuiListView::CreateScrollBars() {
    DuiScrollBarOptions horizontal;
    horizontal.lineStep = 5;
    horizontal.visible = false;
    m_hBar.Create(this, {Rect().x, Rect().y, 10, 10}, horizontal);
    DuiScrollBarOptions vertical;
    vertical.orientation = DuiOrientation::Vertical;
    vertical.visible = false;
    m_vBar.Create(this, {Rect().x, Rect().y, 10, 10}, vertical);
    m_hBar.SetScrollHandler([this](DuiControl*, int position) {
        // Bar positions count up from 0, while offsets are 0 or negative, so each position is
        // negated.
        SetHorizontalOffset(-position);
        Compose();
    });
    m_vBar.SetScrollHandler([this](DuiControl*, int position) {
        const int before = m_offsetY;
        SetVerticalOffset(-position);
        // The offset from before the scroll is passed on, so ScrollRows knows how far the rows
        // moved.
        ScrollRows(before);
        Compose();
    });
}

void DuiListView::RecomputeContentWidth() {
    if (!Report()) {
        m_contentWidth = int(m_rowsArea.width);
        return;
    }
    int sum = 0;
    for (const Column& column : m_columns)
        sum += std::max(column.width, 0);
    const int view = int(m_viewRect.width);
    // Report columns 100 and 150 wide in a view 200 wide give 250 + 12 = 262; columns that fit
    // give the view's width. A negative width counts as 0.
    m_contentWidth = sum > view ? sum + kOverflowMargin : view;
}

void DuiListView::RecomputeContentHeight() {
    if (m_viewMode == DuiViewMode::Icons) {
        // Tile lines round up: 7 rows at 3 per line take 3 lines.
        const int lines = (RowCount() + m_tilesPerLine - 1) / m_tilesPerLine;
        m_contentHeight = lines * m_tileHeight;
    } else {
        // Rows times row height: 50 rows of 20 give 1000.
        m_contentHeight = RowCount() * m_rowHeight;
    }
}

int DuiListView::MaxScroll() const {
    // Content 500 high in an area 300 high can scroll by 200; content that fits cannot scroll.
    return std::max(0, m_contentHeight - int(m_rowsArea.height));
}

void DuiListView::SetVerticalOffset(int offset) {
    // The vertical offset stays within [-MaxScroll, 0], so a list never scrolls past its top or
    // its last row.
    m_offsetY = std::clamp(offset, -MaxScroll(), 0);
}

void DuiListView::SetHorizontalOffset(int offset) {
    // The horizontal offset is only kept from going above 0; the bar's range bounds how far it
    // goes the other way.
    m_offsetX = std::min(offset, 0);
}

void DuiListView::UpdateVerticalBar() {
    const bool tall = m_contentHeight > int(m_rowsArea.height);
    const float widthBefore = m_rowsArea.width;
    // The rows give up one bar thickness of width to the vertical bar whenever the content is
    // taller than the area.
    m_rowsArea.width = m_viewRect.width - (tall ? kBarThickness : 0);
    if (m_viewMode == DuiViewMode::Icons && DuiDiffers(widthBefore, m_rowsArea.width)) {
        // The bar takes its width from the tiles' lines (or gives it back).
        // Fewer tiles a line only make the content taller, and more only
        // shorter, so whether the bar is needed stays decided.
        m_tilesPerLine = TilesPerLine();
        RecomputeContentHeight();
    }
    if (tall) {
        m_vBar.Maximum(m_contentHeight - int(m_rowsArea.height));
        // If content shrinks from 800 to 500 in an area of 300 while the offset is -400, the
        // maximum scroll becomes 200, so the offset becomes -200 and the bar moves to 200.
        if (m_offsetY < -MaxScroll()) {
            // Rows went from below the view: the last row comes down to the
            // bottom edge, leaving no empty band under it.
            SetVerticalOffset(m_offsetY);
            m_vBar.Position(-m_offsetY);
            MarkAllDirty();
        }
    } else if (m_offsetY != 0) {
        // Content that fits scrolls back to its top.
        m_offsetY = 0;
        m_vBar.Position(0);
        MarkAllDirty();
    }
    m_vBar.Visible(tall);
    LayoutScrollBars();
    // A bar that appears or disappears changes the rows' width, and with it the content width and
    // every row's look.
    if (DuiDiffers(widthBefore, m_rowsArea.width)) {
        RecomputeContentWidth();
        MarkAllDirty();
    }
}

// ---- Requests ----

void DuiListView::Request(DuiListRequest request, LPARAM lParam) {
    if (!IsAttached())
        return; // the first paint after attaching draws everything
    const unsigned bit = RequestBit(Code(request));
    // A request whose bit is still pending is dropped, because one message already on its way
    // covers it. HandleMessage clears the bit when that message arrives.
    if (bit && (m_posted & bit))
        return;
    m_posted |= bit;
    PostEvent(Code(request), 0, lParam);
}

void DuiListView::RequestColumns(DuiListRows rows) {
    // The rows flag rides in lParam, so OnColumnsChanged knows whether the rows must be drawn
    // again too.
    Request(DuiListRequest::ColumnsChanged, LPARAM(rows));
}

void DuiListView::MarkRowDirty(int row) {
    // Any new dirty mark ends the resize shortcut, so the next paint no longer takes the rows
    // drawn so far as they are.
    m_keepRows.reset();
    // Rows out of view, or a list already all dirty, need no entry of their own.
    if (!IsVisible(row) || m_allDirty)
        return;
    // A row is listed once, however often it is marked.
    if (std::find(m_dirtyRows.begin(), m_dirtyRows.end(), row) == m_dirtyRows.end())
        m_dirtyRows.push_back(row);
    // With 32 entries the list still tracks them one by one; the 33rd turns it all dirty.
    if (m_dirtyRows.size() + m_dirtyCells.size() > kDirtyLimit)
        m_allDirty = true;
    Request(DuiListRequest::RowsChanged);
}

void DuiListView::MarkCellDirty(int row, int column) {
    m_keepRows.reset();
    // Only Report view has cells, so any other view redraws the whole row.
    if (!Report()) {
        MarkRowDirty(row);
        return;
    }
    // A cell whose row is already dirty is covered by that row.
    if (!IsVisible(row) || m_allDirty ||
        std::find(m_dirtyRows.begin(), m_dirtyRows.end(), row) != m_dirtyRows.end())
        return;
    const std::pair<int, int> cell{row, column};
    if (std::find(m_dirtyCells.begin(), m_dirtyCells.end(), cell) == m_dirtyCells.end())
        m_dirtyCells.push_back(cell);
    if (m_dirtyRows.size() + m_dirtyCells.size() > kDirtyLimit)
        m_allDirty = true;
    Request(DuiListRequest::RowsChanged);
}

void DuiListView::MarkAllDirty() {
    m_keepRows.reset();
    m_allDirty = true;
    m_dirtyRows.clear();
    m_dirtyCells.clear();
    Request(DuiListRequest::RowsChanged);
}

void DuiListView::OnRowsChanged(bool resize) {
    // Only a change in the number of rows needs a new content height; the vertical bar is updated
    // when the posted request arrives.
    if (resize)
        RecomputeContentHeight();
    Request(DuiListRequest::ContentHeight);
    MarkAllDirty();
}

void DuiListView::OnAllDeleted() {
    // After a delete-all the offsets are already 0. The bars are brought into line, and the rows
    // and the picture are redrawn at once rather than waiting for a paint.
    m_hBar.Position(0);
    UpdateVerticalBar();
    RenderRows();
    Compose();
}

void DuiListView::OnScrollTo(int position) {
    // The position comes from EnsureVisible already clamped, and it is counted up from 0.
    SetVerticalOffset(-position);
    m_vBar.Position(position);
    MarkAllDirty();
}

void DuiListView::OnColumnsChanged(LPARAM rows) {
    RenderHeader();
    // The header is always drawn again; the rows are drawn again only when the column change moved
    // or resized cells.
    if (rows == LPARAM(DuiListRows::Changed))
        RenderRows();
    Compose();
}

// ---- Messages ----

void DuiListView::OnCreate() {
    // No request bit from an earlier life of the control may block requests now.
    m_posted = 0;
    Layout();
    // The bars are created after Layout. LayoutScrollBars does nothing until both bars are
    // attached, so it comes last.
    CreateScrollBars();
    RecomputeContentWidth();
    RenderBackground();
    LayoutScrollBars();
}

void DuiListView::OnDestroy() {
    m_backgroundLayer.Reset();
    m_headerLayer.Reset();
    m_rowsLayer.Reset();
    m_rows.clear();
    m_columns.clear();
    m_selection.clear();
    m_dirtyRows.clear();
    m_dirtyCells.clear();
    m_font.Reset();
    m_format.Delete();
    // Every row number and offset goes back to 0, so no stale number names a row after the control
    // is created again.
    m_offsetX = m_offsetY = m_hoverRow = m_currentRow = m_firstVisible = m_lastVisible = 0;
    m_contentHeight = 0;
}

void DuiListView::OnResized() {
    // The rows drawn so far stay where they are when the offsets do: the
    // paint that follows at once draws only the rows that came into view.
    // Rows or cells waiting to be drawn again, or a hidden list (drawn when
    // it is shown), are drawn with all the others.
    const bool keep = Visible() && !m_allDirty && m_dirtyRows.empty() && m_dirtyCells.empty();
    // The offsets are captured before Layout and the bar update, which may change them.
    const KeptRows before{.offsetX = m_offsetX, .offsetY = m_offsetY};
    Layout();
    RecomputeContentWidth();
    LayoutScrollBars();
    RenderBackground();
    RecomputeContentHeight();
    UpdateVerticalBar();
    m_keepRows.reset();
    if (keep)
        m_keepRows = before;
}

void DuiListView::OnAlphaChanged(int alpha) {
    m_hBar.Alpha(alpha);
    m_vBar.Alpha(alpha);
}

LRESULT DuiListView::HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) {
    if (const LRESULT pre = PreHandle(code, wParam, lParam); pre != -1)
        return pre;
    // The request's bit is cleared before it is handled, so a request raised while handling it is
    // posted again rather than lost.
    m_posted &= ~RequestBit(code);
    switch (code) {
    case WM_CREATE:
        OnCreate();
        break;
    case WM_PAINT:
        OnPaint();
        break;
    case WM_DESTROY:
        OnDestroy();
        break;
    case DuiEvtResized:
        OnResized();
        break;
    case Code(DuiListRequest::RowsChanged):
        RenderDirty();
        break;
    case Code(DuiListRequest::AllDeleted):
        OnAllDeleted();
        break;
    case Code(DuiListRequest::ScrollTo):
        OnScrollTo(int(lParam));
        break;
    case Code(DuiListRequest::ContentHeight):
        UpdateVerticalBar();
        break;
    case Code(DuiListRequest::ColumnsChanged):
        OnColumnsChanged(lParam);
        break;
    case DuiEvtFocusGained:
    case DuiEvtFocusLost:
        MarkRowDirty(m_currentRow); // the current row's look follows the focus
        break;
    case DuiEvtAlphaChanged:
        OnAlphaChanged(int(lParam));
        break;
    case DuiEvtSnapshot:
        MarkAllDirty();
        break;
    case DuiEvtWantsCapture:
        // Returning 0 is this message's only answer other than -1.
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        OnButtonDown(code == WM_RBUTTONDOWN, wParam, lParam);
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        OnButtonUp(code == WM_RBUTTONUP, lParam);
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(lParam);
        break;
    case DuiEvtMouseLeave:
        OnMouseLeave();
        break;
    case WM_MOUSEWHEEL:
        // A wheel message the list used returns 0; otherwise -1 lets it go on.
        return OnWheel(wParam) ? 0 : -1;
    default:
        break;
    }
    return -1;
}

// ---- Columns ----

int DuiListView::InsertColumn(int position, std::string_view gbkCaption, int width,
                              Gdiplus::StringAlignment alignment, int image) {
    // Columns are numbered from 1. A position of 0, below 1 or beyond the end appends the column.
    if (position < 1 || position > ColumnCount())
        position = ColumnCount() + 1;
    // The first column's caption and cells are always left-aligned.
    if (position == 1)
        alignment = Gdiplus::StringAlignmentNear;
    if (position == 1 && !m_columns.empty())
        m_columns.front().alignment = Gdiplus::StringAlignmentNear;
    m_columns.insert(m_columns.begin() + (position - 1),
                     Column{std::string(gbkCaption), alignment, width, image});
    for (Row& row : m_rows) {
        // Every row gets an empty cell in the new column; rows that hold images also get a -1
        // image there, so cells and images stay as long as the column list.
        row.cells.insert(row.cells.begin() + (position - 1), std::string());
        if (!row.images.empty())
            row.images.insert(row.images.begin() + (position - 1), -1);
    }
    RecomputeContentWidth();
    RequestColumns(DuiListRows::Changed);
    return position;
}

bool DuiListView::DeleteColumn(int column) {
    if (!IsColumn(column))
        return false;
    // The column's cells and images go from every row too, and whatever becomes the first column
    // is left-aligned.
    m_columns.erase(m_columns.begin() + (column - 1));
    for (Row& row : m_rows) {
        row.cells.erase(row.cells.begin() + (column - 1));
        if (!row.images.empty())
            row.images.erase(row.images.begin() + (column - 1));
    }
    if (!m_columns.empty())
        m_columns.front().alignment = Gdiplus::StringAlignmentNear;
    RecomputeContentWidth();
    RequestColumns(DuiListRows::Changed);
    return true;
}

std::string DuiListView::ColumnText(int column) const {
    return IsColumn(column) ? m_columns[std::size_t(column - 1)].text : std::string();
}

void DuiListView::SetColumnText(int column, std::string_view gbkCaption) {
    if (!IsColumn(column) || m_columns[std::size_t(column - 1)].text == gbkCaption)
        return;
    m_columns[std::size_t(column - 1)].text = std::string(gbkCaption);
    RequestColumns(DuiListRows::Unchanged);
}

int DuiListView::ColumnWidth(int column) const {
    return IsColumn(column) ? m_columns[std::size_t(column - 1)].width : 0;
}

void DuiListView::SetColumnWidth(int column, int width) {
    if (!IsColumn(column) || m_columns[std::size_t(column - 1)].width == width)
        return;
    m_columns[std::size_t(column - 1)].width = width;
    RecomputeContentWidth();
    RequestColumns(DuiListRows::Changed);
}

Gdiplus::StringAlignment DuiListView::ColumnAlignment(int column) const {
    return IsColumn(column) ? m_columns[std::size_t(column - 1)].alignment : Gdiplus::StringAlignmentNear;
}

int DuiListView::ColumnImage(int column) const {
    return IsColumn(column) ? m_columns[std::size_t(column - 1)].image : -1;
}

void DuiListView::SetColumnImage(int column, int image) {
    if (!IsColumn(column) || m_columns[std::size_t(column - 1)].image == image)
        return;
    m_columns[std::size_t(column - 1)].image = image;
    RequestColumns(DuiListRows::Unchanged);
}

// ---- Rows ----

int DuiListView::InsertRowAt(std::optional<int> position, std::string_view gbkFirstCell,
                             const DuiNewRow& options) {
    // Without columns there are no cells to hold a row, so nothing is inserted and 0 comes back.
    if (m_columns.empty())
        return 0;
    // A missing or out-of-range position appends the row.
    const int at = position && *position >= 1 && *position <= RowCount() ? *position : RowCount() + 1;
    Row row;
    row.cells.resize(m_columns.size());
    row.cells[0] = std::string(gbkFirstCell);
    if (options.image != -1) {
        // A row gets an image array only when its first cell has an image; every other cell starts
        // at -1.
        row.images.assign(m_columns.size(), -1);
        row.images[0] = options.image;
    }
    row.value = options.value;
    row.indent = options.indent;
    row.textColour = options.textColour.value_or(m_textColour);
    m_rows.insert(m_rows.begin() + (at - 1), std::move(row));
    // The rows after it move down.
    Renumber([at](int number) { return number >= at ? number + 1 : number; });
    // The content height grows at once; the vertical bar follows when the posted request arrives.
    RecomputeContentHeight();
    Request(DuiListRequest::ContentHeight);
    // Rows after the last visible one do not show, so they need no redraw, unless nothing has been
    // shown yet or the caller asks for it.
    if (at <= m_lastVisible || m_lastVisible == 0 || options.redraw)
        MarkAllDirty();
    return at;
}

int DuiListView::InsertRow() {
    return InsertRowAt(std::nullopt, "");
}

void DuiListView::DeleteRow(int row) {
    if (!IsRow(row))
        return;
    m_rows.erase(m_rows.begin() + (row - 1));
    // The deleted row maps to 0, which drops it from the selection and clears a current or hover
    // row that pointed at it.
    Renumber([row](int number) { return number == row ? 0 : number > row ? number - 1 : number; });
    OnRowsChanged(true);
}

void DuiListView::DeleteRows(std::vector<int> rows) {
    // One pass over the rows, however many go.
    std::vector<bool> doomed(m_rows.size() + 1, false);
    bool any = false;
    // Row numbers index doomed directly, with slot 0 unused. Invalid numbers are skipped, and a
    // repeated number is simply marked twice.
    for (int row : rows)
        if (IsRow(row))
            doomed[std::size_t(row)] = any = true;
    if (!any)
        return;
    // Kept rows slide down over the deleted ones in one pass. From 5 rows, deleting 2 and 4 maps 1
    // to 1, 3 to 2 and 5 to 3, while 2 and 4 map to 0.
    std::vector<int> newNumber(m_rows.size() + 1, 0);
    int kept = 0;
    for (int row = 1; row <= RowCount(); ++row) {
        if (doomed[std::size_t(row)])
            continue;
        newNumber[std::size_t(row)] = ++kept;
        if (kept != row)
            m_rows[std::size_t(kept - 1)] = std::move(m_rows[std::size_t(row - 1)]);
    }
    m_rows.resize(std::size_t(kept));
    Renumber([&newNumber](int number) { return newNumber[std::size_t(number)]; });
    OnRowsChanged(true);
}

void DuiListView::Renumber(const std::function<int(int)>& newNumber) {
    std::vector<int> selection;
    // Selected rows that map to 0 were deleted and leave the selection.
    for (int selected : m_selection)
        if (const int next = newNumber(selected); next != 0)
            selection.push_back(next);
    m_selection = std::move(selection);
    // The current and the hover row move with their rows too: a number left
    // behind would name another row, which a later click or the mouse leaving
    // puts back to normal while the moved row stays selected or hot.
    if (m_currentRow)
        m_currentRow = newNumber(m_currentRow);
    if (m_hoverRow)
        m_hoverRow = newNumber(m_hoverRow);
    // Without a hover row there is no hover column either.
    if (!m_hoverRow)
        m_hoverColumn = 0;
}

void DuiListView::DeleteAllRows() {
    m_rows.clear();
    m_selection.clear();
    m_firstVisible = m_lastVisible = m_hoverRow = m_currentRow = 0;
    m_offsetX = m_offsetY = 0;
    m_contentHeight = 0;
    m_dirtyRows.clear();
    m_dirtyCells.clear();
    m_allDirty = true;
    // The bars and the redraw wait for the posted AllDeleted message.
    Request(DuiListRequest::AllDeleted);
}

std::string DuiListView::CellText(int row, int column) const {
    return IsRow(row) && IsColumn(column) ? RowAt(row).cells[std::size_t(column - 1)] : std::string();
}

void DuiListView::SetCellText(int row, int column, std::string_view gbkText, bool redraw) {
    if (!IsRow(row) || !IsColumn(column))
        return;
    std::string& cell = RowAt(row).cells[std::size_t(column - 1)];
    // An unchanged cell is not marked for redraw.
    if (cell == gbkText)
        return;
    cell.assign(gbkText);
    if (redraw)
        MarkCellDirty(row, column);
}

int DuiListView::CellImage(int row, int column) const {
    if (!IsRow(row) || !IsColumn(column) || RowAt(row).images.empty())
        return -1;
    return RowAt(row).images[std::size_t(column - 1)];
}

void DuiListView::SetCellImage(int row, int column, int image, bool redraw) {
    // A row without images reads every cell as -1, so setting -1 there changes nothing and
    // allocates nothing.
    if (!IsRow(row) || !IsColumn(column) || CellImage(row, column) == image)
        return;
    Row& r = RowAt(row);
    // The image array is made only on the first image set, with -1 in every cell.
    if (r.images.empty())
        r.images.assign(m_columns.size(), -1);
    r.images[std::size_t(column - 1)] = image;
    if (redraw)
        MarkRowDirty(row);
}

int DuiListView::RowValue(int row) const {
    return IsRow(row) ? RowAt(row).value : 0;
}

void DuiListView::SetRowValue(int row, int value) {
    if (IsRow(row))
        RowAt(row).value = value;
}

void DuiListView::SetRowTextColour(int row, Argb colour, bool redraw) {
    if (!IsRow(row) || RowAt(row).textColour == colour)
        return;
    RowAt(row).textColour = colour;
    if (redraw)
        MarkRowDirty(row);
}

DuiRowState DuiListView::RowState(int row) const {
    return IsRow(row) ? RowAt(row).state : DuiRowState::Normal;
}

void DuiListView::SetRowState(int row, DuiRowState state) {
    SetState(row, state);
}

bool DuiListView::RowCheck(int row) const {
    return IsRow(row) && RowAt(row).check;
}

void DuiListView::SetRowCheck(int row, bool checked) {
    if (!IsRow(row) || RowAt(row).check == checked)
        return;
    RowAt(row).check = checked;
    MarkRowDirty(row);
}

void DuiListView::SetCurrentRow(int row) {
    ClearSelection();
    // The selection is cleared and the old current row goes back to normal before the new one is
    // selected; an invalid row leaves no current row at all.
    SetState(m_currentRow, DuiRowState::Normal);
    m_currentRow = IsRow(row) ? row : 0;
    SetState(m_currentRow, DuiRowState::Selected);
}

bool DuiListView::SelectRow(int row) {
    // A single-selection list refuses to add rows, leaving SetCurrentRow as the way to select.
    if (m_singleSelection || !IsRow(row))
        return false;
    // A row already selected and already listed is left as it is, so the selection never holds it
    // twice.
    if (IsRowSelected(row) && std::find(m_selection.begin(), m_selection.end(), row) != m_selection.end())
        return true;
    m_selection.push_back(row);
    SetState(row, DuiRowState::Selected);
    return true;
}

bool DuiListView::DeselectRow(int row) {
    if (!IsRow(row))
        return false;
    // Every copy of the row leaves the selection, even one that was never in it.
    std::erase(m_selection, row);
    SetState(row, DuiRowState::Normal);
    return true;
}

int DuiListView::FindRowByText(std::string_view gbkText, int start, bool substring, int column) const {
    // GBK bytes are compared as they are: either the cell contains the text or it equals it
    // exactly.
    auto matches = [&](const std::string& cell) {
        return substring ? cell.find(gbkText) != std::string::npos : cell == gbkText;
    };
    // The search starts at the given row, or at row 1 if that is smaller, and returns 0 when
    // nothing matches.
    for (int row = std::max(start, 1); row <= RowCount(); ++row) {
        const Row& r = RowAt(row);
        // In Report view, column -1 searches every cell of the row; in the other views it means
        // the first column.
        if (column == -1 && Report()) {
            if (std::any_of(r.cells.begin(), r.cells.end(), matches))
                return row;
        } else if (IsColumn(column == -1 ? 1 : column) &&
                   matches(r.cells[std::size_t((column == -1 ? 1 : column) - 1)])) {
            return row;
        }
    }
    return 0;
}

int DuiListView::FindRowByValue(int value, int start) const {
    for (int row = std::max(start, 1); row <= RowCount(); ++row)
        if (RowAt(row).value == value)
            return row;
    return 0;
}

void DuiListView::SetImageLists(HIMAGELIST header, HIMAGELIST rows, HIMAGELIST extra) {
    m_headerImages = header;
    m_rowImages = rows;
    m_extraImages = extra; // kept for the owner; never drawn
    // Header and row heights depend on the icons, so new image lists relayout everything and
    // redraw the header and rows.
    Layout();
    LayoutScrollBars();
    RecomputeContentHeight();
    Request(DuiListRequest::ContentHeight);
    RequestColumns(DuiListRows::Changed);
}

bool DuiListView::HoverSelects(std::optional<bool> value) {
    if (value)
        m_hoverSelects = *value;
    return m_hoverSelects;
}

void DuiListView::EnsureVisible(int row) {
    if (!IsRow(row))
        return;
    const DuiRect at = RowRect(row);
    const float height = m_rowsArea.height;
    // A row wholly between the rows area's top and bottom needs no scroll.
    if (at.y >= 0 && at.Bottom() <= height)
        return; // in sight already
    // A row above comes in at the top; one below ends at the bottom.
    const int target = at.y < 0 ? -m_offsetY + int(at.y) : -m_offsetY + int(std::ceil(at.Bottom() - height));
    // With offset -100 and an area 300 high, a row at y -40 scrolls to 60, and a row ending at 320
    // scrolls to 120. The target is clamped to the scroll range, and every ScrollTo request is
    // posted.
    Request(DuiListRequest::ScrollTo, std::clamp(target, 0, MaxScroll()));
}
