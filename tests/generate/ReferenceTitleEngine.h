// The composition done the literal way, kept as the oracle for TitleEngine:
// every attempt copies the pool that holds each word weight times, shuffles it
// uniformly, drops repeats and inserts the main word. Its cost grows with the
// sum of the weights; the engine must give titles with the same distribution.
#pragma once

#include "generate/MainWordSpec.h"
#include "generate/RandomGenerator.h"
#include "generate/TitleEngineIo.h"
#include "generate/TitleRunState.h"
#include "util/Number.h"
#include "util/TextSearch.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// One line, as TitleEngine::ComposeLine; returns false when the run must end.
inline bool ReferenceComposeLine(const MainWordSpec& line, TitleEngineInput& input, TitleEngineReport& report,
                                 TitleRunState& state, RandomGenerator& random) {
    std::vector<RootWord> rows = input.RootWords();
    if (input.MainWordBoxText().empty() || input.MinimumLengthText().empty() ||
        input.MaximumLengthText().empty() || rows.empty()) {
        report.ShowMessage(MissingParametersMessage());
        return false;
    }
    std::vector<std::string> pool;
    for (const RootWord& row : rows) {
        if (FindText(line.mainWord, row.word, 1) != -1)
            continue;
        for (std::int32_t i = 0; i < TextToInt32(row.weight); ++i)
            pool.push_back(row.word);
    }
    report.PhaseChanged(TitleRunPhase::Composing);

    int produced = 0;
    // The attempt counter is never reset when a title is accepted, so it limits the whole line:
    // the check comes before each attempt, so at most 1,999 attempts run.
    for (int attempts = 1;; ++attempts) {
        if (attempts == 2000) {
            report.ShowMessage(CompositionFailedMessage());
            break;
        }
        std::vector<std::string> sequence = pool;
        ShuffleTexts(sequence, random);
        DropDuplicateTexts(sequence);
        // The position bounds are read again on every attempt. Negative values count as 0, and
        // reversed bounds are swapped, so "5" and "2" draw from 2 to 5.
        std::int64_t low = std::max(0, TextToInt32(input.PositionMinimumText()));
        std::int64_t high = std::max(0, TextToInt32(input.PositionMaximumText()));
        if (high < low)
            std::swap(low, high);
        std::int64_t position = random.UniformInt(low, high);
        // A position of 0, or one past size+1, leaves the main word out. With 10 entries, position
        // 11 appends it and position 12 omits it.
        const bool placed = position >= 1 && position <= static_cast<std::int64_t>(sequence.size()) + 1;
        if (placed)
            sequence.insert(sequence.begin() + (position - 1), line.mainWord);
        // The main word counts toward the 15 entries only when it was placed.
        if (sequence.size() < 15) {
            report.ShowMessage(TooFewWordsMessage());
            break;
        }
        // This caps how many entries a title may have. For example, a maximum of 8 gives quarter
        // 2, so only one- and two-entry prefixes are tried.
        double quarter = std::floor(TextToNumber(input.MaximumLengthText()) / 4);
        bool done = false;
        std::string title;
        for (std::size_t k = 1; k <= sequence.size() && static_cast<double>(k) <= quarter; ++k) {
            title += sequence[k - 1];
            double length = static_cast<double>(title.size());
            double maximum = TextToNumber(input.MaximumLengthText());
            // This counts the entries appended since the last accepted title, and drops back to 0
            // whenever the prefix is longer than the maximum.
            state.pendingWordCount = NumberGreater(length, maximum) ? 0 : state.pendingWordCount + 1;
            // Insert runs before the main-word check, so a prefix within the bounds that lacks the
            // main word still enters titleSet.
            if (!NumberGreater(length, maximum) &&
                NumberGreaterOrEqual(length, TextToNumber(input.MinimumLengthText())) &&
                state.titleSet.Insert(title) && FindText(title, line.mainWord, 1) != -1) {
                state.titleWordTotal += state.pendingWordCount;
                state.pendingWordCount = 0;
                ++produced;
                state.resultText += title;
                if (!NumberEquals(produced, line.RequestedCount()))
                    state.resultText += "\r\n";
                // The reported position is 0 when the main word was left out or stands beyond the
                // k entries taken.
                report.TitleAccepted({title, line.mainWord,
                                      placed && position <= static_cast<std::int64_t>(k)
                                          ? static_cast<std::size_t>(position)
                                          : 0});
                break;
            }
            // The count is checked only on rejected prefixes. A line therefore ends at the first
            // rejected step after its last title, and a count of 0 ends at the first rejected
            // step.
            if (NumberEquals(produced, line.RequestedCount())) {
                done = true;
                break;
            }
        }
        if (done)
            break;
    }
    // Every line that got past the parameter check ends with its own break, including one that was
    // abandoned.
    state.resultText += "\r\n";
    return true;
}
