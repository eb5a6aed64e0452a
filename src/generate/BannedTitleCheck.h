// Titles that hold a banned word: titlegen check, over the results of a run or
// any other file of titles.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct BannedTitle {
    std::size_t line = 0;           // 1-based, counting every line of the text
    std::string title;              // GBK
    std::vector<std::string> words; // the banned words it holds, each once, in the order they start in it
};

// The lines of the text (GBK, CR LF) that hold a banned word anywhere, also
// across the join of two root words. A word matches case-sensitively and only
// where a character starts, never at the second byte of a double-byte one;
// words that nest or overlap are all reported. One pass over the text serves
// every word; an empty word never matches.
std::vector<BannedTitle> FindBannedTitles(std::string_view text, const std::vector<std::string>& bannedWords);
