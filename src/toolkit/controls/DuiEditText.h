// The text of an edit box measured as GDI+ draws it: the portable line table
// of EditTextModel with a measurer that uses the box's font and string
// format, and the character geometry the box needs for its caret, its
// selection and the mouse.
//
// Measuring every line with GDI+ is far too slow for a result box of a
// hundred thousand titles, so a line is summed from the advance widths of its
// characters, each measured once per font; only a line with a TAB (a space)
// and a line that may wrap are measured as a whole.
#pragma once

#include "toolkit/core/DibSurface.h"
#include "toolkit/core/GdiplusOwners.h"
#include "toolkit/layout/DuiRect.h"
#include "toolkit/layout/EditTextModel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DuiEditText : public EditLineMeasurer {
public:
    static constexpr float kUnlimitedHeight = 1e6f;

    DuiEditText();
    DuiEditText(const DuiEditText&) = delete;
    DuiEditText& operator=(const DuiEditText&) = delete;

    // ---- Text ----
    void SetText(std::string_view gbk, bool multiLine, DuiEditInputMode mode, std::string_view mask);
    void Replace(std::size_t from, std::size_t to, std::string_view bytes);
    void Clear() { m_model.Clear(); }
    const EditTextModel& Model() const { return m_model; }
    EditTextModel& Model() { return m_model; }
    // The line as drawn, one UTF-16 unit per column.
    std::wstring DisplayWide(int line) const;

    // ---- Measuring ----
    // The font and format the box draws with; both outlive this object's use
    // of them. A new font forgets the measured characters.
    void SetFont(GpFont* font, GpStringFormat* format);
    // 0: lines never wrap.
    void SetWrapWidth(float width);
    float WrapWidth() const { return m_wrapWidth; }
    // Height and width of one line of the measuring character, whole pixels.
    float LineHeight() const { return m_lineHeight; }
    float MeasureWidth() const { return m_measureWidth; }
    // Lays out every line again.
    void Layout();
    // Measures the lines from first to last that are not measured yet.
    void MeasureLines(int first, int last) { m_model.MeasureLines(first, last, *this); }
    EditLineExtent Measure(std::string_view displayGbk) override;

    // ---- Geometry, relative to the line's own top-left corner ----
    // The box of every character of a line, in column order.
    std::vector<DuiRect> CharacterBoxes(int line);
    // The caret's place before a column: x, the row's top and the line height.
    DuiRect CaretBox(int line, int column);
    // The column boundary nearest to a point.
    int ColumnAt(int line, float x, float y);
    // The rectangles that cover columns [first, first + count) of a line.
    std::vector<DuiRect> RangeRects(int line, int first, int count);
    // The layout rect lines are drawn and measured in, at a place. A wrapping
    // box lays its lines out in a column of its width and of (nearly)
    // unlimited height: GDI+ would lay out the first row only in a box of
    // height 0 when whole rows are asked for.
    DuiRect LayoutRect(float x, float y) const {
        return {x, y, m_wrapWidth, m_wrapWidth > 0 ? kUnlimitedHeight : 0};
    }
    GpGraphics* MeasuringSurface();

private:
    float Advance(std::string_view character);
    bool MeasureWhole(std::wstring_view text, EditLineExtent& extent);

    EditTextModel m_model;
    GpFont* m_font = nullptr;
    GpStringFormat* m_format = nullptr;
    std::unique_ptr<DibSurface> m_surface; // 1 x 1: a graphics with the images' text settings
    float m_wrapWidth = 0;
    float m_lineHeight = 0;
    float m_measureWidth = 0;
    float m_padding = 0;           // what a measured string has beyond its characters' advances
    std::vector<float> m_advances; // by GBK code; negative: not measured yet
};
