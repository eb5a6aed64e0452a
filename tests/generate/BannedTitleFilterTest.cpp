#include "generate/BannedTitleFilter.h"

#include "FakeRun.h"
#include "generate/BannedTitleCheck.h"
#include "generate/GenerationRun.h"
#include "generate/RandomGenerator.h"
#include "generate/RunResults.h"
#include "util/TextSplit.h"
#include "util/TextTidy.h"

#include <gtest/gtest.h>

namespace {

// Two root words joined as a title holds them, banned words, and what is
// caught. The GBK neighbours hold a banned character's two bytes across their
// own boundary: 陌 (C4 B0) then 、 (A1 A2) hold B0 A1, which is 啊.
TEST(BannedTitleFilter, CatchesWordsInsideAndAcrossJoinsOnlyAtCharacterStarts) {
    const struct {
        const char* name;
        std::string first, second;
        std::vector<std::string> banned;
        std::string caught; // the first banned word, "" for none
    } cases[] = {
        {"across the join", Gbk("最"), Gbk("好评"), {Gbk("最好")}, Gbk("最好")},
        {"inside a root word", Gbk("最好看"), Gbk("裙"), {Gbk("最好")}, Gbk("最好")},
        {"not there", Gbk("好看"), Gbk("最"), {Gbk("最好")}, ""},
        {"bytes across two characters", "\xC4\xB0", "\xA1\xA2", {"\xB0\xA1"}, ""},
        {"the character itself", "\xC4\xB0", "\xB0\xA1", {"\xB0\xA1"}, "\xB0\xA1"},
        {"letters, case-sensitively", "AB", "CD", {"bc", "BC"}, "BC"},
        {"the earlier of two, the shorter where they start together", Gbk("第一"), Gbk("品牌国家级"),
         {Gbk("国家级"), Gbk("第一品牌"), Gbk("第一")}, Gbk("第一")},
        {"an empty line bans nothing", "a", "b", {""}, ""},
    };
    for (const auto& c : cases) {
        const BannedTitleFilter filter(c.banned);
        const std::string title = c.first + c.second;
        EXPECT_EQ(filter.Holds(title), !c.caught.empty()) << c.name;
        EXPECT_EQ(filter.FirstWord(title), c.caught) << c.name;
    }
    EXPECT_TRUE(BannedTitleFilter().Empty());
    EXPECT_TRUE(BannedTitleFilter({""}).Empty());
    EXPECT_FALSE(BannedTitleFilter().Holds(Gbk("最好")));
}

TEST(BannedTitleFilter, TheHeaderSaysWhatWasSkippedAndThatTheRunWasStopped) {
    const struct {
        std::size_t titles;
        RunEnding ending;
        std::size_t skipped;
        const char* header;
    } cases[] = {
        {5, RunEnding::Finished, 0, "生成结果【本次共生成5个标题】"},
        {5, RunEnding::Finished, 3, "生成结果【本次共生成5个标题，跳过3个含违规词的标题】"},
        {0, RunEnding::Stopped, 0, "生成结果【本次共生成0个标题，已停止】"},
        {5, RunEnding::Stopped, 3, "生成结果【本次共生成5个标题，跳过3个含违规词的标题，已停止】"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GbkToUtf8(ResultHeaderText(c.titles, c.ending, c.skipped)), c.header);
}

// Runs over 30 words of the form X的 (FakeInput), four entries a title with the
// main word anywhere in them.
class BannedTitleRun : public ::testing::Test {
protected:
    BannedTitleRun() {
        input.minimum = input.maximum = "16";
        input.positionMinimum = "1";
        input.positionMaximum = "4";
        input.AddWords(30);
    }

    std::string Run(const BannedTitleFilter* filter, std::uint64_t seed = 7) {
        FakeReport report;
        RandomGenerator random(seed);
        GenerationRun run(input, report, random, filter);
        input.mainWordBox = Gbk("裙子--200");
        run.Run();
        lastSkipped = run.State().skippedBanned;
        return TidyLines(run.State().resultText);
    }

    FakeInput input;
    std::int32_t lastSkipped = 0;
};

TEST_F(BannedTitleRun, TitlesNeverHoldABannedWordAndTheSkippedAreCounted) {
    const std::string word3 = FakeInput::WordOfFourBytes(3);
    const std::vector<std::string> banned = {
        FakeInput::WordOfFourBytes(5),        // a whole root word
        "\xB5\xC4" + word3.substr(0, 2),      // 的 and the first character of word 3: across a join
        Gbk("的裙"),                           // a root word's end and the main word
    };
    ASSERT_FALSE(FindBannedTitles(Run(nullptr), banned).empty()) << "without the filter some titles hold them";
    const BannedTitleFilter filter(banned);
    const std::string titles = Run(&filter);
    EXPECT_EQ(SplitLines(titles).size(), 200u);
    EXPECT_TRUE(FindBannedTitles(titles, banned).empty());
    EXPECT_GT(lastSkipped, 0);
}

// With no filter, an empty one, or words that never occur, the same seed gives
// the same titles: the filter changes nothing but what it catches.
TEST_F(BannedTitleRun, WithoutACatchTheTitlesAreThoseOfTheRulesAlone) {
    const std::string plain = Run(nullptr);
    const BannedTitleFilter empty;
    const BannedTitleFilter absent({Gbk("不在这里")});
    EXPECT_EQ(Run(&empty), plain);
    EXPECT_EQ(lastSkipped, 0);
    EXPECT_EQ(Run(&absent), plain);
    EXPECT_EQ(lastSkipped, 0);
    EXPECT_NE(Run(nullptr, 8), plain) << "another seed, other titles";
}

} // namespace
