#include "generate/RunResults.h"

#include "generate/RunTexts.h"
#include "generate/ShareRefresh.h"
#include "util/TextSearch.h"
#include "util/TextSplit.h"
#include "util/TextTidy.h"

#include <algorithm>

namespace {

// Lines of a tidied result text: it has neither empty lines nor a break at
// either end.
std::size_t LineCount(std::string_view text) {
    if (text.empty())
        return 0;
    std::size_t lines = 1;
    for (std::size_t lf = FindByte(text, '\n', 1); lf != std::string_view::npos;
         lf = FindByte(text, '\n', lf + 1))
        lines += text[lf - 1] == '\r';
    return lines;
}

std::string Joined(std::string_view lines) {
    std::string joined;
    joined.reserve(lines.size());
    for (const std::string& line : SplitLines(lines))
        joined += line;
    return joined;
}

} // namespace

RunResults CollectRunResults(const TitleRunState& state, const std::vector<RootWord>& rows,
                             RunEnding ending) {
    RunResults results;
    results.resultText = TidyLines(state.resultText);
    results.titleCount = LineCount(results.resultText);
    results.headerText =
        ResultHeaderText(results.titleCount, ending, std::size_t(std::max(0, state.skippedBanned)));

    // The counts kept during the run serve when the list still has the words
    // they were kept for; a list edited after the last line is counted afresh.
    const ShareTally& tally = state.shareTally;
    if (state.countShares && tally.Follows(rows)) {
        const std::string joined = tally.NeedsJoinedTitles() ? Joined(results.resultText) : std::string();
        results.shares = tally.Shares(rows, joined, state.titleWordTotal);
    } else {
        results.shares = ShareRefresh(rows, Joined(results.resultText), state.titleWordTotal);
    }
    return results;
}
