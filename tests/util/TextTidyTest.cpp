#include "util/TextTidy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TidyLines, RemovesEmptyLinesAndOuterBreaks) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"\r\n", ""},
        {"a", "a"},
        {"a\r\n\r\nb", "a\r\nb"},
        {"a\r\n\r\n\r\nb", "a\r\nb"},
        {"\r\n\r\na\r\nb\r\n\r\n", "a\r\nb"},
        {"\n\r\r\na", "a"},
        {"a\n\rb", "ab"}, // the seam is removed wherever it stands
        {"\xC1\xAC\r\n\r\n\xD2\xC2", "\xC1\xAC\r\n\xD2\xC2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TidyLines(c.text), c.expected) << c.text;
}

// Every text of up to eight bytes of CR, LF and a letter: the same as
// removing the seams first and trimming after, the rule written plainly.
TEST(TidyLines, TrimmingFirstGivesWhatRemovingSeamsFirstGives) {
    auto reference = [](const std::string& original) {
        std::string text; // one left-to-right pass: a seam left by a removal stays
        std::size_t pos = 0;
        for (std::size_t seam; (seam = original.find("\n\r", pos)) != std::string::npos; pos = seam + 2)
            text += original.substr(pos, seam - pos);
        text += original.substr(pos);
        const std::size_t first = text.find_first_not_of("\r\n");
        if (first == std::string::npos)
            return std::string();
        return text.substr(first, text.find_last_not_of("\r\n") + 1 - first);
    };
    const char bytes[] = {'\r', '\n', 'a'};
    for (int length = 0; length <= 8; ++length) {
        int combinations = 1;
        for (int i = 0; i < length; ++i)
            combinations *= 3;
        for (int n = 0; n < combinations; ++n) {
            std::string text;
            for (int i = 0, rest = n; i < length; ++i, rest /= 3)
                text += bytes[rest % 3];
            ASSERT_EQ(TidyLines(text), reference(text)) << n << " of length " << length;
        }
    }
}

} // namespace
