/*
 * Checks the rectangles MainLayoutFor gives for a window size. At the drawn default size they are
 * pinned to exact values, and a smaller size gives the default layout back. At each larger size
 * the two lists take all the extra room, while the other controls keep their size and move with
 * the bottom or right edge. Overlap and SolidControls serve the larger-size test, which also
 * checks that no two controls that take room of their own cover each other.
 */
#include "app/layout/MainLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Edges that only touch do not count: if a ends at x 56 and b starts at 56, then b.x < a.Right()
// is 56 < 56, which is false.
bool Overlap(const DuiRect& a, const DuiRect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// The controls that take room of their own; the help icons, the shuffle
// button, the sort zones and the result box's decorations lie over others on
// purpose, and each header strip one pixel over its box.
std::vector<std::pair<std::string, DuiRect>> SolidControls(const MainLayout& at) {
    // At the default size the header {249, 32, 391, 25} ends at 57 while the results begin at 56;
    // with its height cut by one it ends at 56 and only touches them.
    return {{"main-word header", AdjustRect(at.mainWordHeader, 0, 0, 0, -1)},
            {"main words", at.mainWords},
            {"root words", at.rootWords},
            {"result header", AdjustRect(at.resultHeader, 0, 0, 0, -1)},
            {"results", at.results},
            {"length caption", at.lengthCaption},
            {"length min", at.lengthMin},
            {"length dash", at.lengthDash},
            {"length max", at.lengthMax},
            {"position caption", at.positionCaption},
            {"position min", at.positionMin},
            {"position dash", at.positionDash},
            {"position max", at.positionMax},
            {"import", at.importWords},
            {"start", at.start},
            {"copy", at.copy},
            {"save", at.save},
            {"idle progress", at.idleProgress}};
}

// The default size is the drawn layout, and nothing smaller exists.
TEST(MainLayout, TheDefaultSizeIsTheDrawnLayoutAndTheSmallest) {
    const MainLayout at = MainLayoutFor(kMainWidth, kMainHeight);
    EXPECT_EQ(at.rootWords, (DuiRect{10, 158, 237, 300}));
    EXPECT_EQ(at.results, (DuiRect{249, 56, 391, 402}));
    EXPECT_EQ(at.resultHeader, (DuiRect{249, 32, 391, 25}));
    EXPECT_EQ(at.resultHeaderCaption, 387);
    EXPECT_EQ(at.gradient, (DuiRect{420, 57, 50, 400}));
    EXPECT_EQ(at.shuffle, (DuiRect{579, 34, 60, 24}));
    EXPECT_EQ(at.positionMax, (DuiRect{196, 492, 50, 23}));
    EXPECT_EQ(at.importWords, (DuiRect{248, 463, 90, 55}));
    EXPECT_EQ(at.save, (DuiRect{551, 463, 90, 55}));
    EXPECT_EQ(at.idleProgress, (DuiRect{6, 519, 638, 12}));
    // A size below the default in both directions gives the same frame and controls as the
    // default, so MainLayoutFor never lays out a window smaller than the drawn one.
    const MainLayout smaller = MainLayoutFor(100, 20);
    EXPECT_EQ(smaller.frame, at.frame);
    EXPECT_EQ(smaller.results, at.results);
    EXPECT_EQ(smaller.save, at.save);
}

TEST(MainLayout, ALargerWindowGivesItsRoomToTheListsAndKeepsTheRestInPlace) {
    const MainLayout base = MainLayoutFor(kMainWidth, kMainHeight);
    // The sizes include one pixel more in width, in height or in both, growth in height alone, and
    // very large windows, so small, odd and one-sided growth are all covered.
    const struct {
        int width;
        int height;
    } sizes[] = {{650, 537}, {651, 538},   {651, 537},   {650, 900},
                 {800, 600}, {1280, 1024}, {1934, 1054}, {3853, 2173}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        const MainLayout at = MainLayoutFor(size.width, size.height);
        // These are the extra room past the default; each control below is compared with its
        // default rectangle shifted or stretched by these two amounts.
        const float w = float(size.width - kMainWidth);
        const float h = float(size.height - kMainHeight);
        EXPECT_EQ(at.frame, (DuiRect{0, 0, float(size.width), float(size.height)}));

        // Nothing overlaps, and everything stays inside the skin's border.
        const auto solid = SolidControls(at);
        for (std::size_t i = 0; i < solid.size(); ++i) {
            const DuiRect& r = solid[i].second;
            // The top 30 pixels stay free and the right and bottom keep a 5-pixel margin, so at
            // 800 x 600 a control may reach 795 across and 595 down.
            EXPECT_TRUE(r.x >= 0 && r.y >= 30 && r.Right() <= size.width - 5 && r.Bottom() <= size.height - 5)
                << solid[i].first << " outside the window";
            // Each pair is compared once, starting after i, so the 18 solid controls give 153
            // overlap checks.
            for (std::size_t j = i + 1; j < solid.size(); ++j)
                EXPECT_FALSE(Overlap(r, solid[j].second)) << solid[i].first << " over " << solid[j].first;
        }

        // The list grows in height, the results both ways.
        EXPECT_EQ(at.rootWords, AdjustRect(base.rootWords, 0, 0, 0, h));
        EXPECT_EQ(at.results, AdjustRect(base.results, 0, 0, w, h));
        EXPECT_EQ(at.resultHeader, AdjustRect(base.resultHeader, 0, 0, w, 0));
        EXPECT_EQ(at.resultOverlay, AdjustRect(base.resultOverlay, 0, 0, w, h));
        // The main-word box keeps both its place and its size.
        EXPECT_EQ(at.mainWords, base.mainWords);

        // The settings keep to the bottom, the buttons to the bottom right.
        for (const auto& [kept, was] : {std::pair{at.lengthMin, base.lengthMin},
                                        {at.positionMax, base.positionMax},
                                        {at.lengthHelp, base.lengthHelp},
                                        {at.positionCaption, base.positionCaption}})
            EXPECT_EQ(kept, AdjustRect(was, 0, h, 0, 0));
        // The buttons move right and down by the full extra room, so they keep their distance to
        // the bottom-right corner.
        for (const auto& [kept, was] : {std::pair{at.importWords, base.importWords}, {at.save, base.save}})
            EXPECT_EQ(kept, AdjustRect(was, w, h, 0, 0));
        EXPECT_EQ(at.shuffle, AdjustRect(base.shuffle, w, 0, 0, 0));
        // The progress bar moves down with the bottom edge and stretches by the extra width.
        EXPECT_EQ(at.idleProgress, AdjustRect(base.idleProgress, 0, h, w, 0));

        // The decorations stay over the result box, on whole pixels.
        EXPECT_GE(at.gradient.x, at.results.x);
        EXPECT_LE(at.gradient.Right(), at.results.Right());
        // Casting to int and back leaves a whole number unchanged, so this fails only for a
        // fractional x.
        EXPECT_EQ(at.gradient.x, float(int(at.gradient.x)));
        EXPECT_GE(at.shuffleHelp.x, at.resultHeader.x);
        EXPECT_LE(at.shuffle.Right(), at.resultHeader.Right());
    }
}

} // namespace
