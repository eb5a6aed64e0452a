// Whether a title, or a root word, holds a banned word anywhere: matched as
// titlegen check matches, case-sensitively and only where a character starts,
// across the joins of root words too. Built once per run from the lines of
// "违规词.txt"; one pass over the text serves every word.
#pragma once

#include "generate/LiteralWordCounter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BannedTitleFilter {
public:
    // Holds no word: nothing is caught.
    BannedTitleFilter() = default;
    // GBK words; empty ones never match.
    explicit BannedTitleFilter(const std::vector<std::string>& words);

    bool Empty() const { return !m_counter; }
    // GBK text.
    bool Holds(std::string_view text) const;
    // The banned word that starts first in the text (the shorter one where
    // two start together); empty when it holds none.
    std::string FirstWord(std::string_view text) const;

private:
    std::vector<std::string> m_words;
    std::optional<LiteralWordCounter> m_counter;
};
