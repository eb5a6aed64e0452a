/*
 * Parses help-balloon markup one byte at a time into lines, a font face and an HTML size, and maps
 * that size to pixels. Double-byte characters are copied whole, so a trail byte is never read as
 * '<'. A '<' opens a tag that runs to the next '>'; only tags starting with <br or <font have any
 * effect, and every other tag is dropped. The last line is always added, so empty input still
 * gives one empty line.
 */
#include "toolkit/layout/BalloonMarkup.h"

#include <algorithm>
#include <cctype>

namespace {

// Matches `tag`, given in lower case, against the start of text in any letter case; only the
// prefix is compared, so "<BR>" and "<br/>" both count.
bool StartsWithTag(std::string_view text, std::string_view tag) {
    if (text.size() < tag.size())
        return false;
    for (std::size_t i = 0; i < tag.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != tag[i])
            return false;
    return true;
}

// The value of name="..." inside a tag's text, or nothing.
std::string Attribute(std::string_view tag, std::string_view name) {
    const std::string key = std::string(name) + "=\"";
    std::size_t at = tag.find(key);
    if (at == std::string_view::npos)
        return {};
    at += key.size();
    const std::size_t end = tag.find('"', at);
    return std::string(tag.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
}

} // namespace

BalloonText ParseBalloonMarkup(std::string_view text) {
    BalloonText result;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A lead byte at the very end has no partner, so it falls through to the plain-text branch
        // as a single byte.
        if (c >= 0x80 && i + 1 < text.size()) {
            line.append(text.substr(i, 2)); // a double-byte character: never part of a tag
            i += 2;
            continue;
        }
        if (c != '<') {
            line += char(c);
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i);
        if (close == std::string_view::npos) {
            line.append(text.substr(i)); // an unfinished tag is text
            break;
        }
        const std::string_view tag = text.substr(i, close - i + 1);
        if (StartsWithTag(tag, "<br")) {
            result.lines.push_back(std::move(line));
            line.clear();
        } else if (StartsWithTag(tag, "<font")) {
            // Each <font> replaces the face, so one without a face clears an earlier face. Only
            // the first digit of size is read: size="12" gives 1, size="9" is clamped to 7, and a
            // non-digit keeps the size already set.
            result.face = Attribute(tag, "face");
            const std::string size = Attribute(tag, "size");
            if (!size.empty() && std::isdigit(static_cast<unsigned char>(size[0])))
                result.size = std::clamp(size[0] - '0', 1, 7);
        }
        i = close + 1;
    }
    result.lines.push_back(std::move(line));
    return result;
}

float BalloonFontPixels(int htmlSize) {
    static constexpr float kPixels[] = {10, 11, 12, 13, 14, 16, 18};
    return kPixels[std::clamp(htmlSize, 1, 7) - 1];
}
