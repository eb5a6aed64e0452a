/*
 * Computes each row's share text: a fresh ShareTally counts the row words over the joined titles,
 * and Shares turns those counts into percentages of titleWordTotal.
 */
#include "generate/ShareRefresh.h"

#include "generate/ShareTally.h"

std::vector<std::string> ShareRefresh(const std::vector<RootWord>& rows, std::string_view joinedTitles,
                                      std::int32_t titleWordTotal) {
    if (titleWordTotal <= 0)
        return std::vector<std::string>(rows.size(), "0"); // no title was made
    ShareTally tally;
    tally.Follow(rows, {});
    tally.Add(joinedTitles);
    return tally.Shares(rows, joinedTitles, titleWordTotal);
}
