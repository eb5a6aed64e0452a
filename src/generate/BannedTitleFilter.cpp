/*
 * Wraps a LiteralWordCounter built over the non-empty banned words. With none of them, no counter
 * is built, so Holds is false and FirstWord is empty without any scan.
 */
#include "generate/BannedTitleFilter.h"

#include "util/GbkTranscoder.h"

#include <algorithm>
#include <limits>

BannedTitleFilter::BannedTitleFilter(const std::vector<std::string>& words) {
    std::vector<std::u16string> decoded;
    for (const std::string& word : words) {
        if (word.empty())
            continue;
        // m_words and decoded are filled in step, so a word index from the counter picks the
        // matching GBK word out of m_words.
        m_words.push_back(word);
        decoded.push_back(DecodeGbk(word));
    }
    if (!m_words.empty())
        m_counter.emplace(decoded);
}

bool BannedTitleFilter::Holds(std::string_view text) const {
    return m_counter && m_counter->HoldsAny(DecodeGbk(text));
}

std::string BannedTitleFilter::FirstWord(std::string_view text) const {
    if (!m_counter)
        return {};
    std::size_t bestWord = 0;
    std::size_t bestStart = std::numeric_limits<std::size_t>::max();
    std::size_t bestEnd = 0;
    m_counter->ForEachOccurrence(DecodeGbk(text), [&](std::size_t word, std::size_t start, std::size_t end) {
        // Keeps the earliest start and, on a tie, the smaller end. bestStart still at its maximum
        // means no occurrence was found.
        if (start < bestStart || (start == bestStart && end < bestEnd)) {
            bestWord = word;
            bestStart = start;
            bestEnd = end;
        }
    });
    return bestStart == std::numeric_limits<std::size_t>::max() ? std::string() : m_words[bestWord];
}
