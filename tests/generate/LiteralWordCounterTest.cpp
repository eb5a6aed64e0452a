/*
 * Checks LiteralWordCounter against plain per-word searches. Count gives, for each listed word,
 * its leftmost non-overlapping matches, while ForEachOccurrence reports every occurrence,
 * overlapping ones included, in the order of their ends, with a repeated word reported under its
 * first index in the list.
 */
#include "generate/LiteralWordCounter.h"

#include "generate/RandomGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

// Left to right, each match starting after the end of the previous one.
std::int64_t NaiveCount(std::u16string_view text, std::u16string_view word) {
    // An empty word would be found at the same position forever, since the search restarts at pos
    // + 0, so it counts as 0.
    if (word.empty())
        return 0;
    std::int64_t count = 0;
    // Restarting after the end of each match keeps matches from overlapping: in "aaaa", "aa" is
    // found at 0 and 2, giving 2, and "aaa" at 0 only, since nothing starts at 3 or later.
    for (std::size_t pos = text.find(word); pos != std::u16string_view::npos;
         pos = text.find(word, pos + word.size()))
        ++count;
    return count;
}

TEST(LiteralWordCounter, CountsNonOverlappingMatches) {
    const struct {
        std::u16string text;
        std::vector<std::u16string> words;
        std::vector<std::int64_t> expected;
    } cases[] = {
        {u"aaaa", {u"aa", u"a", u"aaa"}, {2, 4, 1}},
        {u"abababa", {u"aba", u"bab"}, {2, 1}},
        {u"连衣裙修身连衣裙", {u"连衣裙", u"衣裙", u"修身", u"裙修"}, {2, 2, 1, 1}},
        {u"xyz", {u"", u"q", u"xyz", u"xyz"}, {0, 0, 1, 1}}, // empty words never match; repeats share a count
        {u"", {u"a"}, {0}},
        {u"she sells", {u"he", u"she", u"s", u"hers"}, {1, 1, 3, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LiteralWordCounter(c.words).Count(c.text), c.expected);
}

// Random words and texts over a three-letter alphabet, where words overlap
// and nest all the time, against a search per word: the counts, and every
// occurrence.
TEST(LiteralWordCounter, AgreesWithASearchPerWord) {
    RandomGenerator random(8);
    // The length is uniform in 0..maxLength and each letter is one of a, b, c, so words of up to 5
    // letters are often empty, repeated, or nested in each other.
    auto randomText = [&](std::size_t maxLength) {
        std::u16string text(
            static_cast<std::size_t>(random.UniformInt(0, static_cast<std::int64_t>(maxLength))), u'a');
        for (char16_t& c : text)
            c = static_cast<char16_t>(u'a' + random.UniformInt(0, 2));
        return text;
    };
    for (int round = 0; round < 500; ++round) {
        std::vector<std::u16string> words;
        for (int i = 0; i < 20; ++i)
            words.push_back(randomText(5));
        std::u16string text = randomText(300);
        const LiteralWordCounter counter(words);
        std::vector<std::int64_t> counts = counter.Count(text);
        for (std::size_t i = 0; i < words.size(); ++i)
            ASSERT_EQ(counts[i], NaiveCount(text, words[i])) << "round " << round << " word " << i;

        std::set<std::tuple<std::size_t, std::size_t, std::size_t>> expected; // start, end, first listing
        for (std::size_t i = 0; i < words.size(); ++i) {
            // A word that occurs more than once in the list is expected under its first index, so
            // duplicates collapse into one entry of the set.
            const std::size_t first =
                static_cast<std::size_t>(std::find(words.begin(), words.end(), words[i]) - words.begin());
            // Stepping by 1 rather than by the word's length collects overlapping occurrences too,
            // unlike NaiveCount.
            for (std::size_t pos = words[i].empty() ? std::u16string::npos : text.find(words[i]);
                 pos != std::u16string::npos; pos = text.find(words[i], pos + 1))
                expected.insert({pos, pos + words[i].size(), first});
        }
        std::set<std::tuple<std::size_t, std::size_t, std::size_t>> found;
        std::size_t lastEnd = 0;
        counter.ForEachOccurrence(text, [&](std::size_t word, std::size_t start, std::size_t end) {
            // Ends may repeat, as when "a" and "aa" end at the same place, but must never go back.
            EXPECT_GE(end, lastEnd) << "in the order of their ends";
            lastEnd = end;
            found.insert({start, end, word});
        });
        ASSERT_EQ(found, expected) << "round " << round;
    }
}

} // namespace
