/*
 * Writes the working state as a text file of named, length-prefixed sections closed by an FNV-1a
 * 64 check sum, and reads such a file back into a WorkingState or a WorkingStateFault. Encoding
 * appends the header line, each section through AppendSection, then the end line over the sum of
 * all bytes before it. Decoding checks in order the header and version, the end line, the sum and
 * then each section's structure; the root-word rows and their selection are only decoded after
 * every section has been read, because they may come in either order.
 */
#include "app/state/WorkingState.h"

#include "words/MemoryRowTable.h"
#include "words/RootWordList.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view kMagic = "TitleComposer working state ";
constexpr std::string_view kEnd = "end ";
// The sum is always written with 16 hex digits, so the end line has a fixed length of 4 + 16 + 1 =
// 21 bytes that the reader can cut off from the back.
constexpr std::size_t kSumDigits = 16;

constexpr std::string_view kMainWords = "main-words";
constexpr std::array<std::string_view, std::size_t(WorkingSetting::Count)> kSettings = {
    "length-min", "length-max", "position-min", "position-max"};
constexpr std::string_view kTopMost = "top-most";
constexpr std::string_view kFilterBannedTitles = "filter-banned-titles";
constexpr std::string_view kWindow = "window";
constexpr std::string_view kWindowSize = "window-size";
constexpr std::string_view kResultHeader = "result-header";
constexpr std::string_view kResults = "results";
constexpr std::string_view kRootWords = "root-words";
constexpr std::string_view kRootWordSelection = "root-word-selection";

// Each root-word row is written and read as exactly this many cells.
constexpr int kCellsPerRow = 4; // ID, word, weight, share

// The FNV-1a 64 offset basis and prime; each byte is XORed in before the multiply, which wraps
// modulo 2^64.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : bytes)
        hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

// The digits go into a 24-byte buffer, enough for a 64-bit value in base 10 or 16, and are
// left-padded with zeros to width: 0xab with base 16 and width 4 gives "00ab". A width shorter
// than the digits adds nothing.
void AppendNumber(std::string& out, std::uint64_t value, int base = 10, int width = 0) {
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, base).ptr;
    const int length = static_cast<int>(end - digits.data());
    out.append(static_cast<std::size_t>(std::max(0, width - length)), '0');
    out.append(digits.data(), end);
}

void AppendSigned(std::string& out, long long value) {
    if (value < 0)
        out += '-';
    // The magnitude is taken in unsigned arithmetic, so the most negative long long is written
    // correctly instead of overflowing on negation.
    AppendNumber(out, value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value));
}

// The byte count lets a value hold line feeds or any other byte; the reader finds the value's end
// by counting, not by looking for a line end.
void AppendSection(std::string& out, std::string_view name, std::string_view bytes) {
    out += name;
    out += ' ';
    AppendNumber(out, bytes.size());
    out += '\n';
    out += bytes;
    out += '\n';
}

// Escaping keeps every row on one line and every cell free of the tab separator; Unescape undoes
// exactly these four sequences.
void AppendEscaped(std::string& out, std::string_view cell) {
    for (char byte : cell) {
        switch (byte) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        default: out += byte;
        }
    }
}

std::string EncodeRootWords(const RootWordSnapshot& rows) {
    std::string out;
    rows.ForEachRow([&out](std::span<const std::string_view> cells) {
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            if (cell > 0)
                out += '\t';
            AppendEscaped(out, cells[cell]);
        }
        out += '\n';
    });
    return out;
}

// The current row comes first, then the selected rows in order; a negative number is written as 0,
// which the reader takes as no current row and drops from the selection.
std::string EncodeSelection(const RootWordSnapshot& rows) {
    std::string out;
    AppendNumber(out, static_cast<std::uint64_t>(std::max(0, rows.CurrentRow())));
    for (int row : rows.Selection()) {
        out += ' ';
        AppendNumber(out, static_cast<std::uint64_t>(std::max(0, row)));
    }
    return out;
}

// Reads the text up to the next line feed and steps over it; nothing when
// there is no line feed.
std::optional<std::string_view> TakeLine(std::string_view& bytes) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    return line;
}

template <class Number>
bool ParseWhole(std::string_view text, Number& value, int base = 10) {
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

// The numbers of a line separated by single spaces.
template <class Number>
bool ParseNumbers(std::string_view text, std::vector<Number>& numbers) {
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        Number value{};
        if (!ParseWhole(text.substr(0, space), value))
            return false;
        numbers.push_back(value);
        if (space == std::string_view::npos)
            break;
        text.remove_prefix(space + 1);
    }
    return true;
}

// A backslash at the very end or followed by any character but t, n, r or backslash makes the cell
// unreadable.
bool Unescape(std::string_view cell, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            out += cell[i];
            continue;
        }
        if (++i == cell.size())
            return false;
        switch (cell[i]) {
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        default: return false;
        }
    }
    return true;
}

// Each line must hold exactly four cells: a tab missing before the last cell, or one found within
// it, fails. Selection numbers may run from 0 to RowCount, so 0 stands for no row and rows count
// from 1. A missing root-words section gives an empty table with current row 0.
bool DecodeRootWords(std::string_view rowsText, std::string_view selectionText, RootWordSnapshot& out) {
    MemoryRowTable table;
    std::array<std::string, kCellsPerRow> cells;
    std::array<std::string_view, kCellsPerRow> views;
    while (!rowsText.empty()) {
        const std::optional<std::string_view> line = TakeLine(rowsText);
        if (!line)
            return false;
        std::string_view rest = *line;
        for (int cell = 0; cell < kCellsPerRow; ++cell) {
            const std::size_t tab = rest.find('\t');
            if ((tab == std::string_view::npos) != (cell == kCellsPerRow - 1))
                return false;
            if (!Unescape(rest.substr(0, tab), cells[std::size_t(cell)]))
                return false;
            views[std::size_t(cell)] = cells[std::size_t(cell)];
            rest.remove_prefix(tab == std::string_view::npos ? rest.size() : tab + 1);
        }
        table.AppendRow(views);
    }
    std::vector<int> numbers;
    if (!selectionText.empty()) {
        if (!ParseNumbers(selectionText, numbers))
            return false;
        for (int row : numbers) {
            if (row < 0 || row > table.RowCount())
                return false;
        }
    }
    const int current = numbers.empty() ? 0 : numbers.front();
    // The first number is the current row and the rest are the selection; "3 1 0 2" gives current
    // 3 and selection 1, 2.
    std::vector<int> selected(numbers.size() > 1 ? numbers.begin() + 1 : numbers.end(), numbers.end());
    std::erase(selected, 0);
    table.SetSelection(current, selected);
    out = RootWordSnapshot::Capture(table);
    return true;
}

} // namespace

// The sections are written in a fixed order; window and window-size only when they are set, so a
// missing one reads back as nullopt.
std::string EncodeWorkingState(const WorkingState& state) {
    std::string out(kMagic);
    AppendNumber(out, kWorkingStateVersion);
    out += '\n';
    AppendSection(out, kMainWords, state.mainWords);
    for (std::size_t i = 0; i < kSettings.size(); ++i)
        AppendSection(out, kSettings[i], state.settings[i]);
    AppendSection(out, kTopMost, state.topMost ? "1" : "0");
    AppendSection(out, kFilterBannedTitles, state.filterBannedTitles ? "1" : "0");
    if (state.window) {
        std::string place;
        AppendSigned(place, state.window->left);
        place += ' ';
        AppendSigned(place, state.window->top);
        AppendSection(out, kWindow, place);
    }
    if (state.windowSize) {
        std::string size;
        AppendSigned(size, state.windowSize->width);
        size += ' ';
        AppendSigned(size, state.windowSize->height);
        size += state.windowSize->maximised ? " 1" : " 0";
        AppendSection(out, kWindowSize, size);
    }
    AppendSection(out, kResultHeader, state.resultHeader);
    AppendSection(out, kResults, state.results);
    AppendSection(out, kRootWords, EncodeRootWords(state.rootWords));
    AppendSection(out, kRootWordSelection, EncodeSelection(state.rootWords));
    // The sum covers the header and every section, but not the end line itself.
    const std::uint64_t sum = Fnv1a(out);
    out += kEnd;
    AppendNumber(out, sum, 16, int(kSumDigits));
    out += '\n';
    return out;
}

// The checks run from the cheapest to the costliest: header line, version, end line, sum, and only
// then the sections, so a cut or damaged file is told apart before any section is trusted.
std::variant<WorkingState, WorkingStateFault> DecodeWorkingState(std::string_view bytes) {
    // The version first: a later program's file may end in another way.
    std::string_view rest = bytes;
    const std::optional<std::string_view> first = TakeLine(rest);
    if (!first) {
        // With no line feed at all, a file is Truncated when it is a prefix of the header, or the
        // full magic followed only by digits; "TitleComposer work" is Truncated, "hello" is
        // Corrupt.
        const bool cutHead = bytes.size() <= kMagic.size()
                                 ? kMagic.starts_with(bytes)
                                 : bytes.starts_with(kMagic) &&
                                       bytes.find_first_not_of("0123456789", kMagic.size()) == std::string_view::npos;
        return cutHead ? WorkingStateFault::Truncated : WorkingStateFault::Corrupt;
    }
    unsigned version = 0;
    // The version must follow the magic as a whole decimal number with nothing after it.
    if (!first->starts_with(kMagic) || !ParseWhole(first->substr(kMagic.size()), version))
        return WorkingStateFault::Corrupt;
    if (version > unsigned(kWorkingStateVersion))
        return WorkingStateFault::NewerVersion;

    // The end line holds the sum of everything before it.
    const std::size_t endLine = kEnd.size() + kSumDigits + 1;
    // A file shorter than 21 bytes or not ending in a line feed cannot hold a whole end line.
    if (bytes.size() < endLine || bytes.back() != '\n')
        return WorkingStateFault::Truncated;
    const std::string_view end = bytes.substr(bytes.size() - endLine);
    std::uint64_t sum = 0;
    if (!end.starts_with(kEnd) || !ParseWhole(end.substr(kEnd.size(), kSumDigits), sum, 16)) {
        // Cut anywhere before the end line was whole, the file ends in the
        // middle of a section or of the end line itself.
        return WorkingStateFault::Truncated;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - endLine);
    // A matching end line over the wrong bytes means the file was changed, not cut.
    if (Fnv1a(body) != sum)
        return WorkingStateFault::Corrupt;

    WorkingState state;
    // Starts after the header line; its length plus its line feed are skipped.
    std::string_view sections = body.substr(first->size() + 1);
    std::string_view rootWords;
    std::string_view rootWordSelection;
    while (!sections.empty()) {
        const std::optional<std::string_view> head = TakeLine(sections);
        // The byte count is taken after the last space of the head; a missing head line or one
        // without a space is Corrupt.
        const std::size_t space = head ? head->rfind(' ') : std::string_view::npos;
        std::size_t size = 0;
        // The value must be followed by its own line feed inside the body: "top-most 1\n1\n" has
        // size 1 and sections[1] is that line feed.
        if (space == std::string_view::npos || !ParseWhole(head->substr(space + 1), size) ||
            size >= sections.size() || sections[size] != '\n')
            return WorkingStateFault::Corrupt;
        const std::string_view name = head->substr(0, space);
        const std::string_view value = sections.substr(0, size);
        // A section seen twice keeps its last value; an unknown name ends in the final branch,
        // matches no setting and is skipped.
        sections.remove_prefix(size + 1);
        if (name == kMainWords)
            state.mainWords = value;
        else if (name == kTopMost)
            state.topMost = value == "1";
        else if (name == kFilterBannedTitles)
            state.filterBannedTitles = value != "0";
        else if (name == kResultHeader)
            state.resultHeader = value;
        else if (name == kResults)
            state.results = value;
        else if (name == kRootWords)
            rootWords = value;
        else if (name == kRootWordSelection)
            rootWordSelection = value;
        else if (name == kWindow) {
            std::vector<int> place;
            if (!ParseNumbers(value, place) || place.size() != 2)
                return WorkingStateFault::Corrupt;
            state.window = WindowPlace{place[0], place[1]};
        } else if (name == kWindowSize) {
            std::vector<int> size;
            // Both sides must be positive and the maximised flag exactly 0 or 1; a window place
            // may be negative.
            if (!ParseNumbers(value, size) || size.size() != 3 || size[0] <= 0 || size[1] <= 0 ||
                (size[2] != 0 && size[2] != 1))
                return WorkingStateFault::Corrupt;
            state.windowSize = WindowSize{size[0], size[1], size[2] == 1};
        } else {
            for (std::size_t i = 0; i < kSettings.size(); ++i) {
                if (name == kSettings[i])
                    state.settings[i] = value;
            }
        }
    }
    // The rows are decoded here, after the loop, since the selection section may come before or
    // after the rows section.
    if (!DecodeRootWords(rootWords, rootWordSelection, state.rootWords))
        return WorkingStateFault::Corrupt;
    return state;
}
