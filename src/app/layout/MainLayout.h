// Where each control of the main window stands for a size of the window.
//
// The layout is drawn for 650 x 537, the window's default and smallest size.
// A larger window gives its extra height to the root-word list and the result
// box and its extra width to the result box; the settings and the command
// buttons keep to the bottom, the buttons and the shuffle button to the
// right. Portable: no Windows header.
#pragma once

#include "toolkit/layout/DuiRect.h"

inline constexpr int kMainWidth = 650;
inline constexpr int kMainHeight = 537;

struct MainLayout {
    DuiRect frame;
    DuiRect icon;
    DuiRect title;

    DuiRect mainWordHeader;
    DuiRect mainWordHelp;
    DuiRect mainWords;
    DuiRect rootWords;
    DuiRect weightZone; // over the list's 权重 and 几率 captions
    DuiRect shareZone;

    DuiRect resultHeader;
    float resultHeaderCaption = 0; // the width of the header's caption column
    DuiRect shuffle;
    DuiRect shuffleHelp;
    DuiRect results;
    DuiRect gradient;
    DuiRect resultOverlay;

    DuiRect lengthCaption;
    DuiRect lengthHelp;
    DuiRect lengthMin;
    DuiRect lengthDash;
    DuiRect lengthMax;
    DuiRect positionCaption;
    DuiRect positionHelp;
    DuiRect positionMin;
    DuiRect positionDash;
    DuiRect positionMax;

    DuiRect importWords;
    DuiRect start;
    DuiRect copy;
    DuiRect save;
    DuiRect idleProgress;
};

// A size below the smallest is laid out as the smallest.
MainLayout MainLayoutFor(int width, int height);
