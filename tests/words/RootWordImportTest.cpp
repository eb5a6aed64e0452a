/*
 * Checks how ImportRootWords turns a file's bytes, and PasteRootWords clipboard text, into a
 * root-word list. The cases cover the format (plain words, or word, tab and weight), encodings and
 * line ends, weight scaling, and the dropping of banned, repeated and empty words. Most tests are
 * tables run against a fresh list and compared as text through ShowRows and NumberedRows, so the
 * expected rows must also be numbered 1..n in order. The last tests pin down BannedWordList
 * itself.
 */
#include "words/RootWordImport.h"

#include "words/RootWordRows.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// One import case; text and banned are written here in UTF-8 and converted with Gbk before use.
struct Case {
    const char* name;
    std::string text; // UTF-8, turned into GBK bytes
    std::vector<std::string> expected;
    std::string banned = "";
};

void RunImports(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Each case starts from the one row "old:1", so an expectation of {"old:1"} means the
        // import left the list alone, and any other means the old row was replaced rather than
        // appended to.
        MemoryRowTable list = MakeRootWordList({"old:1"});
        ImportRootWords(Gbk(c.text), BannedWordList::FromFileBytes(Gbk(c.banned)), list);
        EXPECT_EQ(ShowRows(list), NumberedRows(c.expected)) << c.name;
    }
}

// The cases fix these rules: a file with any "tab then digits" line is weighted and its plain
// lines are dropped; the weight follows the last tab and is read from its leading digits
// ("x\ty\t12" gives word "x\ty" and 12); a tab without digits leaves the file plain with weight 1;
// the first of repeated words wins.
TEST(ImportRootWords, Formats) {
    RunImports({
        {"weighted, plain line ignored", "连衣裙\t100\r\n修身\t50\r\n百搭\r\n", {"连衣裙:100", "修身:50"}},
        {"plain", "连衣裙\r\n修身\r\n", {"连衣裙:1", "修身:1"}},
        {"plain with empty lines", "\r\n连衣裙\r\n\r\n\r\n修身\r\n\r\n", {"连衣裙:1", "修身:1"}},
        {"plain without final line end", "a\r\nb", {"a:1", "b:1"}},
        {"tab inside the word", "x\ty\t12\r\n", {"x\ty:12"}},
        {"text after the digits", "a\t12abc\r\n", {"a:12"}},
        {"tab without digits is plain", "a\tb\r\nc\r\n", {"a\tb:1", "c:1"}},
        {"empty word skipped", "\t5\r\nb\t3\r\n", {"b:3"}},
        // Nothing usable: the list stays as it was.
        {"empty text", "", {"old:1"}},
        {"only line ends", "\r\n\r\n", {"old:1"}},
        {"repeated plain word", "a\r\nb\r\na\r\n", {"a:1", "b:1"}},
        {"case matters for repeats", "a\r\nA\r\n", {"a:1", "A:1"}},
        {"spaces kept", " a \r\n", {" a :1"}},
    });
}

// Above 100, the largest weight sets a scale of 100/largest, rounded half up and raised to at
// least 1: with 250 largest, 4 gives 1.6 and so 2, 3 gives 1.2 and so 1, and 0 becomes 1.
TEST(ImportRootWords, Weights) {
    // A weight beyond 32 bits counts as 2147483647, so 1073741824 still scales to 50; in the
    // repeat case the dropped second "a" makes 200 the largest, so 5 halves to 2.5 and rounds up
    // to 3.
    RunImports({
        {"largest 250 scales to 100",
         "a\t250\r\nb\t5\r\nc\t3\r\nd\t4\r\ne\t1\r\nf\t0\r\n",
         {"a:100", "b:2", "c:1", "d:2", "e:1", "f:1"}},
        {"largest 99 keeps the digits", "a\t99\r\nb\t007\r\nc\t0\r\n", {"a:99", "b:007", "c:0"}},
        {"exactly 100", "a\t100\r\nb\t0100\r\nc\t50\r\n", {"a:100", "b:100", "c:50"}},
        // The second "a" is dropped but its 200 still sets the scale.
        {"first repeat wins", "a\t5\r\nb\t1\r\na\t200\r\n", {"a:3", "b:1"}},
        {"beyond 32 bits clamps",
         "a\t99999999999\r\nb\t2147483647\r\nc\t1073741824\r\nd\t1\r\n",
         {"a:100", "b:100", "c:50", "d:1"}},
        {"scale rounds half up", "a\t200\r\nb\t3\r\nc\t5\r\n", {"a:100", "b:2", "c:3"}},
    });
}

// A banned line removes only a word equal to it, whole and case-sensitive, whatever its line end;
// a banned word's weight still counts toward the largest, so with 400 banned, 40 scales to 10.
TEST(ImportRootWords, BannedWords) {
    RunImports({
        {"whole line banned", "连衣裙\t5\r\n修身连衣裙\t3\r\n", {"修身连衣裙:3"}, "连衣裙\r\n"},
        {"plain", "连衣裙\r\n修身\r\n", {"修身:1"}, "连衣裙"},
        {"several lines", "a\r\nb\r\nc\r\n", {"b:1"}, "a\r\nc\r\n"},
        {"LF lines ban too", "a\r\nb\r\nc\r\n", {"b:1"}, "a\nc\n"},
        {"CR lines ban too", "a\r\nb\r\nc\r\n", {"b:1"}, "a\rc"},
        {"case-sensitive", "A\r\nb\r\n", {"A:1", "b:1"}, "a\r\n"},
        {"no partial lines", "ab\r\n", {"ab:1"}, "a\r\nb\r\n"},
        // Lines of the file are never joined: "a@b" is not banned by "a" and "b".
        {"at sign", "a@b\r\n", {"a@b:1"}, "a\r\nb\r\n"},
        {"banned weight still scales", "a\t400\r\nb\t40\r\n", {"b:10"}, "a\r\n"},
    });
}

TEST(ImportRootWords, LineEndsAndEncodings) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> expected;
    } cases[] = {
        {"LF lines", Gbk("连衣裙\n修身\n"), {"连衣裙:1", "修身:1"}},
        {"CR lines", Gbk("连衣裙\r修身\r"), {"连衣裙:1", "修身:1"}},
        {"mixed", "a\nb\r\nc\rd", {"a:1", "b:1", "c:1", "d:1"}},
        {"weighted LF", "a\t5\nb\t6\n", {"a:5", "b:6"}},
        {"UTF-8", "\xE8\xBF\x9E\xE8\xA1\xA3\xE8\xA3\x99\t5\n", {"连衣裙:5"}},
        {"UTF-8 with BOM",
         "\xEF\xBB\xBF"
         "a\r\nb\r\n",
         {"a:1", "b:1"}},
        // "a\t5\n连\t7" with 连 = U+8FDE
        {"UTF-16 LE",
         std::string("\xFF\xFE"
                     "a\0\t\0"
                     "5\0\n\0\xDE\x8F\t\0"
                     "7\0",
                     16),
         {"a:5", "连:7"}},
        {"UTF-16 BE", std::string("\xFE\xFF\0a\0\r\0\n\0b", 10), {"a:1", "b:1"}},
        {"NUL ends the text", std::string("a\r\nb\0c\r\n", 8), {"a:1", "b:1"}},
        {"NUL in a weighted file", std::string("a\t5\r\nb\0\t7\r\n", 11), {"a:5"}},
        {"character GBK lacks is dropped",
         "\xEF\xBB\xBF"
         "a\xF0\x9F\x98\x80"
         "b\n",
         {"ab:1"}},
    };
    for (const auto& c : cases) {
        MemoryRowTable list;
        // Nothing is banned here, so the results come from decoding alone: a BOM or UTF-8 text is
        // turned into GBK, a NUL ends the text, and a character GBK cannot hold is left out.
        ImportRootWords(c.bytes, BannedWordList(), list);
        EXPECT_EQ(ShowRows(list), NumberedRows(c.expected)) << c.name;
    }
}

// Loads about 100 MB of weighted lines mixed with random binary blocks, then the binary alone,
// then a single 100 MB line, checking that each yields numbered rows.
TEST(ImportRootWords, LargeAndBinaryInputsLoad) {
#ifdef _WIN32
    GTEST_SKIP() << "run natively; under Wine it only costs time";
#endif
    std::mt19937 random(3);
    std::string binary(1 << 20, '\0');
    for (char& c : binary)
        c = static_cast<char>(1 + random() % 255); // no NUL
    std::string large;
    large.reserve(100u << 20);
    while (large.size() < (100u << 20)) {
        // Word suffixes mod 5000 and weights mod 300 give many distinct words and weights above
        // 100, so scaling runs as well.
        large += Gbk("连衣裙") + std::to_string(large.size() % 5000) + "\t" +
                 std::to_string(large.size() % 300) + "\r\n";
        if (large.size() % 7 == 0)
            large += binary.substr(0, 4096);
    }
    MemoryRowTable list;
    ImportRootWords(large, BannedWordList(), list);
    EXPECT_GT(list.RowCount(), 500);
    ImportRootWords(binary, BannedWordList(), list);
    // After a second import, the last row's ID must equal the row count, so the replacing rows are
    // numbered 1..n again.
    EXPECT_EQ(list.CellText(list.RowCount(), kIdColumn), std::to_string(list.RowCount()));
    ImportRootWords(std::string(100u << 20, 'x'), BannedWordList(), list); // one line of 100 MB
    EXPECT_EQ(list.RowCount(), 1);
}

TEST(PasteRootWords, ReplacesTheList) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> expected;
    } cases[] = {
        {"empty clipboard", "", {"old:1:5"}},
        {"weighted", Gbk("连衣裙\t100\r\n修身\t50\r\n"), {"连衣裙:100", "修身:50"}},
        {"plain without final line end", "a\r\nb", {"a:1", "b:1"}},
        {"LF lines", "a\nb\n", {"a:1", "b:1"}},
        {"NUL ends the text", std::string("a\r\nb\0c", 6), {"a:1", "b:1"}},
    };
    for (const auto& c : cases) {
        MemoryRowTable list = MakeRootWordList({"old:1:5"});
        // "b" is banned in every case, so the loop below drops "b:1" from each expectation; an
        // empty clipboard must keep even the old row's share.
        PasteRootWords(c.text, BannedWordList::FromText("b"), list);
        std::vector<std::string> expected;
        for (const std::string& row : c.expected) {
            if (row != "b:1")
                expected.push_back(row);
        }
        EXPECT_EQ(ShowRows(list), NumberedRows(expected)) << c.name;
    }
}

// A text that yields no usable root word replaces nothing: the list keeps its
// rows, shares, current row and selection, and the caller learns that no word
// came (to say so).
TEST(RootWordImport, NothingUsableLeavesTheListAsItWas) {
    const struct {
        const char* name;
        std::string text;
        std::size_t words; // loaded
    } cases[] = {
        {"empty", "", 0},
        {"line ends only", "\r\n\n\r", 0},
        {"NUL first", std::string("\0a\r\n", 4), 0},
        {"banned words only", Gbk("广告\r\n违规\r\n"), 0},
        {"weighted, banned only", Gbk("广告\t5\r\n违规\t7\r\n"), 0},
        {"weighted, no word before the tab", "\t5\r\n\t7\r\n", 0},
        {"one usable word", Gbk("广告\r\n新款\r\n"), 1},
    };
    const BannedWordList banned = BannedWordList::FromText(Gbk("广告\r\n违规\r\n"));
    const std::string old = NumberedRows({"a:5:12", "b:9:3"});
    for (const auto& c : cases) {
        for (const bool paste : {false, true}) {
            MemoryRowTable list = MakeRootWordList({"a:5:12", "b:9:3"});
            list.SetCurrentRow(2);
            list.SelectRow(1);
            const std::size_t loaded =
                paste ? PasteRootWords(c.text, banned, list) : ImportRootWords(c.text, banned, list);
            const std::string how = std::string(c.name) + (paste ? " (paste)" : " (import)");
            EXPECT_EQ(loaded, c.words) << how;
            // When words load, they replace both old rows, so the count is theirs; current row and
            // selection are checked only when nothing loaded.
            EXPECT_EQ(static_cast<std::size_t>(list.RowCount()), c.words ? c.words : 2u) << how;
            if (c.words > 0)
                continue;
            EXPECT_EQ(ShowRows(list), old) << how;
            EXPECT_EQ(list.CurrentRow(), 2) << how;
            EXPECT_EQ(list.SelectedRows(), std::vector<int>{1}) << how;
        }
    }
}

TEST(BannedWordList, WholeLinesOnly) {
    BannedWordList banned = BannedWordList::FromText(Gbk("连衣裙\r\n\r\nab\r\n"));
    const struct {
        const char* word;
        bool banned;
    } cases[] = {{"连衣裙", true}, {"ab", true}, {"修身连衣裙", false},
                 {"连衣", false},  {"a", false}, {"AB", false}};
    for (const auto& c : cases)
        EXPECT_EQ(banned.IsBanned(Gbk(c.word)), c.banned) << c.word;
    EXPECT_FALSE(BannedWordList().IsBanned("a"));
}

TEST(BannedWordList, WordsAreTheDistinctLinesInFileOrder) {
    BannedWordList banned = BannedWordList::FromFileBytes(Gbk("b\na\r\nb\r\rc"));
    // The second "b" is dropped, but the empty line between the two CRs stays as "", so CR, LF and
    // CR LF each end one line.
    EXPECT_EQ(banned.Words(), (std::vector<std::string>{"b", "a", "", "c"}));
    EXPECT_TRUE(BannedWordList().Words().empty());
}

} // namespace
