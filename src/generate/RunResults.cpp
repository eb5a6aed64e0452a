#include "generate/RunResults.h"

#include "generate/RunTexts.h"
#include "generate/ShareRefresh.h"
#include "util/TextSplit.h"
#include "util/TextTidy.h"

#include <algorithm>

RunResults CollectRunResults(const TitleRunState& state, const std::vector<RootWord>& rows,
                             RunEnding ending) {
    RunResults results;
    results.resultText = TidyLines(state.resultText);
    const std::vector<std::string> titles = SplitLines(results.resultText);
    results.titleCount = titles.size();
    results.headerText = ResultHeaderText(titles.size(), ending, std::size_t(std::max(0, state.skippedBanned)));

    std::string joined;
    joined.reserve(results.resultText.size());
    for (const std::string& title : titles)
        joined += title;
    results.shares = ShareRefresh(rows, joined, state.titleWordTotal);
    return results;
}
