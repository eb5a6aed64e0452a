// The text of an edit box and its table of lines, without any drawing: GBK
// bytes with CR LF line breaks, one record per line (where it starts, where it
// lies and how large it is), and the arithmetic between (line, column) pairs
// and byte offsets. Portable: no Windows header.
//
// Conventions: lines are numbered from 1, columns from 0 and count characters
// (a byte of 0x80 or above starts a two-byte character), byte offsets count
// from 0. A line's text excludes its CR LF. A line number outside 1..count
// reads as an empty line.
//
// Sizes come from an EditLineMeasurer, which sees each line once per change.
// In a box whose lines wrap, setting the text measures every line (the
// heights place the lines). In a box whose lines are one line high each, it
// measures none: a line is measured when the box shows it or an edit touches
// it, so a result box takes a hundred thousand lines in one pass that finds
// where they start, and the widest line is the widest of those measured. An
// edit measures only the lines it touched and moves the records after them.
// Lookups by byte offset or by height are binary searches, so a text of a
// hundred thousand lines costs no more per keystroke than a short one, apart
// from moving the records.
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What an edit box accepts, and how it shows its text.
enum class DuiEditInputMode {
    Normal = 0,
    ReadOnly = 1,
    Masked = 2,  // a password: every character shows as the mask
    Integer = 3, // digits and '-'
    Decimal = 4, // '-', '.', '/', digits; one '.'
};

struct EditPosition {
    int line = 1;
    int column = 0;
    friend auto operator<=>(const EditPosition&, const EditPosition&) = default;
};

struct EditLine {
    static constexpr float kUnmeasured = -1;

    std::size_t start = 0; // byte offset of the line's first byte
    double y = 0;          // the sum of the heights of the lines above
    float width = kUnmeasured;
    float height = 0;
};

struct EditLineExtent {
    float width = 0;
    float height = 0;
};

// Measures the display text of one line (GBK) as it will be drawn.
class EditLineMeasurer {
public:
    virtual ~EditLineMeasurer() = default;
    virtual EditLineExtent Measure(std::string_view displayGbk) = 0;
};

// A single-line box keeps only the part before the first CR LF; every LF that
// does not follow a CR is removed.
// The text is changed in place.
void NormaliseEditText(std::string& text, bool multiLine);

// Text typed or pasted into a box: a multi-line box gets every line break
// (CR LF, a lone LF or a lone CR) as CR LF; a single-line box keeps the part
// before the first line break of any form.
std::string NormaliseInsertedText(std::string_view text, bool multiLine);

// Whether a typed character code goes into a box of that mode whose text is
// `text`. Only printable ASCII is ever typed; other characters come from the
// input method or the clipboard.
bool AcceptsTypedCharacter(DuiEditInputMode mode, unsigned code, std::string_view text);

// Columns of the word around a column for a double click: left while the
// character before is a digit or a letter, right while the character after is
// one. At least one character is taken when the line has any.
std::pair<int, int> WordAround(std::string_view lineText, int column);

// Characters of a piece of GBK text.
int CharacterCount(std::string_view text);
// Byte length of the first `columns` characters (at most the whole text).
std::size_t BytesOfColumns(std::string_view text, int columns);

class EditTextModel {
public:
    EditTextModel();

    // ---- The text ----
    // Normalises and stores the text; the lines are laid out by Layout.
    void SetText(std::string_view text, bool multiLine, DuiEditInputMode mode, std::string_view mask);
    // The same, keeping the string itself: a result box is given megabytes.
    void TakeText(std::string text, bool multiLine, DuiEditInputMode mode, std::string_view mask);
    void SetMode(DuiEditInputMode mode) { m_mode = mode; }
    // Spaces are shown as TABs by default; a drawing engine that gives TABs
    // no width keeps them as spaces.
    void SetSpacesAsTabs(bool value) { m_spacesAsTabs = value; }
    DuiEditInputMode Mode() const { return m_mode; }
    const std::string& Mask() const { return m_mask; }
    bool MultiLine() const { return m_multiLine; }
    const std::string& Text() const { return m_text; }
    std::size_t Length() const { return m_text.size(); }
    // Bytes between two offsets (clamped, either order).
    std::string_view Range(std::size_t from, std::size_t to) const;
    // Replaces the bytes between two character boundaries with already
    // normalised text and lays out the lines it touched again.
    void Replace(std::size_t from, std::size_t to, std::string_view bytes, EditLineMeasurer& measurer);
    void Clear();

    // ---- Lines ----
    int LineCount() const { return int(m_lines.size()); }
    bool IsValidLine(int line) const { return line >= 1 && line <= LineCount(); }
    std::string_view LineText(int line) const;
    // The line as drawn: the mask once per character in a masked box, every
    // space as a TAB otherwise (so that it advances to the next tab stop)
    // unless spaces are to stay spaces.
    std::string DisplayText(int line) const;
    void DisplayTextInto(int line, std::string& out) const;
    int LineLength(int line) const { return CharacterCount(LineText(line)); }
    std::size_t LineStart(int line) const;
    const EditLine& Line(int line) const;
    // The line holding a byte offset (a line break belongs to its line).
    int LineOfByte(std::size_t offset) const;
    // The line at a height from the top of the text: the first or the last
    // line beyond either end.
    int LineAtHeight(double y) const;

    // ---- Positions ----
    std::size_t ByteOf(EditPosition position) const;
    EditPosition PositionOf(std::size_t offset) const;
    // The position with its line and column brought into the text.
    EditPosition Clamp(EditPosition position) const;
    EditPosition End() const { return {LineCount(), LineLength(LineCount())}; }

    // ---- Layout ----
    // Line height for lines not measured, and whether the measured heights
    // count (a wrapping box) or every line is one line high.
    void SetLayoutRules(float lineHeight, bool measuredHeights);
    float LineHeight() const { return m_lineHeight; }
    // Places every line; measures them all only when heights are measured.
    void Layout(EditLineMeasurer& measurer);
    // Measures the lines from first to last (clamped) not measured yet.
    void MeasureLines(int first, int last, EditLineMeasurer& measurer);
    double TotalHeight() const { return m_totalHeight; }
    // The widest line measured so far.
    float WidestLine() const { return m_widest; }

private:
    void FindLineStarts(std::size_t from, std::size_t to, bool toEnd, std::vector<std::size_t>& starts) const;
    template <class OnStart>
    void ForEachLineStart(std::size_t from, std::size_t to, bool toEnd, OnStart onStart) const;
    void MeasureLine(int index, EditLineMeasurer& measurer);
    void PlaceLinesFrom(int index);
    void FindWidest();

    std::string m_text;
    std::vector<EditLine> m_lines;
    bool m_multiLine = false;
    DuiEditInputMode m_mode = DuiEditInputMode::Normal;
    bool m_spacesAsTabs = true;
    std::string m_mask = "*";
    float m_lineHeight = 0;
    bool m_measuredHeights = false;
    double m_totalHeight = 0;
    float m_widest = 0;
    std::string m_scratch; // display text of the line being measured
};
