// The 几率 column kept up to date while a run goes: every accepted title is
// counted as ShareRefresh counts the words in the joined titles, so the end
// of a run, however many titles it made, does not go over them again.
#pragma once

#include "generate/LiteralWordCounter.h"
#include "generate/TitleEngineIo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ShareTally {
public:
    // Counts for the words of these rows from now on. The list is read again
    // at every main-word line; the same words keep their counts, and a list
    // edited during a run is counted afresh over the titles made so far
    // (`titlesSoFar`, CR LF between titles as the run keeps them).
    void Follow(const std::vector<RootWord>& rows, std::string_view titlesSoFar);
    // Whether the counts are those of these rows' words, in this order.
    bool Follows(const std::vector<RootWord>& rows) const;
    // One more accepted title, joined to the ones before it.
    void Add(std::string_view title);

    // Whether a row is a pattern: patterns are matched at the end, in the
    // joined titles, for a match may run across the join of two titles.
    bool NeedsJoinedTitles() const { return m_hasPatterns; }
    // ShareRefresh(rows, joinedTitles, titleWordTotal) for rows it Follows;
    // joinedTitles is read only when NeedsJoinedTitles.
    std::vector<std::string> Shares(const std::vector<RootWord>& rows, std::string_view joinedTitles,
                                    std::int32_t titleWordTotal) const;

private:
    std::vector<std::string> m_words;     // of the rows followed
    std::vector<std::size_t> m_wordRows;  // rows whose words are counted here
    std::unique_ptr<LiteralWordCounter> m_counter;
    LiteralWordCounter::Running m_running;
    bool m_following = false;
    bool m_hasPatterns = false;
};
