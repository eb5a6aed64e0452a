// The small markup of help balloons: an optional font element with a face and
// an HTML size, and "<br>" line breaks, as in
//   <font face="微软雅黑" size="5">first line<br>second line</font>
// A missing closing tag is fine; any other tag is dropped. Portable: no
// Windows header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct BalloonText {
    std::string face; // GBK; empty: the default font
    int size = 3;     // HTML font size, 1 to 7
    std::vector<std::string> lines;
};

// Parses GBK markup. Text outside any tag is kept as it is, lines split at
// "<br>" (in any letter case).
BalloonText ParseBalloonMarkup(std::string_view gbk);

// The pixel size a balloon draws an HTML font size with.
float BalloonFontPixels(int htmlSize);
