#include "generate/ShareTally.h"

#include "regex/CaseFold.h"
#include "regex/RegexMatcher.h"
#include "util/CodePage.h"
#include "util/Number.h"

namespace {

// The matcher ignores case by comparing folded characters; GBK text converts
// to the Basic Multilingual Plane only, so folding unit by unit is the same.
// A title is made of whole characters, so the titles folded one by one are
// the joined titles folded.
std::u16string Folded(std::string_view gbk) {
    std::u16string text = GbkToUtf16(gbk);
    for (char16_t& c : text)
        c = FoldUnit(c);
    return text;
}

std::string ShareText(std::int64_t matches, std::int32_t titleWordTotal) {
    return NumberToText(RoundNumber(static_cast<double>(matches) / titleWordTotal * 100, 2));
}

bool IsCounted(const std::string& word) {
    return !word.empty() && IsLiteralPattern(word);
}

} // namespace

bool ShareTally::Follows(const std::vector<RootWord>& rows) const {
    if (!m_following || rows.size() != m_words.size())
        return false;
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row].word != m_words[row])
            return false;
    return true;
}

void ShareTally::Follow(const std::vector<RootWord>& rows, std::string_view titlesSoFar) {
    if (Follows(rows))
        return;
    m_words.clear();
    m_wordRows.clear();
    m_hasPatterns = false;
    std::vector<std::u16string> counted;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        m_words.push_back(rows[row].word);
        if (IsCounted(rows[row].word)) {
            m_wordRows.push_back(row);
            counted.push_back(Folded(rows[row].word));
        } else {
            m_hasPatterns = true;
        }
    }
    m_counter = std::make_unique<LiteralWordCounter>(counted);
    m_running = m_counter->StartCount();
    m_following = true;
    // The titles so far, without the CR LF between them.
    for (std::size_t at = 0; at < titlesSoFar.size();) {
        std::size_t end = titlesSoFar.find("\r\n", at);
        if (end == std::string_view::npos)
            end = titlesSoFar.size();
        Add(titlesSoFar.substr(at, end - at));
        at = end + 2;
    }
}

void ShareTally::Add(std::string_view title) {
    if (m_counter && !m_wordRows.empty())
        m_counter->CountPiece(m_running, Folded(title));
}

std::vector<std::string> ShareTally::Shares(const std::vector<RootWord>& rows, std::string_view joinedTitles,
                                            std::int32_t titleWordTotal) const {
    std::vector<std::string> shares(rows.size(), "0");
    if (titleWordTotal <= 0)
        return shares; // no title was made

    std::vector<std::int64_t> matches(rows.size(), 0);
    if (m_counter) {
        const std::vector<std::int64_t> counts = m_counter->Counts(m_running);
        for (std::size_t i = 0; i < m_wordRows.size(); ++i)
            matches[m_wordRows[i]] = counts[i];
    }
    if (m_hasPatterns) {
        RegexMatcher matcher;
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (!IsCounted(rows[row].word) && matcher.Match(rows[row].word, joinedTitles))
                matches[row] = matcher.MatchCount();
    }
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row].weight != "0")
            shares[row] = ShareText(matches[row], titleWordTotal);
    return shares;
}
