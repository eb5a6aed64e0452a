/*
 * Computes every control's rectangle from the window size: fixed positions for the smallest
 * window, plus the surplus width w and height h added to the edges that stretch or move. Controls
 * on the left keep their x; those on the right add w; those at the bottom add h.
 */
#include "app/layout/MainLayout.h"

#include <algorithm>

MainLayout MainLayoutFor(int width, int height) {
    // Clamping first keeps w and h at zero or above, so no control shrinks below its drawn size.
    width = std::max(width, kMainWidth);
    height = std::max(height, kMainHeight);
    // What the window has beyond its smallest size.
    const float w = float(width - kMainWidth);
    const float h = float(height - kMainHeight);
    MainLayout at;
    at.frame = {0, 0, float(width), float(height)};
    at.icon = {12, 9, 20, 20};
    at.title = {30, 8, 450, 20};

    at.mainWordHeader = {10, 32, 237, 25};
    at.mainWordHelp = {227, 36, 16, 16};
    at.mainWords = {10, 56, 237, 100};
    // Only the list's height grows: it keeps its top and takes all of h.
    at.rootWords = {10, 158, 237, 300 + h};
    at.weightZone = {147, 161, 40, 20};
    at.shareZone = {192, 161, 40, 20};

    at.resultHeader = {249, 32, 391 + w, 25};
    at.resultHeaderCaption = 387 + w;
    at.shuffle = {579 + w, 34, 60, 24};
    at.shuffleHelp = {562 + w, 36, 16, 16};
    at.results = {249, 56, 391 + w, 402 + h};
    // Over the middle of the result box, whole pixels.
    at.gradient = {420 + float(int(w) / 2), 57, 50, 400 + h};
    at.resultOverlay = {249, 55, 380 + w, 404 + h};

    at.lengthCaption = {3, 463 + h, 100, 20};
    at.lengthHelp = {98, 465 + h, 16, 16};
    at.lengthMin = {118, 463 + h, 50, 23};
    at.lengthDash = {172, 463 + h, 20, 20};
    at.lengthMax = {196, 463 + h, 50, 23};
    at.positionCaption = {3, 492 + h, 100, 20};
    at.positionHelp = {98, 495 + h, 16, 16};
    at.positionMin = {118, 492 + h, 50, 23};
    at.positionDash = {172, 492 + h, 20, 20};
    at.positionMax = {196, 492 + h, 50, 23};

    at.importWords = {248 + w, 463 + h, 90, 55};
    at.start = {349 + w, 463 + h, 90, 55};
    at.copy = {450 + w, 463 + h, 90, 55};
    at.save = {551 + w, 463 + h, 90, 55};
    at.idleProgress = {6, 519 + h, 638 + w, 12};
    return at;
}
