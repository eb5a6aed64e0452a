/*
 * Finds the lines of a GBK text that hold a banned word. Each CR LF-separated line is decoded to
 * UTF-16 and scanned by one LiteralWordCounter built from all the words. Every occurrence found in
 * that line is collected, then WordsInOrder reduces them to each word once, ordered by where it
 * starts. Line numbers count every line, empty ones included.
 */
#include "generate/BannedTitleCheck.h"

#include "generate/LiteralWordCounter.h"
#include "util/GbkTranscoder.h"

#include <algorithm>

namespace {

// start and end are UTF-16 offsets into the decoded line; word is the index of the word in the
// list as given.
struct Occurrence {
    std::size_t start;
    std::size_t end;
    std::size_t word;
};

// Each word once, at its first start; where two start together the shorter
// one first.
std::vector<std::string> WordsInOrder(std::vector<Occurrence>& found, const std::vector<std::string>& words) {
    // Sorted by start, then by end, so the shorter of two words starting together comes first: "a"
    // at 0-1 and "ab" at 0-2 give "a", "ab". A word that occurs again later is kept only at its
    // earliest start.
    std::sort(found.begin(), found.end(), [](const Occurrence& a, const Occurrence& b) {
        return a.start != b.start ? a.start < b.start : a.end < b.end;
    });
    std::vector<std::string> inOrder;
    std::vector<std::size_t> seen;
    for (const Occurrence& occurrence : found) {
        if (std::find(seen.begin(), seen.end(), occurrence.word) != seen.end())
            continue;
        seen.push_back(occurrence.word);
        inOrder.push_back(words[occurrence.word]);
    }
    return inOrder;
}

} // namespace

std::vector<BannedTitle> FindBannedTitles(std::string_view text,
                                          const std::vector<std::string>& bannedWords) {
    std::vector<std::u16string> words;
    words.reserve(bannedWords.size());
    for (const std::string& word : bannedWords)
        words.push_back(DecodeGbk(word));
    const LiteralWordCounter counter(words);

    std::vector<BannedTitle> banned;
    std::vector<Occurrence> found;
    std::size_t line = 1;
    // ++line counts every line. A text ending in CR LF stops when start reaches its size, so no
    // empty last line is reported. A bare LF does not split lines.
    for (std::size_t start = 0; start < text.size(); ++line) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view title = text.substr(start, end - start);
        found.clear();
        // The indices are those of first listings, so a word listed twice is reported under one
        // index and therefore once.
        counter.ForEachOccurrence(DecodeGbk(title), [&](std::size_t word, std::size_t from, std::size_t to) {
            found.push_back({from, to, word});
        });
        if (!found.empty())
            banned.push_back({line, std::string(title), WordsInOrder(found, bannedWords)});
        start = end + 2;
    }
    return banned;
}
