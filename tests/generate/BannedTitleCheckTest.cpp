#include "generate/BannedTitleCheck.h"

#include "util/CodePage.h"

#include <gtest/gtest.h>

namespace {

// The affected titles as "line:title:word,word" separated by "|", in UTF-8.
std::string Describe(const std::vector<BannedTitle>& banned) {
    std::string out;
    for (const BannedTitle& title : banned) {
        if (!out.empty())
            out += '|';
        out += std::to_string(title.line) + ":" + GbkToUtf8(title.title) + ":";
        for (std::size_t i = 0; i < title.words.size(); ++i) {
            if (i > 0)
                out += ',';
            out += GbkToUtf8(title.words[i]);
        }
    }
    return out;
}

TEST(FindBannedTitles, Cases) {
    const struct {
        const char* titles; // UTF-8, CR LF
        std::vector<std::string> banned;
        const char* expected;
    } cases[] = {
        {"连衣裙修身\r\n百搭显瘦", {"显瘦"}, "2:百搭显瘦:显瘦"},
        {"连衣裙修身", {"裙修"}, "1:连衣裙修身:裙修"}, // across the join of two root words
        {"最好的最好",
         {"好的", "最好", "最"},
         "1:最好的最好:最,最好,好的"},                 // nested and overlapping, each once
        {"xABCx\r\nabc", {"ABC"}, "1:xABCx:ABC"},      // case-sensitive
        {"\r\n\r\n第一\r\n", {"第一"}, "3:第一:第一"}, // empty lines are counted
        {"连衣裙\r\n", {"", "毛衣"}, ""},              // an empty word never matches
        {"", {"a"}, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> banned;
        for (const std::string& word : c.banned)
            banned.push_back(Utf8ToGbk(word));
        EXPECT_EQ(Describe(FindBannedTitles(Utf8ToGbk(c.titles), banned)), c.expected) << c.titles;
    }
}

// Bytes 0xAC 0xD2 across 连衣 (C1 AC | D2 C2) are 亦 in GBK: a byte search would
// report it.
TEST(FindBannedTitles, MatchesStartOnCharacters) {
    const std::string title = "\xC1\xAC\xD2\xC2"; // 连衣
    EXPECT_TRUE(FindBannedTitles(title, {"\xAC\xD2"}).empty());
    EXPECT_EQ(FindBannedTitles(title, {"\xD2\xC2"}).size(), 1u); // 衣 itself
}

} // namespace
