/*
 * Checks that ParseBalloonMarkup takes the face and size from a font tag and splits lines at br in
 * either case. With no tag, the face is empty and the size is 3; a size of 9 becomes 7. Other
 * complete tags are dropped, while an unfinished one stays as text. Markup is written in UTF-8,
 * converted to GBK for the parser and converted back for comparison.
 */
#include "toolkit/layout/BalloonMarkup.h"
#include "util/CodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(BalloonMarkup, FaceSizeAndLines) {
    const struct {
        const char* name;
        const char* markup; // UTF-8 here, GBK for the parser
        const char* face;
        int size;
        std::vector<std::string> lines;
    } cases[] = {
        {"closed", "<font face=\"微软雅黑\" size=\"5\">一<br>二</font>", "微软雅黑", 5, {"一", "二"}},
        {"no closing tag", "<font face=\"微软雅黑\" size=\"5\">一<br>二", "微软雅黑", 5, {"一", "二"}},
        {"plain text", "a<br>b<BR>c", "", 3, {"a", "b", "c"}},
        {"size out of range", "<font size=\"9\">x", "", 7, {"x"}},
        {"an unfinished tag stays text", "a<b", "", 3, {"a<b"}},
        {"other tags go", "<b>bold</b> text", "", 3, {"bold text"}},
        {"empty", "", "", 3, {""}},
    };
    for (const auto& c : cases) {
        const BalloonText text = ParseBalloonMarkup(Utf8ToGbk(c.markup));
        EXPECT_EQ(GbkToUtf8(text.face), c.face) << c.name;
        EXPECT_EQ(text.size, c.size) << c.name;
        std::vector<std::string> lines;
        for (const std::string& line : text.lines)
            lines.push_back(GbkToUtf8(line));
        EXPECT_EQ(lines, c.lines) << c.name;
    }
    // A larger markup size must give more pixels.
    EXPECT_GT(BalloonFontPixels(5), BalloonFontPixels(3));
}

} // namespace
