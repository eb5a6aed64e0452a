// The step budget of the backtracker, which runs the patterns with
// back-references: each start position has an allowance of its own, so one
// start that explodes does not hide the matches after it, and a total bounds
// the whole scan.
#include "regex/RegexBacktracker.h"
#include "regex/RegexMatcher.h"
#include "regex/RegexParser.h"
#include "regex/RegexProgram.h"

#include "util/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every start before the "b" explores 2^(a's left) ways of matching them.
const char16_t kExploding[] = u"(?:a|a)*c(d)\\1";
std::u16string ExplodingSubject() {
    return std::u16string(25, u'a') + u"bcdd";
}

TEST(RegexBacktracker, MatchesAfterLongFailingStartsAreFound) {
    const struct {
        std::string pattern;
        std::string subject;
        std::string match;
    } cases[] = {
        // Each start reads the rest of the letters and backs off them all.
        {"(\\w+)z\\1", std::string(1400, 'x') + " aza", "aza"},
        {Utf16ToGbk(kExploding), Utf16ToGbk(ExplodingSubject()), "cdd"},
    };
    for (const auto& c : cases) {
        RegexMatcher matcher;
        ASSERT_TRUE(matcher.Match(c.pattern, c.subject)) << c.pattern;
        ASSERT_EQ(matcher.MatchCount(), 1) << c.pattern;
        EXPECT_EQ(matcher.MatchText(1), c.match) << c.pattern;
    }
}

TEST(RegexBacktracker, StartsAndTheWholeScanAreBounded) {
    RegexTree tree;
    ASSERT_TRUE(ParseRegex(kExploding, tree));
    RegexProgram program;
    ASSERT_TRUE(CompileRegex(tree, false, true, program));
    ASSERT_TRUE(program.needsBacktracking);
    const std::u16string subject = ExplodingSubject();
    const std::size_t matchStart = subject.size() - 3;
    const struct {
        RegexStepBudget budget;
        bool found;
    } cases[] = {
        {{1'000, 10'000'000}, true},       // the starts that explode are given up one by one
        {{1'000, 5'000}, false},           // ... but not beyond the total
        {{10'000'000, 10'000'000}, false}, // the first start takes everything
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.budget.perStart) + " per start, " + std::to_string(c.budget.total));
        RegexBacktracker engine(program);
        engine.SetSubject(subject, c.budget);
        std::vector<int> slots;
        const bool found = engine.Search(0, slots);
        EXPECT_EQ(found, c.found);
        if (found) {
            EXPECT_EQ(slots[0], static_cast<int>(matchStart));
        }
        EXPECT_TRUE(engine.Exhausted());
        // Once the total is spent, nothing more is searched.
        if (!found) {
            EXPECT_FALSE(engine.Search(matchStart, slots));
        }
    }
}

} // namespace
