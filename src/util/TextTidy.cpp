#include "util/TextTidy.h"

#include "util/TextSearch.h"

namespace {
bool IsLineBreakByte(char c) {
    return c == '\r' || c == '\n';
}
} // namespace

std::string TidyLines(std::string_view text) {
    // Trimmed first, so the text is copied once: the ends are line-break bytes
    // only, and removing a seam takes nothing else, so the order of the two
    // steps does not change the result.
    std::size_t first = 0;
    while (first < text.size() && IsLineBreakByte(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && IsLineBreakByte(text[last - 1]))
        --last;
    text = text.substr(first, last - first);

    std::string joined;
    joined.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t lf = FindByte(text, '\n'); lf != std::string_view::npos;
         lf = FindByte(text, '\n', lf + 1)) {
        if (lf + 1 < text.size() && text[lf + 1] == '\r') {
            joined.append(text.substr(pos, lf - pos));
            pos = lf + 2;
        }
    }
    joined.append(text.substr(pos));
    return joined;
}
