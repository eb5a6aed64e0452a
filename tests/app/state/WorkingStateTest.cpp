/*
 * Round-trips states through EncodeWorkingState and DecodeWorkingState and checks each kind of
 * fault a decode reports. Files are built by hand as a head line, then sections framed by name and
 * size, then an end line carrying a 64-bit sum of every byte before it. SignedFile computes that
 * sum so that each hand-made case gets past the sum check to the check it targets. A cut file must
 * read as Truncated, any single-bit change must give some fault, and sections the decoder does not
 * know are skipped.
 */
#include "app/state/WorkingState.h"

#include "app/state/WorkingStateSamples.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Flattens rows to text, each cell followed by | and each row by a newline: the row 1, a, 1 and an
// empty cell gives 1|a|1||.
std::string RowsOf(const RootWordSnapshot& rows) {
    std::string out;
    rows.ForEachRow([&out](std::span<const std::string_view> cells) {
        for (std::string_view cell : cells)
            out.append(cell).append("|");
        out += "\n";
    });
    return out;
}

// A file around the sections given, with its end line summed as a writer
// would sum it.
std::string SignedFile(const std::string& head, const std::string& sections) {
    const std::string body = head + sections;
    // Each byte is XORed in and the hash is then multiplied, with 64-bit wraparound, so both the
    // bytes and their order change the result.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : body)
        hash = (hash ^ byte) * 1099511628211ull;
    char sum[17];
    // Sixteen lowercase hex digits, zero-padded; the seventeenth char holds the terminator.
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(hash));
    return body + "end " + sum + "\n";
}

std::string Section(const std::string& name, const std::string& bytes) {
    // Section("window", "10") gives window 2, a newline, 10 and a newline; the size counts only
    // the bytes, not the newline after them.
    return name + " " + std::to_string(bytes.size()) + "\n" + bytes + "\n";
}

const std::string kHead = "TitleComposer working state 1\n";

TEST(WorkingState, ComesBackAsItWasWritten) {
    const WorkingState written = FullWorkingState();
    const auto decoded = DecodeWorkingState(EncodeWorkingState(written));
    ASSERT_TRUE(std::holds_alternative<WorkingState>(decoded));
    const WorkingState& read = std::get<WorkingState>(decoded);
    EXPECT_EQ(RowsOf(read.rootWords), RowsOf(written.rootWords));
    // The current row comes back as 1 although the selection holds rows 4 and 2, and the selection
    // keeps the order it was given in.
    EXPECT_EQ(read.rootWords.CurrentRow(), 1);
    EXPECT_EQ(read.rootWords.Selection(), (std::vector<int>{4, 2}));
    EXPECT_EQ(read.mainWords, written.mainWords);
    EXPECT_EQ(read.settings, written.settings);
    EXPECT_TRUE(read.topMost);
    EXPECT_FALSE(read.filterBannedTitles);
    EXPECT_EQ(read.window, (WindowPlace{-120, 33}));
    EXPECT_EQ(read.windowSize, (WindowSize{1024, 700, true}));
    EXPECT_EQ(read.resultHeader, written.resultHeader);
    EXPECT_EQ(read.results, written.results);
    // Besides the field checks, encoding what was read gives the very same bytes.
    EXPECT_TRUE(SameState(read, written));
}

TEST(WorkingState, AnEmptyStateComesBackEmpty) {
    const auto decoded = DecodeWorkingState(EncodeWorkingState(WorkingState{}));
    ASSERT_TRUE(std::holds_alternative<WorkingState>(decoded));
    const WorkingState& read = std::get<WorkingState>(decoded);
    EXPECT_EQ(read.rootWords.RowCount(), 0);
    // An empty state writes no window place or size, and they come back absent rather than as
    // zeros.
    EXPECT_FALSE(read.window);
    EXPECT_FALSE(read.windowSize);
    EXPECT_FALSE(read.topMost);
    EXPECT_TRUE(read.results.empty());
}

// A file cut at any byte, as a full disk or a crash of an older writer would
// leave it, is never taken for a state.
TEST(WorkingState, EveryCutFileIsTruncated) {
    const std::string file = EncodeWorkingState(FullWorkingState());
    // Starts at size 0, so the empty file is covered too; every shorter prefix must give
    // Truncated, never Corrupt and never a state.
    for (std::size_t size = 0; size < file.size(); ++size) {
        const auto decoded = DecodeWorkingState(std::string_view(file).substr(0, size));
        ASSERT_TRUE(std::holds_alternative<WorkingStateFault>(decoded)) << "cut at " << size;
        EXPECT_EQ(std::get<WorkingStateFault>(decoded), WorkingStateFault::Truncated) << "cut at " << size;
    }
}

// One bit changed anywhere is caught: by the sum, or by the head or end line
// it broke.
TEST(WorkingState, EveryChangedByteIsCaught) {
    const std::string file = EncodeWorkingState(FullWorkingState());
    for (std::size_t at = 0; at < file.size(); ++at) {
        // Flips the lowest and the highest bit of each byte; the high bit moves a byte into or out
        // of the ASCII range.
        for (const unsigned char bit : {0x01, 0x80}) {
            std::string changed = file;
            changed[at] = static_cast<char>(changed[at] ^ bit);
            EXPECT_TRUE(std::holds_alternative<WorkingStateFault>(DecodeWorkingState(changed)))
                << "byte " << at << " bit " << int(bit);
        }
    }
}

TEST(WorkingState, FaultsByKind) {
    // A section claiming 99 bytes where 3 follow is Corrupt, not Truncated, because the file still
    // ends in a matching end line; only an empty or cut file counts as Truncated. Root-word rows
    // must have exactly four tab-separated cells, and a window size is three numbers: a width
    // above zero, a height and a maximised mark of 0 or 1.
    const struct {
        const char* name;
        std::string file;
        WorkingStateFault fault;
    } cases[] = {
        {"newer version, whatever follows", "TitleComposer working state 2\nanything",
         WorkingStateFault::NewerVersion},
        {"not a state file", "连衣裙--100\r\n", WorkingStateFault::Corrupt},
        {"empty", "", WorkingStateFault::Truncated},
        {"a section longer than the file", SignedFile(kHead, "results 99\nabc\n"),
         WorkingStateFault::Corrupt},
        {"a row with three cells", SignedFile(kHead, Section("root-words", "1\ta\t1\n")),
         WorkingStateFault::Corrupt},
        {"a row with five cells", SignedFile(kHead, Section("root-words", "1\ta\t1\t\t\n")),
         WorkingStateFault::Corrupt},
        {"an unknown escape", SignedFile(kHead, Section("root-words", "1\ta\\q\t1\t\n")),
         WorkingStateFault::Corrupt},
        {"a selected row that is not there",
         SignedFile(kHead, Section("root-words", "1\ta\t1\t\n") + Section("root-word-selection", "0 2")),
         WorkingStateFault::Corrupt},
        {"a window place that is not two numbers", SignedFile(kHead, Section("window", "10")),
         WorkingStateFault::Corrupt},
        {"a window size of two numbers", SignedFile(kHead, Section("window-size", "800 600")),
         WorkingStateFault::Corrupt},
        {"a window size of no width", SignedFile(kHead, Section("window-size", "0 600 0")),
         WorkingStateFault::Corrupt},
        {"a maximised mark that is not 0 or 1", SignedFile(kHead, Section("window-size", "800 600 2")),
         WorkingStateFault::Corrupt},
    };
    for (const auto& c : cases) {
        const auto decoded = DecodeWorkingState(c.file);
        ASSERT_TRUE(std::holds_alternative<WorkingStateFault>(decoded)) << c.name;
        EXPECT_EQ(std::get<WorkingStateFault>(decoded), c.fault) << c.name;
    }
}

// A later program may add sections without a new version: this one reads on
// past them.
TEST(WorkingState, SkipsSectionsItDoesNotKnow) {
    // The decoder skips by the size on the colour-theme line, so the sections after it are still
    // found and read.
    const auto decoded = DecodeWorkingState(SignedFile(
        kHead, Section("colour-theme", "dark") + Section("main-words", "abc") + Section("root-words", "1\ta\t1\t\n")));
    ASSERT_TRUE(std::holds_alternative<WorkingState>(decoded));
    const WorkingState& read = std::get<WorkingState>(decoded);
    EXPECT_EQ(read.mainWords, "abc");
    EXPECT_TRUE(read.filterBannedTitles) << "on unless a file says otherwise";
    EXPECT_EQ(RowsOf(read.rootWords), "1|a|1||\n");
}

} // namespace
