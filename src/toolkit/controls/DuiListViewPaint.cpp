// The list view's layers: background (frame), header and rows, and how they
// are composed into the control's image.
#include "toolkit/controls/DuiListView.h"

#include "toolkit/core/DuiWindow.h"
#include "toolkit/core/ImageLoad.h"
#include "toolkit/core/TextHelpers.h"
#include "toolkit/core/ToolkitStartup.h"
#include "util/CodePage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Shared by the header separators, the grid lines and the header's bottom rule; kHeaderTop and
// kHeaderBottom are the two ends of the header's vertical gradient.
constexpr Argb kLineColour = 0x33000000;
constexpr Argb kHeaderTop = 0xCCFFFFFF;
constexpr Argb kHeaderBottom = 0x99FFFFFF;
constexpr Argb kDefaultHeaderText = 0xD2000000;
constexpr Argb kInnerFrame = 0x33FFFFFF;
// The side of the square check box in pixels, both on screen and for each cell of the check-box
// strip artwork; the first column's content moves right by 18, one more than this.
constexpr float kCheckBoxSize = 17;
constexpr float kCheckedCell = 34; // the checked box's x in the check-box strip

bool IsStyle(DuiBorder border) {
    return Argb(border) <= Argb(DuiBorder::Dashed);
}

// Makes the surface exactly that size, transparent.
void Prepare(DibSurface& surface, int width, int height) {
    // A zero or negative size becomes 1, so a collapsed control still gets a usable surface. A
    // surface that already has the asked-for size is cleared in place rather than created again.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (surface && surface.Width() == width && surface.Height() == height)
        surface.ClearAll();
    else
        surface.Create(width, height);
}

} // namespace

// Draws the background fill and the border into the background layer, which Compose blends first,
// beneath the header and the rows.
void DuiListView::RenderBackground() {
    Prepare(m_backgroundLayer, int(Rect().width), int(Rect().height));
    GpGraphics* g = m_backgroundLayer.Graphics();
    const DuiRect whole{0, 0, Rect().width, Rect().height};
    // The sizes match only when the control's size is a whole number of at least 1 in both
    // directions; for example a width of 120.5 gives a 120-wide layer, and the ordinary rectangle
    // fill is used instead.
    if (whole.width == float(m_backgroundLayer.Width()) && whole.height == float(m_backgroundLayer.Height()))
        FillClearedSurface(m_backgroundLayer, m_background);
    else
        FillRect(g, whole, m_background);
    if (m_border != DuiBorder::None) {
        DrawBorder(g, whole, m_border);
        // Border kinds that come after Dashed in the enum's order also get a second frame one
        // pixel inside the first, drawn in kInnerFrame.
        if (!IsStyle(m_border))
            DrawBorder(g, AdjustRect(whole, 1, 1, -2, -2), BorderColour(kInnerFrame));
    }
    GdipFlush(g, Gdiplus::FlushIntentionSync);
}

// Besides drawing the header layer, in report mode this sets the rows area's height and the
// horizontal bar. OnPaint therefore calls it before the rows are laid out and drawn.
void DuiListView::RenderHeader() {
    if (Report()) {
        // Wide content gets the horizontal bar, which the rows make room for.
        const bool wide = m_contentWidth > int(m_viewRect.width);
        // The horizontal bar takes 10 pixels off the bottom of the rows area, but only while the
        // content is wider than the view.
        m_rowsArea.height = m_viewRect.height - (wide ? 10.f : 0.f);
        // For example, content 500 wide in a rows area 300 wide gives a maximum of 198. When the
        // content fits, the maximum is clamped to 0.
        m_hBar.Maximum(std::max(0, m_contentWidth - int(m_rowsArea.width) - 2));
        m_hBar.Visible(wide);
        // Without the bar nothing could scroll back, so any horizontal offset that is left over is
        // dropped.
        if (!wide && m_offsetX != 0)
            m_offsetX = 0;
    }
    // A header height of 0 means no header layer at all. The report layout above still applies.
    if (m_headerHeight == 0)
        return;
    // The layer is as wide as the columns when they overflow, and Compose shifts it by m_offsetX
    // so the header scrolls together with the rows.
    const int width = std::max(int(m_headerRect.width), m_contentWidth);
    Prepare(m_headerLayer, width, m_headerHeight);
    GpGraphics* g = m_headerLayer.Graphics();
    const float h = float(m_headerHeight);
    FillGradient(g, {0, 0, float(width) + 1, h + 1}, kHeaderTop, kHeaderBottom, DuiGradient::Vertical);
    const Argb textColour = m_headerText ? m_headerText : kDefaultHeaderText;
    float x = 0;
    for (const Column& column : m_columns) {
        // Columns of zero or negative width are hidden. They take no space, so x does not advance
        // for them.
        if (column.width <= 0)
            continue;
        const DuiRect cell{x + 1, 1, float(column.width) - 1, h - 3};
        DuiRect textRect = cell;
        if (column.image >= 0 && m_headerImages) {
            // The icon's height is taken as 6 pixels less than the header and used to centre the
            // icon vertically. The text then starts after the icon plus a 2-pixel gap.
            const int iconHeight = m_headerHeight - 6;
            DrawIcon(g, m_headerImages, column.image,
                     {cell.x, cell.y + (cell.height - float(iconHeight)) / 2, 0, 0});
            textRect = AdjustRect(textRect, float(iconHeight + 2), 0, -float(iconHeight + 2), 0);
        }
        // m_format is shared by the header and the rows, so every text draw sets its own alignment
        // first.
        m_format.Alignment(column.alignment);
        DrawTextEffect(g, textRect, GbkToWide(column.text), m_font.Get(), textColour, m_format.Handle(),
                       DuiTextEffect::None);
        const float right = x + float(column.width);
        // The separator sits one pixel inside the column's right edge and leaves 2 pixels at the
        // top and 3 at the bottom.
        DrawLine(g, kLineColour, right - 1, 2, right - 1, h - 3);
        x = right;
    }
    DrawLine(g, kLineColour, 0, h - 2, float(width), h - 2);
    GdipFlush(g, Gdiplus::FlushIntentionSync);
}

// Rows are numbered from 1. The rect is in rows-layer coordinates with the vertical scroll
// m_offsetY already added, and the horizontal scroll is applied only in Compose. In icon mode,
// with 4 tiles per line, row 6 lands on line (5 / 4) = 1 at place (5 % 4) = 1.
DuiRect DuiListView::RowRect(int row) const {
    if (!IsRow(row))
        return {};
    if (m_viewMode == DuiViewMode::Icons) {
        const int line = (row - 1) / m_tilesPerLine;
        const int place = (row - 1) % m_tilesPerLine;
        return {float(place * m_tileWidth), float(line * m_tileHeight + m_offsetY), float(m_tileWidth),
                float(m_tileHeight)};
    }
    // In report mode a row spans every column, which can be wider than the visible rows area.
    const float width = Report() ? float(m_contentWidth) : m_rowsArea.width;
    return {0, float((row - 1) * m_rowHeight + m_offsetY), width, float(m_rowHeight)};
}

// Derives the range from the offset and the rows area's height. For example, with a row height of
// 20, an offset of -50 and a height of 100: first = 50 / 20 + 1 = 3 and last = (100 + 50 + 19) /
// 20 = 8, and row 8's top lies at 90.
void DuiListView::ComputeVisibleRange() {
    // With no rows or no row height the range is 0..0. Every loop over first..last also needs row
    // >= 1, so it draws nothing.
    if (RowCount() == 0 || m_rowHeight <= 0) {
        m_firstVisible = m_lastVisible = 0;
        return;
    }
    const int height = int(m_rowsArea.height);
    if (m_viewMode == DuiViewMode::Icons) {
        // Whole lines of tiles are counted here, and the last line is rounded up so a partly shown
        // line counts; both ends are then capped by the row count.
        const int firstLine = -m_offsetY / m_tileHeight;
        const int lastLine = (height - m_offsetY + m_tileHeight - 1) / m_tileHeight;
        m_firstVisible = std::min(firstLine * m_tilesPerLine + 1, RowCount());
        m_lastVisible = std::min(lastLine * m_tilesPerLine, RowCount());
        return;
    }
    m_firstVisible = std::min(-m_offsetY / m_rowHeight + 1, RowCount());
    // Every row whose top lies above the bottom of the rows area.
    m_lastVisible = std::min((height - m_offsetY + m_rowHeight - 1) / m_rowHeight, RowCount());
}

// Returns the fill for the row's state, where 0 (Normal) means no fill, and sets textColour
// through the reference. Hot and Selected use their own colours when these are set. Otherwise they
// use the root window's background colour, passed to ToArgb with 51 for hot and 102 for selected.
Argb DuiListView::HighlightOf(const Row& row, Argb& textColour) const {
    textColour = row.textColour;
    const ColourRef windowColour = Root() ? Root()->BackgroundColour() : 0;
    switch (row.state) {
    case DuiRowState::Hot:
        if (m_hotText)
            textColour = m_hotText;
        return m_hotBackground ? m_hotBackground : ToArgb(windowColour, 51);
    case DuiRowState::Selected:
        if (m_selectedText)
            textColour = m_selectedText;
        return m_selectedBackground ? m_selectedBackground : ToArgb(windowColour, 102);
    case DuiRowState::Normal:
        break;
    }
    return 0;
}

// Takes one image-list entry out as an icon, converts it to a bitmap and draws it at its own size
// at at.x and at.y; the rect's width and height are not used. A null list or a negative index
// draws nothing.
void DuiListView::DrawIcon(GpGraphics* g, HIMAGELIST list, int image, const DuiRect& at) const {
    if (!list || image < 0)
        return;
    UniqueHicon icon(ImageList_GetIcon(list, image, ILD_NORMAL));
    UniqueGpBitmap bitmap = BitmapFromIcon(icon.get());
    if (bitmap)
        GdipDrawImage(g, bitmap.get(), at.x, at.y);
}

// Empty outside report mode, without check boxes, or when the first column is hidden, because the
// box sits in that column. The box is indented by the row's indent times the icon width and
// centred vertically in the cell.
DuiRect DuiListView::CheckBoxRect(int row) const {
    if (!m_checkBoxes || !Report() || !IsRow(row) || m_columns.empty() || m_columns.front().width <= 0)
        return {};
    int iconWidth = 0;
    int iconHeight = 0;
    if (m_rowImages)
        ImageList_GetIconSize(m_rowImages, &iconWidth, &iconHeight);
    // From the row's rect as it is now, never from where it was drawn: a
    // scroll moves the rows already drawn without drawing them again.
    const DuiRect rect = RowRect(row);
    const float cellHeight = rect.height - 3;
    // For a 24-pixel row: the cell height is 21, so the box's y is rect.y + 1 + (21 - 17) / 2 =
    // rect.y + 3.
    return {rect.x + 1 + float(RowAt(row).indent * iconWidth), rect.y + 1 + (cellHeight - kCheckBoxSize) / 2,
            kCheckBoxSize, kCheckBoxSize};
}

// Draws the cells from left to right. With onlyColumn set, the other columns are skipped, but
// their widths still advance x so the chosen cell lands in its place.
void DuiListView::DrawReportRow(GpGraphics* g, int index, const Row& row, const DuiRect& rect,
                                Argb textColour, std::optional<int> onlyColumn) {
    int iconWidth = 0;
    int iconHeight = 0;
    if (m_rowImages)
        ImageList_GetIconSize(m_rowImages, &iconWidth, &iconHeight);
    float x = rect.x;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const Column& column = m_columns[c];
        if (column.width <= 0)
            continue;
        if (onlyColumn && int(c) + 1 != *onlyColumn) {
            x += float(column.width);
            continue;
        }
        // The cell is the column slot inset by 1 pixel at the left and top, 4 pixels narrower and
        // 3 shorter.
        DuiRect cell{x + 1, rect.y + 1, float(column.width) - 4, rect.height - 3};
        if (c == 0) {
            // The indent counts in icon widths and applies only to the first column. Without an
            // image list iconWidth stays 0, so the indent has no effect.
            cell = AdjustRect(cell, float(row.indent * iconWidth), 0, -float(row.indent * iconWidth), 0);
            if (m_checkBoxes) {
                const DuiRect box = CheckBoxRect(index);
                // The strip holds the unchecked box at x 0 and the checked one at kCheckedCell.
                // Without the artwork no box is drawn, but the cell still moves right.
                if (GpBitmap* strip = Artwork(DuiArtwork::CheckBoxStrip))
                    GdipDrawImageRectRect(g, strip, box.x, box.y, kCheckBoxSize, kCheckBoxSize,
                                          row.check ? kCheckedCell : 0, 0, kCheckBoxSize, kCheckBoxSize,
                                          Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
                cell = AdjustRect(cell, 18, 0, -18, 0);
            }
        }
        // An empty images list means the row has no icons; otherwise each column has an entry, and
        // a negative entry means no icon.
        const int image = row.images.empty() ? -1 : row.images[c];
        if (image >= 0 && iconWidth > 0) {
            DrawIcon(g, m_rowImages, image, {cell.x, cell.y + (cell.height - float(iconHeight)) / 2, 0, 0});
            cell = AdjustRect(cell, float(iconWidth + 2), 0, -float(iconWidth + 2), 0);
        }
        if (!row.cells[c].empty()) {
            m_format.Alignment(column.alignment);
            DrawTextEffect(g, cell, GbkToWide(row.cells[c]), m_font.Get(), textColour, m_format.Handle(),
                           DuiTextEffect::None);
        }
        x += float(column.width);
        // A column grid line is drawn at the right edge of each column drawn here.
        if (m_gridLines & kGridColumns)
            DrawLine(g, kLineColour, x - 1, rect.y, x - 1, rect.Bottom() - 1);
    }
}

// List and icon modes draw only the first cell. In icon mode the icon is centred horizontally 4
// pixels below the tile's top, and the text, centred, is one row height tall beneath the icon.
void DuiListView::DrawSimpleRow(GpGraphics* g, Row& row, const DuiRect& rect, Argb textColour) {
    if (row.cells.empty())
        return;
    int iconWidth = 0;
    int iconHeight = 0;
    if (m_rowImages)
        ImageList_GetIconSize(m_rowImages, &iconWidth, &iconHeight);
    const int image = row.images.empty() ? -1 : row.images[0];
    DuiRect text = AdjustRect(rect, 2, 0, -4, 0);
    if (m_viewMode == DuiViewMode::Icons) {
        if (image >= 0 && iconWidth > 0)
            DrawIcon(g, m_rowImages, image, {rect.x + (rect.width - float(iconWidth)) / 2, rect.y + 4, 0, 0});
        text = {rect.x + 1, rect.y + 4 + float(iconHeight), rect.width - 2, float(m_rowHeight)};
        m_format.Alignment(Gdiplus::StringAlignmentCenter);
    } else {
        if (image >= 0 && iconWidth > 0) {
            DrawIcon(g, m_rowImages, image, {text.x, rect.y + (rect.height - float(iconHeight)) / 2, 0, 0});
            text = AdjustRect(text, float(iconWidth + 2), 0, -float(iconWidth + 2), 0);
        }
        m_format.Alignment(Gdiplus::StringAlignmentNear);
    }
    DrawTextEffect(g, text, GbkToWide(row.cells[0]), m_font.Get(), textColour, m_format.Handle(),
                   DuiTextEffect::None);
}

DuiRect DuiListView::ColumnSpan(const DuiRect& rowRect, int column) const {
    if (!IsColumn(column) || m_columns[std::size_t(column - 1)].width <= 0)
        return {};
    float x = rowRect.x;
    for (int c = 1; c < column; ++c)
        x += float(std::max(m_columns[std::size_t(c - 1)].width, 0));
    return {x, rowRect.y, float(m_columns[std::size_t(column - 1)].width), rowRect.height};
}

// Clears and redraws either the whole row or one of its cells in the rows layer, clipped so
// nothing outside that area changes. Does nothing for a row that does not exist or while there is
// no rows layer.
void DuiListView::RenderRow(int index, std::optional<int> onlyColumn) {
    if (!IsRow(index) || !m_rowsLayer)
        return;
    Row& row = RowAt(index);
    const DuiRect rect = RowRect(index);
    // A cell alone is the row drawn within its column: a cell's text never
    // leaves the cell, so what lies there is what the whole row would draw.
    const DuiRect area = onlyColumn ? ColumnSpan(rect, *onlyColumn) : rect;
    if (area.width <= 0)
        return;
    m_rowsLayer.Clear(area);
    GpGraphics* g = m_rowsLayer.Graphics();
    ScopedClip clip(g);
    ClipToRect(g, area);
    Argb textColour = row.textColour;
    const Argb highlight = HighlightOf(row, textColour);
    // Icon tiles are filled 1 pixel inside on each side, which leaves gaps between neighbouring
    // tiles.
    const DuiRect fill = m_viewMode == DuiViewMode::Icons ? AdjustRect(rect, 1, 1, -2, -2) : rect;
    if (highlight)
        FillRect(g, fill, highlight);
    if (Report())
        DrawReportRow(g, index, row, rect, textColour, onlyColumn);
    else
        DrawSimpleRow(g, row, rect, textColour);
    if (m_viewMode != DuiViewMode::Icons && (m_gridLines & kGridRows))
        DrawLine(g, kLineColour, rect.x, rect.Bottom() - 1, rect.Right(), rect.Bottom() - 1);
    // The dashed focus frame goes only on the current row, only while it is selected and only
    // while the root window's focus is this control.
    if (index == m_currentRow && row.state == DuiRowState::Selected && Root() && Root()->Focus() == this)
        DrawBorder(g, AdjustRect(rect, 0, 0, 0, -1), DuiBorder::Dashed);
}

// A full redraw. It drops any pending kept-rows request, fits the layer to the rows area (or to
// the content width in report mode), draws every visible row and clears all dirty marks.
void DuiListView::RenderRows() {
    m_keepRows.reset();
    ComputeVisibleRange();
    const int width = Report() ? std::max(m_contentWidth, int(m_rowsArea.width)) : int(m_rowsArea.width);
    Prepare(m_rowsLayer, width, int(m_rowsArea.height));
    for (int row = m_firstVisible; row >= 1 && row <= m_lastVisible; ++row)
        RenderRow(row);
    GdipFlush(m_rowsLayer.Graphics(), Gdiplus::FlushIntentionSync);
    m_dirtyRows.clear();
    m_dirtyCells.clear();
    m_allDirty = false;
}

// Moves the pixels already drawn by dy and draws only the rows crossing the band that came into
// view, then any pending dirty rows. For example, with a height of 200 and dy = 60 the band is y
// 0..60 at the top; with dy = -60 it is y 140..200.
void DuiListView::ScrollRows(int previousOffset) {
    const int dy = m_offsetY - previousOffset;
    if (dy == 0)
        return;
    const int height = int(m_rowsArea.height);
    // Icon tiles, a layer of another size or a pending full redraw: draw it all.
    if (!m_rowsLayer || m_allDirty || m_viewMode == DuiViewMode::Icons || std::abs(dy) >= height ||
        m_rowsLayer.Height() != height) {
        // A scroll of a full height or more leaves nothing to reuse, so this also takes the full
        // path.
        RenderRows();
        return;
    }
    m_rowsLayer.ScrollRows(dy);
    ComputeVisibleRange();
    // The band that came in, and the rows that cross it.
    const DuiRect band = dy > 0 ? DuiRect{0, 0, float(m_rowsLayer.Width()), float(dy)}
                                : DuiRect{0, float(height + dy), float(m_rowsLayer.Width()), float(-dy)};
    for (int row = m_firstVisible; row >= 1 && row <= m_lastVisible; ++row)
        if (RectsOverlap(RowRect(row), band))
            RenderRow(row);
    RenderDirtyRows();
    GdipFlush(m_rowsLayer.Graphics(), Gdiplus::FlushIntentionSync);
}

// Returns, in layer coordinates, the union of what it redrew; the union is empty when no visible
// row was dirty. A dirty cell whose row was already redrawn whole is skipped. Both lists are
// cleared, including marks for rows out of view.
DuiRect DuiListView::RenderDirtyRows() {
    DuiRect changed;
    for (int row : m_dirtyRows) {
        if (!IsVisible(row))
            continue;
        RenderRow(row);
        changed = UnionRects(changed, RowRect(row));
    }
    for (const auto& [row, column] : m_dirtyCells) {
        if (!IsVisible(row) || std::find(m_dirtyRows.begin(), m_dirtyRows.end(), row) != m_dirtyRows.end())
            continue;
        RenderRow(row, column);
        changed = UnionRects(changed, ColumnSpan(RowRect(row), column));
    }
    m_dirtyRows.clear();
    m_dirtyCells.clear();
    return changed;
}

// Takes the full path when everything is marked dirty or no rows layer exists yet. Otherwise it
// redraws the dirty rows and composes only their area.
void DuiListView::RenderDirty() {
    if (m_allDirty || !m_rowsLayer) {
        RenderRows();
        Compose();
        return;
    }
    const DuiRect changed = RenderDirtyRows();
    // A zero width means nothing visible changed, so nothing is composed.
    if (changed.width <= 0)
        return;
    GdipFlush(m_rowsLayer.Graphics(), Gdiplus::FlushIntentionSync);
    // In the control's own coordinates, within the rows area.
    const DuiRect area{m_rowsArea.x + float(m_offsetX) + changed.x, m_rowsArea.y + changed.y, changed.width,
                       changed.height};
    Compose(IntersectRects(area, m_rowsArea));
}

// The header comes first because it sets the rows area's height. std::exchange clears the
// kept-rows request whether or not it can be used, and a request that no longer fits falls back to
// the full redraw.
void DuiListView::OnPaint() {
    RenderHeader();
    const std::optional<KeptRows> kept = std::exchange(m_keepRows, std::nullopt);
    if (!kept || !RenderRowsKept(*kept))
        RenderRows();
    Compose();
}

// Reuses the rows already drawn when the rows area's height changes. It copies the top lines,
// creates the layer at the new height, puts the lines back, clears the rest and draws only the
// rows reaching below the copied lines. Returns false outside report mode, or when the offsets or
// the width differ from the request.
bool DuiListView::RenderRowsKept(const KeptRows& kept) {
    const int width = std::max(1, std::max(m_contentWidth, int(m_rowsArea.width)));
    const int height = std::max(1, int(m_rowsArea.height));
    if (!m_rowsLayer || !Report() || kept.offsetX != m_offsetX || kept.offsetY != m_offsetY ||
        width != m_rowsLayer.Width())
        return false;
    // The rows as they are, into a layer of the new height.
    const int rows = std::min(height, m_rowsLayer.Height());
    // Pending GDI drawing is flushed before the surface's pixels are read directly.
    GdiFlush();
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(rows));
    for (int y = 0; y < rows; ++y)
        std::copy_n(m_rowsLayer.Row(y), width, pixels.begin() + std::ptrdiff_t(y) * width);
    if (height != m_rowsLayer.Height() && !m_rowsLayer.Create(width, height))
        return false;
    for (int y = 0; y < rows; ++y)
        std::copy_n(pixels.begin() + std::ptrdiff_t(y) * width, width, m_rowsLayer.Row(y));
    // For example, going from a height of 200 to 260: 200 lines come back, 60 are cleared, and
    // rows whose bottom passes 200 are drawn again.
    if (height > rows)
        m_rowsLayer.Clear({0, float(rows), float(width), float(height - rows)});
    ComputeVisibleRange();
    for (int row = m_firstVisible; row >= 1 && row <= m_lastVisible; ++row)
        if (RowRect(row).Bottom() > float(rows))
            RenderRow(row);
    m_dirtyRows.clear();
    m_dirtyCells.clear();
    m_allDirty = false;
    GdipFlush(m_rowsLayer.Graphics(), Gdiplus::FlushIntentionSync);
    return true;
}

// Blends the background, the header and the rows onto the window image within area, or within the
// whole paint bounds when area is empty. The header and the rows are moved by the horizontal
// offset and clipped to their own rects; the header's rect is clipped 1 pixel inside. Does nothing
// before the background layer exists or when the paint scope is empty.
void DuiListView::Compose(std::optional<DuiRect> area) {
    if (!m_backgroundLayer)
        return;
    DuiPaintScope paint(*this, area);
    if (!paint)
        return;
    GdiFlush();
    HDC dc = paint.Context().image->Dc();
    const DuiRect bounds = area.value_or(paint.Bounds());
    m_backgroundLayer.BlendOnto(dc, 0, 0, bounds);
    if (m_headerHeight > 0 && m_headerLayer)
        m_headerLayer.BlendOnto(dc, m_headerRect.x + float(m_offsetX), m_headerRect.y,
                   IntersectRects(bounds, AdjustRect(m_headerRect, 1, 1, -2, -2)));
    if (m_rowsLayer)
        m_rowsLayer.BlendOnto(dc, m_rowsArea.x + float(m_offsetX), m_rowsArea.y,
                   IntersectRects(bounds, m_rowsArea));
    GdiFlush();
}
