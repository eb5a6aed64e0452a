#include "generate/ShareRefresh.h"
#include "generate/RunResults.h"

#include "FakeRun.h"
#include "generate/GenerationRun.h"
#include "generate/RandomGenerator.h"
#include "generate/ShareTally.h"
#include "util/TextSplit.h"
#include "util/Number.h"
#include "regex/RegexMatcher.h"

#include <gtest/gtest.h>

namespace {

// What the share column would hold if every word went through the matcher.
std::string MatcherShare(const RootWord& row, std::string_view joined, std::int32_t total) {
    if (row.weight == "0")
        return "0";
    RegexMatcher matcher;
    int matches = matcher.Match(row.word, joined) ? matcher.MatchCount() : 0;
    return NumberToText(RoundNumber(static_cast<double>(matches) / total * 100, 2));
}

TEST(ShareRefresh, Cases) {
    const std::string joined = Gbk("连衣裙修身百搭连衣裙韩版DressＤＲＥＳＳ a.c abc");
    const struct {
        const char* word;
        const char* weight;
        std::int32_t total;
        const char* expected;
    } cases[] = {
        {"连衣裙", "5", 8, "25"},                              // 2 of 8
        {"连衣裙", "5", 3, "66.67"},                           // 2 / 3 rounded to two decimals
        {"修身", "5", 8, "12.5"},       {"衬衫", "5", 8, "0"}, // not used
        {"连衣裙", "0", 8, "0"},                               // weight exactly "0"
        {"连衣裙", "00", 8, "25"},                             // only the text "0" counts as zero here
        {"dress", "1", 8, "12.5"},      // case ignored; full-width letters are other letters
        {"ｄｒｅｓｓ", "1", 8, "12.5"}, // full-width letters ignore their case too
        {"a.c", "1", 8, "25"},          // a pattern: matches "a.c" and "abc"
        {"a\\.c", "1", 8, "12.5"},      {"(", "1", 8, "0"}, // not a valid pattern: no match
        {"连衣裙", "5", 0, "0"},                            // no title made
    };
    for (const auto& c : cases) {
        std::vector<std::string> shares = ShareRefresh({{Gbk(c.word), c.weight}}, joined, c.total);
        ASSERT_EQ(shares.size(), 1u);
        EXPECT_EQ(shares[0], c.expected) << c.word << " / " << c.total;
    }
}

// Random titles and words with letters of mixed case and width, plain words
// and patterns mixed: the one-pass count gives what the matcher gives.
TEST(ShareRefresh, AgreesWithTheMatcherWordByWord) {
    const std::vector<std::string> pieces = {Gbk("连衣"), Gbk("裙"), "a",  "A",        Gbk("ａ"),
                                             Gbk("Ａ"),   "b",       "ab", Gbk("修身")};
    RandomGenerator random(4);
    auto randomText = [&](int maxPieces) {
        std::string text;
        for (std::int64_t i = random.UniformInt(1, maxPieces); i > 0; --i)
            text += pieces[static_cast<std::size_t>(
                random.UniformInt(0, static_cast<std::int64_t>(pieces.size()) - 1))];
        return text;
    };
    for (int round = 0; round < 50; ++round) {
        std::vector<RootWord> rows;
        for (int i = 0; i < 40; ++i)
            rows.push_back({randomText(3), i % 7 == 0 ? "0" : "3"});
        rows.push_back({"a+", "1"});
        rows.push_back({Gbk("连衣|修身"), "1"});
        std::string joined;
        for (int title = 0; title < 30; ++title)
            joined += randomText(12);
        const std::int32_t total = 90;
        std::vector<std::string> shares = ShareRefresh(rows, joined, total);
        for (std::size_t i = 0; i < rows.size(); ++i)
            ASSERT_EQ(shares[i], MatcherShare(rows[i], joined, total)) << "round " << round << " row " << i;
    }
}

TEST(RunResults, TidiesCountsAndJoins) {
    TitleRunState state;
    state.resultText = Gbk("连衣裙修身\r\n连衣裙百搭\r\n\r\n衬衫修身\r\n\r\n");
    state.titleWordTotal = 6;
    RunResults results = CollectRunResults(state, {{Gbk("修身"), "2"}, {Gbk("裙修"), "1"}});
    EXPECT_EQ(results.resultText, Gbk("连衣裙修身\r\n连衣裙百搭\r\n衬衫修身"));
    EXPECT_EQ(results.titleCount, 3u);
    EXPECT_EQ(results.headerText, Gbk("生成结果【本次共生成3个标题】"));
    // The titles are joined without a separator before counting: 裙修 is found inside a title only.
    EXPECT_EQ(results.shares, (std::vector<std::string>{"33.33", "16.67"}));

    TitleRunState empty;
    empty.resultText = "\r\n\r\n";
    RunResults none = CollectRunResults(empty, {{Gbk("修身"), "2"}});
    EXPECT_EQ(none.resultText, "");
    EXPECT_EQ(none.titleCount, 0u);
    EXPECT_EQ(none.headerText, Gbk("生成结果【本次共生成0个标题】"));
    EXPECT_EQ(none.shares, std::vector<std::string>{"0"});
}

// The counts a run keeps title by title are those of a count over all its
// titles joined at the end: for words found inside titles, across the join of
// two root words and across the join of two titles, overlapping words, a
// pattern and a weight of 0; with the list as it was, edited between two
// lines (counted afresh over the titles made so far), and edited after the
// last line (the window's list no longer has the counted words).
TEST(ShareTally, RunCountsAreTheCountsOverAllTitles) {
    const struct {
        const char* what;
        int editAfter; // titles accepted before the list changes; -1: never
        bool editAtEnd;
    } cases[] = {
        {"list unchanged", -1, false},
        {"list edited between lines", 150, false},
        {"list edited after the last line", -1, true},
    };
    for (const auto& c : cases) {
        FakeInput input;
        input.AddWords(30, "5");
        input.positionMaximum = "14";
        input.mainWordBox = Gbk("连衣裙--200\r\n衬衫--200");
        const std::string de = "\xB5\xC4"; // 的, the second character of every root word
        auto probes = [&](std::vector<RootWord>& rows) {
            rows.push_back({de + input.rows[3].word.substr(0, 2), "1"}); // across a join
            rows.push_back({de + de, "1"});                              // never: 的 never follows 的
            rows.push_back({Gbk("裙") + input.rows[0].word, "1"});      // after the main word
            rows.push_back({de, "1"});                                   // overlaps every word
            rows.push_back({de + "." + de, "1"});                        // a pattern, across joins
            rows.push_back({input.rows[1].word, "0"});                   // weight 0
        };
        probes(input.rows);
        FakeReport report;
        report.onAccepted = [&](int accepted) {
            if (accepted == c.editAfter) {
                input.rows.erase(input.rows.begin() + 2);
                input.rows.push_back({Gbk("衫") + input.rows[5].word, "1"});
            }
        };
        RandomGenerator random(11);
        GenerationRun run(input, report, random);
        run.CountShares();
        ASSERT_EQ(run.Run(), GenerationRun::End::Completed) << c.what;
        ASSERT_EQ(report.accepted, 400) << c.what;
        if (c.editAtEnd)
            input.rows.push_back({Gbk("连衣裙"), "1"});

        const RunResults results = CollectRunResults(run.State(), input.rows);
        std::string joined;
        for (const std::string& title : SplitLines(results.resultText))
            joined += title;
        EXPECT_EQ(results.shares, ShareRefresh(input.rows, joined, run.State().titleWordTotal)) << c.what;
        // Not all zero: the words were counted at all.
        EXPECT_NE(results.shares[0], "0") << c.what;
    }
}

// Title by title or all at once: the same counts, a word across the join of
// two titles included.
TEST(ShareTally, PiecesCountAsTheirJoin) {
    const std::vector<RootWord> rows = {{"ab", "1"}, {"ba", "1"}, {"aba", "1"}, {"a", "1"}, {"b.", "1"}};
    const std::vector<std::string> titles = {"xa", "bab", "a", "bx", "A", "Ba"};
    ShareTally tally;
    tally.Follow(rows, {});
    std::string joined;
    for (const std::string& title : titles) {
        tally.Add(title);
        joined += title;
    }
    ASSERT_TRUE(tally.Follows(rows));
    ASSERT_TRUE(tally.NeedsJoinedTitles());
    EXPECT_EQ(tally.Shares(rows, joined, 10), ShareRefresh(rows, joined, 10));
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(tally.Shares(rows, joined, 10)[i], MatcherShare(rows[i], joined, 10)) << rows[i].word;
}

} // namespace
