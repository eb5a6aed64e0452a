/*
 * Builds the banned-word set: the decoded text is cut at its first NUL and split on CR LF, and
 * each distinct line goes into both a hash table for lookups and a vector kept in file order.
 */
#include "words/BannedWordList.h"

#include "util/TextFile.h"

BannedWordList::BannedWordList() {
    m_lines.Init(HashKeyType::Bytes, HashValueType::Integer);
}

BannedWordList BannedWordList::FromFileBytes(std::string_view bytes) {
    return FromText(DecodeTextFile(bytes));
}

BannedWordList BannedWordList::FromText(std::string_view text) {
    BannedWordList list;
    text = text.substr(0, text.find('\0'));
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (list.m_lines.Set(line, 1) == 1) // new
            list.m_words.emplace_back(line);
        // A text that ends in CR LF stops the loop here, with no empty last line; an empty line in
        // the middle is kept as a word.
        start = end + 2;
    }
    return list;
}

bool BannedWordList::IsBanned(std::string_view word) const {
    return m_lines.Contains(word);
}
