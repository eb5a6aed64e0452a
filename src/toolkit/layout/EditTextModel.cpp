/*
 * Keeps the text of an edit box as one byte string with CR LF between lines, plus a table holding
 * each line's start offset, width, height and y. Positions are a 1-based line and a 0-based column
 * in characters, as GbkCharLength steps over them, and are turned into byte offsets through the
 * table. TakeText rebuilds the table unmeasured; Layout or MeasureLines fill in sizes through an
 * EditLineMeasurer, and PlaceLinesFrom stacks the y values. Replace edits the bytes and rebuilds
 * only the lines it touched. The table is never left empty.
 */
#include "toolkit/layout/EditTextModel.h"

#include "util/Gbk.h"
#include "util/TextSearch.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';

// Only ASCII letters and digits count; any byte of 0x80 or above fails, so WordAround never joins
// double-byte characters into a word.
bool IsWordCharacter(std::string_view text, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Byte offsets of the characters of a line, and its end: entry k is where
// column k starts.
std::vector<std::size_t> ColumnOffsets(std::string_view text) {
    // For "abc" the offsets are 0, 1, 2, 3: one per column plus the end, so an empty line gives
    // just {0}.
    std::vector<std::size_t> offsets;
    std::size_t at = 0;
    while (at < text.size()) {
        offsets.push_back(at);
        at += GbkCharLength(text, at);
    }
    offsets.push_back(text.size());
    return offsets;
}

} // namespace

// Cuts a single-line text at its first CR LF (none found: nothing is cut), then removes each LF
// without a CR before it, keeping lone CRs; "a\nb\r\nc" becomes "ab\r\nc".
void NormaliseEditText(std::string& text, bool multiLine) {
    if (!multiLine)
        text.resize(std::min(text.find("\r\n"), text.size()));
    // Whole runs between the line feeds that go are moved down: a result box
    // is set a few megabytes at a time, and most have no lone line feed.
    char* data = text.data();
    const std::size_t size = text.size();
    std::size_t kept = 0; // bytes before `run` that stay where they are
    std::size_t run = 0;
    // Moves only write below `run`, which never passes the current lf, so the CR test and the next
    // FindByte still see the original bytes; with no lone LF nothing moves.
    for (std::size_t lf = FindByte(text, kLf); lf != std::string::npos; lf = FindByte(text, kLf, lf + 1)) {
        if (lf > 0 && data[lf - 1] == kCr)
            continue;
        std::memmove(data + kept, data + run, lf - run);
        kept += lf - run;
        run = lf + 1;
    }
    if (run > kept) {
        std::memmove(data + kept, data + run, size - run);
        text.resize(kept + size - run);
    }
}

// Turns each CR, LF or CR LF into one CR LF, so "a\rb\nc\r\nd" becomes "a\r\nb\r\nc\r\nd"; a
// single-line box keeps only what comes before the first break. The reserve leaves room for one
// added byte every 16.
std::string NormaliseInsertedText(std::string_view text, bool multiLine) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != kCr && c != kLf) {
            result += c;
            continue;
        }
        if (!multiLine)
            break;
        result += "\r\n";
        if (c == kCr && i + 1 < text.size() && text[i + 1] == kLf)
            ++i;
    }
    return result;
}

// Only printable ASCII from 32 to 126 can pass; ReadOnly refuses all, Integer takes digits and '-'
// anywhere, and Decimal refuses a '.' when `text` already holds one.
bool AcceptsTypedCharacter(DuiEditInputMode mode, unsigned code, std::string_view text) {
    // Codes below 32 are control characters (Ctrl with a key); they never
    // become part of the text.
    if (code < 32 || code > 126)
        return false;
    switch (mode) {
    case DuiEditInputMode::ReadOnly:
        return false;
    case DuiEditInputMode::Integer:
        return (code >= '0' && code <= '9') || code == '-';
    case DuiEditInputMode::Decimal:
        if (code == '.')
            return text.find('.') == std::string_view::npos;
        return code >= '-' && code <= '9';
    default:
        return true;
    }
}

// Returns [from, to) in columns, grown both ways over word characters from the clamped column: "ab
// cd" at column 2 gives {0, 2}. Where no word touches, one character is taken, the next one or at
// line end the one before: "a  b" at column 2 gives {2, 3}, and an empty line gives {0, 0}.
std::pair<int, int> WordAround(std::string_view lineText, int column) {
    const std::vector<std::size_t> offsets = ColumnOffsets(lineText);
    const int length = int(offsets.size()) - 1;
    column = std::clamp(column, 0, length);
    int from = column;
    int to = column;
    while (from > 0 && IsWordCharacter(lineText, offsets[std::size_t(from - 1)]))
        --from;
    while (to < length && IsWordCharacter(lineText, offsets[std::size_t(to)]))
        ++to;
    if (from == to && length > 0) {
        if (to < length)
            ++to;
        else
            --from;
    }
    return {from, to};
}

int CharacterCount(std::string_view text) {
    return int(GbkCharCount(text));
}

std::size_t BytesOfColumns(std::string_view text, int columns) {
    std::size_t at = 0;
    for (int k = 0; k < columns && at < text.size(); ++k)
        at += GbkCharLength(text, at);
    return at;
}

EditTextModel::EditTextModel() {
    m_lines.push_back({});
}

void EditTextModel::SetText(std::string_view text, bool multiLine, DuiEditInputMode mode,
                            std::string_view mask) {
    TakeText(std::string(multiLine ? text : text.substr(0, text.find("\r\n"))), multiLine, mode, mask);
}

// An empty mask becomes "*". Each line start gets a fresh entry marked EditLine::kUnmeasured;
// heights and y values wait for Layout.
void EditTextModel::TakeText(std::string text, bool multiLine, DuiEditInputMode mode, std::string_view mask) {
    m_multiLine = multiLine;
    m_mode = mode;
    m_mask = mask.empty() ? std::string("*") : std::string(mask);
    NormaliseEditText(text, multiLine);
    m_text = std::move(text);
    // Straight into the table, which keeps its room from the text before.
    m_lines.clear();
    ForEachLineStart(0, m_text.size(), true, [this](std::size_t start) {
        m_lines.push_back({start, 0, EditLine::kUnmeasured, 0});
    });
    m_totalHeight = 0;
    m_widest = 0;
}

void EditTextModel::Clear() {
    m_text.clear();
    m_lines.assign(1, {});
    m_totalHeight = 0;
    m_widest = 0;
}

void EditTextModel::FindLineStarts(std::size_t from, std::size_t to, bool toEnd,
                                   std::vector<std::size_t>& starts) const {
    ForEachLineStart(from, to, toEnd, [&starts](std::size_t start) { starts.push_back(start); });
}

template <class OnStart>
void EditTextModel::ForEachLineStart(std::size_t from, std::size_t to, bool toEnd, OnStart onStart) const {
    // A CR LF pair ends a line. A pair that ends exactly at `to` starts a
    // line only when `to` is the end of the text (the last line is empty);
    // otherwise the line after it lies beyond the range.
    onStart(from);
    // Cutting the view at `to` hides any LF at or past it, and starting at from + 1 keeps lf - 1 a
    // valid index. For "ab\r\ncd", from 0 to 6 gives starts 0 and 4; to 4 with toEnd false gives
    // only 0.
    const std::string_view range = std::string_view(m_text).substr(0, to);
    for (std::size_t lf = FindByte(range, kLf, from + 1); lf != std::string_view::npos;
         lf = FindByte(range, kLf, lf + 1))
        if (range[lf - 1] == kCr && (lf + 1 < to || toEnd))
            onStart(lf + 1);
}

std::string_view EditTextModel::Range(std::size_t from, std::size_t to) const {
    if (from > to)
        std::swap(from, to);
    from = std::min(from, m_text.size());
    to = std::min(to, m_text.size());
    return std::string_view(m_text).substr(from, to - from);
}

void EditTextModel::Replace(std::size_t from, std::size_t to, std::string_view bytes,
                            EditLineMeasurer& measurer) {
    from = std::min(from, m_text.size());
    to = std::clamp(to, from, m_text.size());
    const int first = LineOfByte(from);
    const int last = LineOfByte(to);
    const bool toEnd = last == LineCount();
    const std::size_t regionStart = LineStart(first);
    const std::size_t oldRegionEnd = toEnd ? m_text.size() : LineStart(last + 1);
    m_text.replace(from, to - from, bytes);
    const std::ptrdiff_t delta = std::ptrdiff_t(bytes.size()) - std::ptrdiff_t(to - from);
    const std::size_t regionEnd = std::size_t(std::ptrdiff_t(oldRegionEnd) + delta);

    std::vector<std::size_t> starts;
    FindLineStarts(regionStart, regionEnd, toEnd, starts);
    // Old widths are checked before the entries go: if a replaced line was as wide as m_widest,
    // the maximum may have shrunk, and FindWidest rescans the table after measuring.
    bool widestGone = false;
    for (int line = first; line <= last; ++line)
        widestGone = widestGone || !(m_lines[std::size_t(line - 1)].width < m_widest);

    const auto firstIndex = std::ptrdiff_t(first - 1);
    m_lines.erase(m_lines.begin() + firstIndex, m_lines.begin() + std::ptrdiff_t(last));
    std::vector<EditLine> fresh(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i)
        fresh[i].start = starts[i];
    m_lines.insert(m_lines.begin() + firstIndex, fresh.begin(), fresh.end());
    const int freshEnd = int(firstIndex) + int(fresh.size());
    for (std::size_t i = std::size_t(freshEnd); i < m_lines.size(); ++i)
        m_lines[i].start = std::size_t(std::ptrdiff_t(m_lines[i].start) + delta);

    for (int index = int(firstIndex); index < freshEnd; ++index) {
        MeasureLine(index, measurer);
        m_widest = std::max(m_widest, m_lines[std::size_t(index)].width);
    }
    if (widestGone)
        FindWidest();
    // Restacks y from the first rebuilt line to the end, since line counts and heights may have
    // changed.
    PlaceLinesFrom(int(firstIndex));
}

std::string_view EditTextModel::LineText(int line) const {
    if (!IsValidLine(line))
        return {};
    const std::size_t start = m_lines[std::size_t(line - 1)].start;
    std::size_t end = m_text.size();
    if (line < LineCount())
        end = m_lines[std::size_t(line)].start - 2; // before its CR LF
    return std::string_view(m_text).substr(start, end - start);
}

std::string EditTextModel::DisplayText(int line) const {
    std::string out;
    DisplayTextInto(line, out);
    return out;
}

void EditTextModel::DisplayTextInto(int line, std::string& out) const {
    const std::string_view text = LineText(line);
    out.clear();
    // A masked line shows the mask once per character, so "abc" with "*" gives "***", and no tab
    // swap follows.
    if (m_mode == DuiEditInputMode::Masked) {
        for (int k = CharacterCount(text); k > 0; --k)
            out += m_mask;
        return;
    }
    out.assign(text);
    if (m_spacesAsTabs)
        std::replace(out.begin(), out.end(), ' ', '\t');
}

std::size_t EditTextModel::LineStart(int line) const {
    if (line < 1)
        return 0;
    if (line > LineCount())
        return m_text.size();
    return m_lines[std::size_t(line - 1)].start;
}

const EditLine& EditTextModel::Line(int line) const {
    static const EditLine kNone{};
    return IsValidLine(line) ? m_lines[std::size_t(line - 1)] : kNone;
}

int EditTextModel::LineOfByte(std::size_t offset) const {
    const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), offset,
                                        [](std::size_t value, const EditLine& l) { return value < l.start; });
    return std::max(1, int(after - m_lines.begin()));
}

int EditTextModel::LineAtHeight(double y) const {
    const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), y,
                                        [](double value, const EditLine& l) { return value < l.y; });
    return std::max(1, int(after - m_lines.begin()));
}

std::size_t EditTextModel::ByteOf(EditPosition position) const {
    if (!IsValidLine(position.line))
        return position.line < 1 ? 0 : m_text.size();
    return LineStart(position.line) + BytesOfColumns(LineText(position.line), position.column);
}

EditPosition EditTextModel::PositionOf(std::size_t offset) const {
    offset = std::min(offset, m_text.size());
    const int line = LineOfByte(offset);
    const std::string_view text = LineText(line);
    // An offset inside the CR LF is held to the line end: in "ab\r\n", offset 3 gives column 2.
    const std::size_t within = std::min(offset - LineStart(line), text.size());
    return {line, CharacterCount(text.substr(0, within))};
}

EditPosition EditTextModel::Clamp(EditPosition position) const {
    const int line = std::clamp(position.line, 1, LineCount());
    return {line, std::clamp(position.column, 0, LineLength(line))};
}

void EditTextModel::SetLayoutRules(float lineHeight, bool measuredHeights) {
    m_lineHeight = lineHeight;
    m_measuredHeights = measuredHeights;
}

void EditTextModel::Layout(EditLineMeasurer& measurer) {
    // Measured mode measures every line now; fixed mode gives each line m_lineHeight and marks its
    // width unmeasured, for MeasureLines to fill later.
    if (m_measuredHeights) {
        for (int index = 0; index < LineCount(); ++index)
            MeasureLine(index, measurer);
    } else {
        for (EditLine& line : m_lines) {
            line.width = EditLine::kUnmeasured;
            line.height = m_lineHeight;
        }
    }
    FindWidest();
    PlaceLinesFrom(0);
}

// Takes 1-based inclusive lines, clamped to the table; only lines with a negative width are
// measured, and m_widest can only grow here.
void EditTextModel::MeasureLines(int first, int last, EditLineMeasurer& measurer) {
    first = std::max(first, 1);
    last = std::min(last, LineCount());
    for (int index = first - 1; index < last; ++index)
        if (m_lines[std::size_t(index)].width < 0) {
            MeasureLine(index, measurer);
            m_widest = std::max(m_widest, m_lines[std::size_t(index)].width);
        }
}

void EditTextModel::MeasureLine(int index, EditLineMeasurer& measurer) {
    DisplayTextInto(index + 1, m_scratch);
    const EditLineExtent extent = measurer.Measure(m_scratch);
    EditLine& line = m_lines[std::size_t(index)];
    line.width = extent.width;
    // Measured heights never drop below m_lineHeight: with 16, an extent of 20 gives 20 and one of
    // 12 gives 16.
    line.height = m_measuredHeights ? std::max(extent.height, m_lineHeight) : m_lineHeight;
}

void EditTextModel::PlaceLinesFrom(int index) {
    // Stacking continues from the bottom of the line before; heights 16, 16, 20 give y 0, 16, 32
    // and a total height of 52.
    double y = index > 0 ? m_lines[std::size_t(index - 1)].y + m_lines[std::size_t(index - 1)].height : 0.0;
    for (std::size_t i = std::size_t(index); i < m_lines.size(); ++i) {
        m_lines[i].y = y;
        y += m_lines[i].height;
    }
    m_totalHeight = y;
}

void EditTextModel::FindWidest() {
    m_widest = 0;
    for (const EditLine& line : m_lines)
        m_widest = std::max(m_widest, line.width);
}
