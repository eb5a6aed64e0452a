// The list view on a real host window, driven by mouse messages: columns,
// selection by click, Ctrl and Shift, rows inserted and deleted under a
// selection, scrolling and the colours of hot and selected rows.
#include "toolkit/controls/DuiListView.h"
#include "toolkit/TestHost.h"
#include "toolkit/ToolkitTestSupport.h"
#include "toolkit/core/GdiOwners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<int>;

// Each test gets a 400 x 300 host without a caption, and one list that Make places at (10, 10),
// 300 x 200. Host coordinates are therefore list coordinates plus 10. At and Press read the list's
// layout, so they need Make to have run first.
class ListViews : public ::testing::Test {
protected:
    // A report list at (10, 10), 300 x 200, with the columns of the root-word list.
    void Make(const DuiListViewOptions& options = {}, int rows = 10) {
        ASSERT_TRUE(list.Create(h.hwnd(), {10, 10, 300, 200}, options));
        // Column index 0 appends, so the columns end up as ID = 1 (40 wide), word = 2 (120),
        // weight = 3 (60) and share = 4 (60). Their right edges fall at 40, 160, 220 and 280 from
        // the rows' left edge.
        list.InsertColumn(0, "ID", 40);
        list.InsertColumn(0, "word", 120, Gdiplus::StringAlignmentCenter);
        list.InsertColumn(0, "weight", 60, Gdiplus::StringAlignmentCenter);
        list.InsertColumn(0, "share", 60, Gdiplus::StringAlignmentCenter);
        // InsertRow returns the new row's number, counted from 1. Row i holds i in column 1 and
        // "w" followed by i in column 2, so row 7 reads "7" and "w7".
        for (int i = 1; i <= rows; ++i) {
            const int row = list.InsertRow();
            list.SetCellText(row, 1, std::to_string(i));
            list.SetCellText(row, 2, "w" + std::to_string(i));
        }
        // Layout and drawing come from posted requests, so the queue is run here to make RowRect
        // and RowsArea current before a test reads them.
        PumpMessages();
    }
    // The host point in the middle of a row's cell.
    LPARAM At(int row, int column = 2) const {
        // RowRect is relative to the rows area and already includes the scroll offset, so adding
        // the area's origin and the list's 10 gives host coordinates.
        const DuiRect r = list.RowRect(row);
        float x = 0;
        // Sums the widths of the columns left of the target. For the default column 2 that is 40,
        // plus half of 120, so x = 100.
        for (int c = 1; c < column; ++c)
            x += float(list.ColumnWidth(c));
        x += float(list.ColumnWidth(column)) / 2;
        const DuiRect& area = list.RowsArea();
        return Point(int(10 + area.x + x), int(10 + area.y + r.y + r.height / 2));
    }
    // The move comes first, as a real pointer's would, so the row is hot when the button goes
    // down. The down message carries the button flag together with the keys; the up message
    // carries only the keys, because the button is released by then.
    void Press(int row, WPARAM keys = 0, bool right = false) {
        SendMessageW(h.hwnd(), WM_MOUSEMOVE, 0, At(row));
        SendMessageW(h.hwnd(), right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN,
                     keys | (right ? MK_RBUTTON : MK_LBUTTON), At(row));
        SendMessageW(h.hwnd(), right ? WM_RBUTTONUP : WM_LBUTTONUP, keys, At(row));
        PumpMessages();
    }

    TestHost h{TestHost::NoCaption(), 400, 300};
    DuiListView list;
};

// Column 1 is forced to near alignment whatever is asked. Inserting at 1 puts the new column at
// the front, so the old columns and their texts each move one place right.
TEST_F(ListViews, TheFirstColumnIsAlwaysLeftAlignedAndAZeroWidthColumnIsNeverHit) {
    Make();
    EXPECT_EQ(list.ColumnAlignment(1), Gdiplus::StringAlignmentNear);
    EXPECT_EQ(list.ColumnAlignment(2), Gdiplus::StringAlignmentCenter);
    list.InsertColumn(1, "first", 30, Gdiplus::StringAlignmentCenter); // asks for centre at the front
    EXPECT_EQ(list.ColumnAlignment(1), Gdiplus::StringAlignmentNear);
    EXPECT_EQ(list.CellText(3, 1), ""); // every row got an empty cell there
    EXPECT_EQ(list.CellText(3, 2), "3");
    list.SetColumnWidth(1, 0);
    PumpMessages();
    // x = 0 of the rows is the second column now: the zero-width one is skipped.
    const DuiRect& area = list.RowsArea();
    const DuiRect row = list.RowRect(1);
    // HitTest takes host coordinates. One pixel into the rows lands on column 2 because column 1
    // now has no width.
    EXPECT_EQ(list.HitTest(10 + area.x + 1, 10 + area.y + row.y + 3).column, 2);
}

TEST_F(ListViews, TheBoundaryPixelBelongsToTheLeftColumn) {
    Make();
    const DuiRect& area = list.RowsArea();
    const float y = 10 + area.y + list.RowRect(1).y + 5;
    const struct {
        float x; // in the rows, from their left edge
        int column;
    } cases[] = {{0, 1}, {39, 1}, {40, 1}, {41, 2}, {160, 2}, {161, 3}, {280, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(list.HitTest(10 + area.x + c.x, y).column, c.column) << c.x;
    EXPECT_EQ(list.HitTest(10 + area.x + 5, y).row, 1);
    // Row 0 means no row. (5, 5) in host coordinates lies above and left of the list at (10, 10).
    EXPECT_EQ(list.HitTest(5, 5).row, 0); // outside the rows area
}

TEST_F(ListViews, ClicksCtrlAndShiftBuildTheSelectionInOrder) {
    DuiListViewOptions options;
    options.singleSelection = false;
    Make(options);
    const struct {
        const char* step;
        int row;
        WPARAM keys;
        bool right;
        Rows selected;
        int current;
    } steps[] = {
        {"click 3", 3, 0, false, {3}, 3},
        {"ctrl 5", 5, MK_CONTROL, false, {3, 5}, 5},
        {"ctrl 1", 1, MK_CONTROL, false, {3, 5, 1}, 1},
        {"ctrl 5 again: out", 5, MK_CONTROL, false, {3, 1}, 5},
        {"shift 7: from the current row", 7, MK_SHIFT, false, {5, 6, 7}, 5},
        {"shift 2: the other way", 2, MK_SHIFT, false, {5, 4, 3, 2}, 5},
        {"right press on a selected row keeps them", 3, 0, true, {5, 4, 3, 2}, 3},
        {"right press elsewhere: that row alone", 8, 0, true, {8}, 8},
        {"left click on one of several", 8, 0, false, {8}, 8},
    };
    // The steps run in order against one list, so each expectation depends on all the steps before
    // it. SelectedRows lists rows in the order they were selected, not sorted. Ctrl on a selected
    // row removes it but still makes it current. Shift replaces the selection with the run from
    // the current row to the pressed row, in that direction, and the current row stays put.
    for (const auto& s : steps) {
        Press(s.row, s.keys, s.right);
        EXPECT_EQ(list.SelectedRows(), s.selected) << s.step;
        EXPECT_EQ(list.CurrentRow(), s.current) << s.step;
        // Checks every row, so a row left selected outside the expected set also fails the step.
        for (int row = 1; row <= list.RowCount(); ++row) {
            const bool selected = std::find(s.selected.begin(), s.selected.end(), row) != s.selected.end();
            EXPECT_EQ(list.IsRowSelected(row), selected) << s.step << " row " << row;
        }
    }
}

TEST_F(ListViews, ShiftWithoutACurrentRowStartsAtRowOne) {
    DuiListViewOptions options;
    options.singleSelection = false;
    Make(options);
    // With no current row (0), the Shift run starts at row 1, and the current row stays 0.
    Press(3, MK_SHIFT);
    EXPECT_EQ(list.SelectedRows(), (Rows{1, 2, 3}));
    EXPECT_EQ(list.CurrentRow(), 0);
}

TEST_F(ListViews, SingleSelectionMovesTheSelectedRow) {
    // Make with default options gives single selection here.
    Make();
    Press(2);
    Press(4, MK_CONTROL); // Ctrl changes nothing here
    EXPECT_EQ(list.CurrentRow(), 4);
    EXPECT_FALSE(list.IsRowSelected(2));
    EXPECT_TRUE(list.IsRowSelected(4));
    // In single selection, SelectRow returns false. SelectedRows then reports nothing, even though
    // IsRowSelected answered true for row 4 just before.
    EXPECT_FALSE(list.SelectRow(5)); // refused
    EXPECT_TRUE(list.SelectedRows().empty());
}

TEST_F(ListViews, InsertingAndDeletingRowsKeepsTheSameRowsSelected) {
    DuiListViewOptions options;
    options.singleSelection = false;
    Make(options);
    for (int row : {4, 2, 8})
        list.SelectRow(row);
    const auto selectedWords = [&] {
        std::vector<std::string> words;
        for (int row : list.SelectedRows())
            words.push_back(list.CellText(row, 2));
        return words;
    };
    const std::vector<std::string> before = selectedWords();
    // Inserting at row 1 moves every row down one: 4, 2, 8 become 5, 3, 9.
    list.InsertRowAt(1, "new");
    EXPECT_EQ(list.SelectedRows(), (Rows{5, 3, 9}));
    EXPECT_EQ(selectedWords(), before);
    // Row 4 here is the original row 3. Rows after it move up one (5 to 4, 9 to 8), while row 3
    // stays.
    list.DeleteRow(4); // an unselected row between them
    EXPECT_EQ(list.SelectedRows(), (Rows{4, 3, 8}));
    EXPECT_EQ(selectedWords(), before);
    // Row 3 is the original row 2 and is selected, so it leaves the selection; 4 becomes 3 and 8
    // becomes 7.
    list.DeleteRow(3); // a selected one leaves the selection
    EXPECT_EQ(list.SelectedRows(), (Rows{3, 7}));
    // The numbers refer to the rows before the deletion: row 9 is the last of nine rows at this
    // point. Row 7 is selected and goes, and row 3 moves to 2 because row 1 above it is gone. The
    // count falls from 9 to 6.
    list.DeleteRows({1, 7, 9});
    EXPECT_EQ(list.SelectedRows(), (Rows{2}));
    EXPECT_EQ(list.CellText(2, 2), "w4");
    EXPECT_EQ(list.RowCount(), 6);
    list.DeleteAllRows();
    EXPECT_EQ(list.SelectedCount(), 0);
    EXPECT_EQ(list.CurrentRow(), 0);
    // ContentHeight is read after the queue runs, since it is recomputed by a posted request.
    PumpMessages();
    EXPECT_EQ(list.ContentHeight(), 0);
}

// The hot row (under the mouse) and the current row move with their rows, as
// the selection does: after the mouse leaves no row stays hot, and the next
// click in single selection leaves exactly one row selected.
TEST_F(ListViews, InsertingAndDeletingRowsMovesTheHotAndTheCurrentRowAlong) {
    const struct {
        const char* name;
        std::function<void(DuiListView&)> change;
        const char* current; // the current row's word after the change; "" none
    } cases[] = {
        {"a row inserted above both", [](DuiListView& l) { l.InsertRowAt(1, "new"); }, "w5"},
        {"a row deleted above both", [](DuiListView& l) { l.DeleteRow(2); }, "w5"},
        {"rows deleted above both",
         [](DuiListView& l) {
             // After deleting rows 1 and 3, the current row's "w5" moves from row 5 to row 3.
             l.DeleteRows(Rows{1, 3});
         },
         "w5"},
        {"the current row deleted", [](DuiListView& l) { l.DeleteRow(5); }, ""},
        {"the hot row deleted",
         [](DuiListView& l) {
             // Row 7, the hot row, goes. Row 2 above the current row moves "w5" to row 4.
             l.DeleteRows(Rows{2, 7});
         },
         "w5"},
    };
    // RowState gives one state per row. After Press(1) the pointer is over row 1, yet it reads
    // Selected, so selection outranks hot.
    const auto rowsIn = [&](DuiRowState state) {
        Rows rows;
        for (int row = 1; row <= list.RowCount(); ++row)
            if (list.RowState(row) == state)
                rows.push_back(row);
        return rows;
    };
    for (const auto& c : cases) {
        // The same list object is created again on each pass; the Destroy at the end of the pass
        // makes that possible.
        Make();
        // Press(5) makes "w5" current. The move to row 7 then makes only row 7 hot.
        Press(5);
        SendMessageW(h.hwnd(), WM_MOUSEMOVE, 0, At(7));
        ASSERT_EQ(rowsIn(DuiRowState::Hot), Rows{7}) << c.name;
        c.change(list);
        PumpMessages();
        EXPECT_EQ(list.CellText(list.CurrentRow(), 2), c.current) << c.name;
        // (390, 290) lies in the host but outside the list, which ends at (310, 210).
        SendMessageW(h.hwnd(), WM_MOUSEMOVE, 0, Point(390, 290)); // out of the list
        PumpMessages();
        EXPECT_TRUE(rowsIn(DuiRowState::Hot).empty()) << c.name;
        Press(1);
        // A single Selected row after this press means no stale selection or current state was
        // left on a shifted row.
        EXPECT_EQ(rowsIn(DuiRowState::Selected), Rows{1}) << c.name;
        list.Destroy();
    }
}

TEST_F(ListViews, TheWheelScrollsOnlyWhenNeededAndNeverPastTheLastRow) {
    // Five rows fit in the 200-high list, so there is nothing to scroll and no bar.
    Make({}, 5); // five rows fit
    // The wheel goes to the focused control.
    h.host.SetFocus(&list);
    // The wheel delta sits in the high word of wParam. WORD(-120) is one notch toward the user,
    // which scrolls down.
    SendMessageW(h.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
    PumpMessages();
    EXPECT_EQ(list.VerticalOffset(), 0);
    EXPECT_FALSE(list.VerticalBar().Visible());

    for (int i = 6; i <= 40; ++i)
        list.SetCellText(list.InsertRow(), 2, "w" + std::to_string(i));
    PumpMessages();
    ASSERT_TRUE(list.VerticalBar().Visible());
    // One notch scrolls three rows. VerticalOffset is negative as the rows move up, and the bar's
    // position is its positive mirror.
    const int step = 3 * list.RowHeight();
    SendMessageW(h.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
    // Read without pumping, so the wheel changes the offset while the message is handled.
    EXPECT_EQ(list.VerticalOffset(), -step);
    EXPECT_EQ(list.VerticalBar().Position(), step);
    // Thirty notches are far more than 40 rows need, so the offset is held at its limit: content
    // height minus the area height.
    for (int i = 0; i < 30; ++i)
        SendMessageW(h.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
    PumpMessages();
    // At the end the last row ends exactly at the bottom of the rows area.
    EXPECT_EQ(list.VerticalOffset(), -(list.ContentHeight() - int(list.RowsArea().height)));
    EXPECT_EQ(list.RowRect(40).Bottom(), list.RowsArea().height);
    EXPECT_EQ(list.LastVisibleRow(), 40);
    // One notch up moves the offset back by exactly one step.
    SendMessageW(h.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    EXPECT_EQ(list.VerticalOffset(), -(list.ContentHeight() - int(list.RowsArea().height)) + step);

    // Scrolled to the end, rows deleted from the end: the new last row comes
    // down to the bottom edge instead of leaving an empty band.
    for (int i = 0; i < 30; ++i)
        SendMessageW(h.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
    // The offset shrinks with the content, so no space is left below row 35, and the bar follows
    // the offset.
    list.DeleteRows({36, 37, 38, 39, 40});
    PumpMessages();
    EXPECT_EQ(list.RowRect(35).Bottom(), list.RowsArea().height);
    EXPECT_EQ(list.VerticalBar().Position(), -list.VerticalOffset());
    EXPECT_EQ(list.LastVisibleRow(), 35);
    list.DeleteRow(35);
    PumpMessages();
    EXPECT_EQ(list.RowRect(34).Bottom(), list.RowsArea().height);
}

TEST_F(ListViews, EnsureVisibleScrollsOnlyARowOutOfSight) {
    Make({}, 40);
    // Row 2 is already in sight, so the offset stays 0.
    list.EnsureVisible(2);
    PumpMessages();
    EXPECT_EQ(list.VerticalOffset(), 0);
    // Scrolls by the least amount needed.
    list.EnsureVisible(30); // below: its bottom meets the bottom of the rows
    PumpMessages();
    EXPECT_EQ(list.RowRect(30).Bottom(), list.RowsArea().height);
    EXPECT_EQ(list.VerticalBar().Position(), -list.VerticalOffset());
    list.EnsureVisible(1); // above: it comes in at the top
    PumpMessages();
    EXPECT_EQ(list.VerticalOffset(), 0);
}

TEST_F(ListViews, HotAndSelectedRowsUseTheWindowColourUnlessGivenOne) {
    // Transparent background and no border: the image shows the highlight alone.
    const ColourRef window = MakeColourRef(40, 120, 200);
    const struct {
        const char* name;
        Argb hot, selected; // given colours, 0 for none
        Argb expectedHot, expectedSelected;
    } cases[] = {
        {"window colour", 0, 0, ToArgb(window, 51), ToArgb(window, 102)},
        {"given colours", 0x80FF0000, 0xC000FF00, 0x80FF0000, 0xC000FF00},
    };
    for (const auto& c : cases) {
        DuiWindowOptions hostOptions = TestHost::NoCaption();
        hostOptions.backgroundColour = window;
        TestHost host(hostOptions, 400, 300);
        DuiListView view;
        DuiListViewOptions options;
        // Background 0, no border and no grid lines leave row 1 fully transparent, so its pixel
        // reads 0.
        options.backgroundColour = 0;
        options.border = DuiBorder::None;
        options.gridLines = 0;
        options.hotBackground = c.hot;
        options.selectedBackground = c.selected;
        view.Create(host.hwnd(), {10, 10, 300, 200}, options);
        view.InsertColumn(0, "", 200);
        for (int i = 0; i < 3; ++i)
            view.InsertRow();
        PumpMessages();
        const auto pixelOf = [&](int row) {
            const DuiRect& area = view.RowsArea();
            const DuiRect r = view.RowRect(row);
            // Image is the control's own surface, so coordinates are relative to the control,
            // without the 10 offset. x = 150 lies inside the single 200-wide column.
            return view.Image()->Pixel(int(area.x + 150), int(area.y + r.y + r.height / 2));
        };
        // The image holds premultiplied colour. For example, blue 200 at alpha 102 is stored as
        // 200 * 102 / 255 = 80, and green 255 at alpha 0xC0 (192) as 192.
        const auto premultiplied = [](Argb argb) {
            const ArgbParts p = SplitArgb(argb);
            return MakeArgb(p.a, p.r * p.a / 255, p.g * p.a / 255, p.b * p.a / 255);
        };
        const LPARAM over2 =
            Point(int(10 + view.RowsArea().x + 150), int(10 + view.RowsArea().y + view.RowRect(2).y + 4));
        SendMessageW(host.hwnd(), WM_MOUSEMOVE, 0, over2);
        // In single selection, the current row is drawn as selected.
        view.SetCurrentRow(3);
        PumpMessages();
        EXPECT_EQ(pixelOf(1), 0u) << c.name;
        // The tolerances of 1 on alpha and 2 on a colour channel absorb rounding in blending and
        // premultiplying.
        EXPECT_NEAR(double(PixelAlpha(pixelOf(2))), double(c.expectedHot >> 24), 1) << c.name;
        EXPECT_NEAR(double(PixelBlue(pixelOf(2))), double(PixelBlue(premultiplied(c.expectedHot))), 2)
            << c.name;
        EXPECT_NEAR(double(PixelAlpha(pixelOf(3))), double(c.expectedSelected >> 24), 1) << c.name;
        EXPECT_NEAR(double(PixelGreen(pixelOf(3))), double(PixelGreen(premultiplied(c.expectedSelected))), 2)
            << c.name;
    }
}

// A copy of an image's pixels.
struct Pixels {
    explicit Pixels(const DibSurface& image) : width(image.Width()) {
        // Flushes pending GDI drawing into the surface memory before the pixels are read.
        GdiFlush();
        // Copies row by row through Row(y), so each row's width of pixels is taken in turn.
        for (int y = 0; y < image.Height(); ++y)
            values.insert(values.end(), image.Row(y), image.Row(y) + image.Width());
    }
    // Where the first pixel that differs lies, or "" for the same pixels.
    std::string FirstDifference(const Pixels& other) const {
        if (values.size() != other.values.size())
            return "another size";
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] != other.values[i])
                return "(" + std::to_string(int(i) % width) + ", " + std::to_string(int(i) / width) + ")";
        return "";
    }
    int width;
    std::vector<std::uint32_t> values;
};

TEST_F(ListViews, ChangedCellsLookAsAFullRedrawDrawsThem) {
    // A changed cell is drawn alone, within its column; the row's look around
    // it (highlight, focus frame, check box, grid) must come out as drawing
    // the whole list does.
    const struct {
        const char* name;
        bool checkBoxes;
        std::function<void(DuiListView&, DuiWindow&)> look; // before the change
        std::function<void(DuiListView&)> change;
    } cases[] = {
        {"a share cell", false, nullptr, [](DuiListView& v) { v.SetCellText(3, 4, "12.5"); }},
        {"share cells of several rows", false, nullptr,
         [](DuiListView& v) {
             for (int row : {1, 2, 5, 8})
                 v.SetCellText(row, 4, std::to_string(row) + ".25");
         }},
        {"the current row, focused", false,
         [](DuiListView& v, DuiWindow& host) {
             v.SetCurrentRow(2);
             host.SetFocus(&v);
         },
         [](DuiListView& v) { v.SetCellText(2, 4, "7.75"); }},
        {"the first column beside its check box", true, nullptr,
         [](DuiListView& v) { v.SetCellText(1, 1, "100"); }},
        {"after a hidden column", false, [](DuiListView& v, DuiWindow&) { v.SetColumnWidth(2, 0); },
         [](DuiListView& v) { v.SetCellText(4, 3, "99"); }},
        {"a cell of a row drawn whole as well", false, nullptr,
         [](DuiListView& v) {
             v.SetCellText(6, 4, "3.5");
             // The text colour draws row 6 whole while its cells also change, so both kinds of
             // drawing meet in one pass.
             v.SetRowTextColour(6, 0xFFFF0000);
             v.SetCellText(6, 2, "red");
         }},
    };
    // Each case builds its own host and list. The word column is 120 wide and the others 50, and
    // every row starts with "0" in the share column.
    for (const auto& c : cases) {
        TestHost host(TestHost::NoCaption(), 400, 300);
        DuiListView view;
        DuiListViewOptions options;
        options.checkBoxes = c.checkBoxes;
        ASSERT_TRUE(view.Create(host.hwnd(), {10, 10, 300, 200}, options));
        for (const char* column : {"ID", "word", "weight", "share"})
            view.InsertColumn(0, column, column == std::string("word") ? 120 : 50,
                              Gdiplus::StringAlignmentCenter);
        for (int i = 1; i <= 10; ++i) {
            const int row = view.InsertRow();
            view.SetCellText(row, 1, std::to_string(i));
            view.SetCellText(row, 2, "w" + std::to_string(i));
            view.SetCellText(row, 4, "0");
        }
        if (c.look)
            c.look(view, host.host);
        PumpMessages();
        const Pixels before(*view.Image());
        c.change(view);
        PumpMessages();
        const Pixels changed(*view.Image());
        // The change must alter the image; otherwise an equal full redraw would prove nothing.
        EXPECT_NE(changed.FirstDifference(before), "") << c.name;
        view.Redraw();
        // A full Redraw has to reproduce exactly the pixels the partial drawing left.
        EXPECT_EQ(changed.FirstDifference(Pixels(*view.Image())), "") << c.name;
    }
}

// A list resized in height keeps the rows it drew and draws those that came
// into view: it must look as a list drawn whole at that size, scrolled or
// not, with a row changed just before.
TEST_F(ListViews, AResizedListLooksAsAListDrawnWholeThere) {
    const struct {
        const char* name;
        float height;
        int scrolledTo;
        bool changeFirst;
    } cases[] = {
        {"taller", 320, 0, false},
        {"shorter", 120, 0, false},
        {"taller, scrolled", 260, 25, false},
        {"taller, a row changed", 320, 0, true},
        {"a little taller", 205, 0, false},
    };
    for (const auto& c : cases) {
        TestHost host(TestHost::NoCaption(), 400, 400);
        DuiListView view;
        ASSERT_TRUE(view.Create(host.hwnd(), {10, 10, 300, 200}, {}));
        for (const char* column : {"ID", "word", "weight", "share"})
            view.InsertColumn(0, column, 60, Gdiplus::StringAlignmentCenter);
        for (int i = 1; i <= 40; ++i) {
            const int row = view.InsertRow();
            view.SetCellText(row, 1, std::to_string(i));
            view.SetCellText(row, 2, "w" + std::to_string(i));
        }
        PumpMessages();
        if (c.scrolledTo) {
            // Scrolling down to row 25 gives a negative offset, so the resize starts from a
            // scrolled list.
            view.EnsureVisible(c.scrolledTo);
            PumpMessages();
            ASSERT_LT(view.VerticalOffset(), 0) << c.name;
        }
        // The cell change is still pending when the resize arrives.
        if (c.changeFirst)
            view.SetCellText(3, 2, "changed");
        // Only the height changes; x, y and width are left as they are.
        view.Move(std::nullopt, std::nullopt, std::nullopt, c.height);
        PumpMessages();
        const Pixels resized(*view.Image());
        view.Redraw();
        EXPECT_EQ(resized.FirstDifference(Pixels(*view.Image())), "") << c.name;
    }
}

TEST_F(ListViews, HandlersAndCheckBoxes) {
    DuiListViewOptions options;
    options.checkBoxes = true;
    Make(options);
    std::vector<std::string> calls;
    list.SetPressHandler([&](DuiListView&, int row) { calls.push_back("press " + std::to_string(row)); });
    list.SetClickHandler([&](DuiListView&, int row) { calls.push_back("click " + std::to_string(row)); });
    list.SetRightClickHandler(
        [&](DuiListView&, int row) { calls.push_back("right " + std::to_string(row)); });
    list.SetCheckHandler([&](DuiListView&, int row, bool checked) {
        calls.push_back("check " + std::to_string(row) + (checked ? " on" : " off"));
    });
    // A left press and release calls the press handler and then the click handler.
    Press(2);
    // A right press calls the press handler too, then the right-click handler.
    Press(2, 0, true);
    // The check box of row 4: at the left of its first cell.
    const DuiRect& area = list.RowsArea();
    const DuiRect r = list.RowRect(4);
    // Eight pixels into the first cell of row 4 lands on its check box.
    const LPARAM box = Point(int(10 + area.x + 8), int(10 + area.y + r.y + r.height / 2));
    // Two presses toggle the box on and then off. They call only the check handler and leave the
    // current row at 2.
    for (int i = 0; i < 2; ++i) {
        SendMessageW(h.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, box);
        SendMessageW(h.hwnd(), WM_LBUTTONUP, 0, box);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"press 2", "click 2", "press 2", "right 2", "check 4 on",
                                               "check 4 off"}));
    EXPECT_EQ(list.CurrentRow(), 2); // a check box press selects nothing
}

TEST_F(ListViews, ACheckBoxAnswersWhereItsRowIsAfterAScroll) {
    DuiListViewOptions options;
    options.checkBoxes = true;
    Make(options, 40);
    std::vector<int> checked;
    std::vector<int> pressed;
    list.SetCheckHandler([&](DuiListView&, int row, bool) { checked.push_back(row); });
    list.SetPressHandler([&](DuiListView&, int row) { pressed.push_back(row); });
    h.host.SetFocus(&list); // the wheel goes to the focus
    // Row 6 is drawn before the scroll and only moved by it, not drawn again.
    ASSERT_LE(6, list.LastVisibleRow());
    // One notch scrolls three rows, so row 4 becomes the first visible row and row 6 is now two
    // rows lower down the list.
    SendMessageW(h.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
    PumpMessages();
    ASSERT_EQ(list.FirstVisibleRow(), 4);
    const DuiRect& area = list.RowsArea();
    const DuiRect r = list.RowRect(6);
    // The box position is taken from row 6's rectangle after the scroll. The press must hit row 6
    // there, without calling the press handler.
    const LPARAM box = Point(int(10 + area.x + 8), int(10 + area.y + r.y + r.height / 2));
    SendMessageW(h.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, box);
    SendMessageW(h.hwnd(), WM_LBUTTONUP, 0, box);
    EXPECT_EQ(checked, (std::vector<int>{6}));
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(list.RowCheck(6));
}

// The release function that UniqueAny calls for an image list it owns.
void DestroyImageList(HIMAGELIST list) noexcept {
    ImageList_Destroy(list);
}
using UniqueImageList = UniqueAny<HIMAGELIST, DestroyImageList>;

// An image list of one opaque 16 x 16 icon in a single colour (0xRRGGBB).
UniqueImageList SolidIconList(std::uint32_t rgb) {
    constexpr int kSize = 16;
    // A 32-bit list of 16 x 16 images with room for one image, growing by one.
    UniqueImageList list(ImageList_Create(kSize, kSize, ILC_COLOR32, 1, 1));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kSize;
    // A negative height makes the first row of bits the top row.
    info.bmiHeader.biHeight = -kSize; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    UniqueHbitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Either failure returns an empty list, which the caller tests before use.
    if (!list || !bitmap)
        return {};
    // Each pixel gets alpha 0xFF with the given red, green and blue. A 32-bit DIB stores a pixel
    // as 0xAARRGGBB in a little-endian word.
    std::fill_n(static_cast<std::uint32_t*>(bits), kSize * kSize, 0xFF000000u | rgb);
    ImageList_Add(list.get(), bitmap.get(), nullptr);
    return list;
}

TEST_F(ListViews, HeaderIconsComeFromTheHeaderImageList) {
    // The header list is red and the rows list blue. A red pixel that is low in blue shows the
    // header icon was taken from the header list.
    const UniqueImageList header = SolidIconList(0xFF0000); // red
    const UniqueImageList rows = SolidIconList(0x0000FF);   // blue
    ASSERT_TRUE(header && rows);
    Make({}, 3);
    list.SetImageLists(header.get(), rows.get());
    // Gives column 1 image 0 of the header list.
    list.SetColumnImage(1, 0);
    PumpMessages();
    // The icon stands at the left of the first caption, centred in the header.
    const std::uint32_t p = list.Image()->Pixel(2 + 1 + 8, 2 + list.HeaderHeight() / 2);
    EXPECT_GT(PixelRed(p), 200);
    EXPECT_LT(PixelBlue(p), 60);
}

TEST_F(ListViews, FindRows) {
    Make();
    list.SetRowValue(6, 42);
    // With the defaults, the search does not find "w1", because column 1 holds the numbers.
    EXPECT_EQ(list.FindRowByText("w1"), 0); // column 1 holds the numbers
    // From row 1, an exact match in column 2 finds row 1.
    EXPECT_EQ(list.FindRowByText("w1", 1, false, 2), 1);
    // From row 2 with a partial match, row 10's "w10" is the first hit.
    EXPECT_EQ(list.FindRowByText("w1", 2, true, 2), 10);  // "w10" contains it
    EXPECT_EQ(list.FindRowByText("w7", 1, false, -1), 7); // any column
    // From row 8, row 7 is not found: the search goes down from its start and returns 0 rather
    // than wrapping.
    EXPECT_EQ(list.FindRowByText("w7", 8, false, -1), 0);
    EXPECT_EQ(list.FindRowByValue(42), 6);
    // Likewise, a value search from row 7 misses row 6.
    EXPECT_EQ(list.FindRowByValue(42, 7), 0);
    EXPECT_EQ(list.CellText(11, 1), ""); // invalid rows read as empty
    EXPECT_EQ(list.CellText(1, 9), "");
}

TEST_F(ListViews, ManyChangesPostEachRequestOnce) {
    Make();
    // Clears Make's requests so the queue below holds only what the loops post.
    PumpMessages();
    // That makes 1000 row insertions and 2020 cell changes for the loops below.
    for (int i = 0; i < 1000; ++i)
        list.SetCellText(list.InsertRow(), 2, "x");
    for (int row = 1; row <= list.RowCount(); ++row)
        list.SetCellText(row, 1, std::to_string(row * 2));
    // What the changes left in the queue, before any of it runs.
    std::vector<MSG> queued;
    MSG message;
    // Takes out only the list event messages for this host, in queue order. Each one carries the
    // control in wParam and an event block in lParam.
    while (PeekMessageW(&message, h.hwnd(), DuiMsgEvent, DuiMsgEvent, PM_REMOVE))
        queued.push_back(message);
    std::vector<UINT> requests;
    for (const MSG& m : queued)
        if (reinterpret_cast<DuiControl*>(m.wParam) == &list)
            requests.push_back(reinterpret_cast<const DuiEventBlock*>(m.lParam)->code);
    // The requests are read first and dispatched afterwards, so layout still runs and the bar's
    // visibility can be checked.
    for (MSG& m : queued)
        DispatchMessageW(&m);
    // Thousands of changes leave one content-height request and one rows-changed request, in that
    // order.
    EXPECT_EQ(requests,
              (std::vector<UINT>{UINT(DuiListRequest::ContentHeight), UINT(DuiListRequest::RowsChanged)}));
    EXPECT_EQ(queued.size(), requests.size()); // and nothing else
    EXPECT_TRUE(list.VerticalBar().Visible());
}

TEST_F(ListViews, TheViewModesLayTheRowsOut) {
    const struct {
        DuiViewMode mode;
        bool header;
    } cases[] = {{DuiViewMode::Report, true}, {DuiViewMode::List, false}, {DuiViewMode::Icons, false}};
    // Each mode gets its own list on the fixture host and is destroyed before the next one.
    for (const auto& c : cases) {
        DuiListView view;
        DuiListViewOptions options;
        options.viewMode = c.mode;
        view.Create(h.hwnd(), {10, 10, 300, 200}, options);
        view.InsertColumn(0, "a", 100);
        for (int i = 0; i < 50; ++i)
            view.InsertRow();
        PumpMessages();
        // Only report mode shows a header.
        EXPECT_EQ(view.HeaderHeight() > 0, c.header) << int(c.mode);
        if (c.mode == DuiViewMode::Icons) {
            // Tiles side by side: row 2 starts where row 1 ends.
            EXPECT_EQ(view.RowRect(2).x, view.RowRect(1).Right());
            EXPECT_EQ(view.RowRect(2).y, view.RowRect(1).y);
        } else {
            EXPECT_EQ(view.RowRect(2).y, view.RowRect(1).Bottom());
        }
        // Fifty rows overflow the list in every mode.
        EXPECT_TRUE(view.VerticalBar().Visible()) << int(c.mode);
        view.Destroy();
    }
}

TEST_F(ListViews, IconTilesMakeRoomForTheVerticalBar) {
    DuiListViewOptions options;
    options.viewMode = DuiViewMode::Icons;
    ASSERT_TRUE(list.Create(h.hwnd(), {10, 10, 300, 200}, options));
    list.InsertColumn(0, "a", 100);
    list.InsertRow();
    PumpMessages();
    // One tile needs no bar.
    ASSERT_FALSE(list.VerticalBar().Visible());
    // Eight tiles fit beside each other until the bar takes its width.
    const float tile = list.RowRect(1).width;
    // Spare is the list's width outside the rows area. Adding it to eight tiles plus 5 pixels lets
    // eight tiles fit in one line while the bar is hidden.
    const float spare = list.Rect().width - list.RowsArea().width;
    list.Width(spare + 8 * tile + 5);
    for (int i = 0; i < 60; ++i)
        list.InsertRow();
    PumpMessages();
    ASSERT_TRUE(list.VerticalBar().Visible());
    // Sixty more tiles bring in the bar, and its width leaves room for only seven tiles per line.
    ASSERT_LT(list.RowsArea().width, 8 * tile);
    // So row 8 starts the second line at x = 0.
    EXPECT_EQ(list.RowRect(8).x, 0); // the eighth tile opens the second line
    for (int row = 1; row <= list.LastVisibleRow(); ++row)
        EXPECT_LE(list.RowRect(row).Right(), list.RowsArea().width) << row;
}

} // namespace
