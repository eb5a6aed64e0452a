// Composes the titles for one line of the main-word box.
//
// Each attempt orders the root words as a uniform shuffle of the weighted pool
// would (first occurrences kept), puts the main word at a random position in
// the position range, and grows the title word by word until it is long
// enough, new in this run and holds the main word. The word order is drawn
// lazily, so an attempt costs what it uses, not the sum of the weights.
//
// With a banned-word filter, a title that meets every rule but holds a banned
// word (inside a root word or across a join) is not taken: the attempt fails
// there, since every longer title of it would hold the word too, and is
// counted as skipped. Without one, or with an empty one, the draws and the
// titles are exactly those of the rules alone.
//
// A line ends when it has its count, or after kFailedAttemptLimit attempts in
// a row that made no title: the rules of an attempt and the distribution of
// the titles are the Part's, but the line no longer gives up after 2,000
// attempts in all, which cut most lines of 1,999 short whenever fewer than
// nearly all attempts succeed. A line that ends short says what it made and
// the rule most of its last failed attempts broke.
#pragma once

#include "generate/MainWordSpec.h"
#include "generate/TitleEngineIo.h"
#include "generate/TitleRunState.h"
#include "generate/WordSampler.h"
#include "util/HashTable.h"

#include <array>
#include <string>
#include <vector>

class BannedTitleFilter;
class RandomGenerator;

class TitleEngine {
public:
    // A main word is given up after this many attempts in a row without a
    // title. An attempt costs about 2 microseconds, so giving up costs about
    // 4 ms; and a line whose attempts succeed even one time in a hundred
    // ends this way by chance once in about 500 million lines ((0.99)^2000).
    static constexpr int kFailedAttemptLimit = 2000;
    // An attempt needs this many entries, main word included.
    static constexpr std::size_t kMinimumSequence = 15;

    enum class LineEnd {
        NextLine,          // finished or abandoned: go on with the next line
        MissingParameters, // the run ends here
        Stopped,           // a stop was requested
    };

    TitleEngine(TitleEngineInput& input, TitleEngineReport& report, TitleRunState& state,
                RandomGenerator& random, const BannedTitleFilter* banned = nullptr);

    LineEnd ComposeLine(const MainWordSpec& line);

private:
    enum class AttemptEnd { Continue, LineDone, Abandon };

    bool ParametersPresent(const std::vector<RootWord>& rows);
    void BuildPool(const std::string& mainWord, const std::vector<RootWord>& rows);
    AttemptEnd Attempt(const MainWordSpec& line);
    std::size_t DrawPosition();
    AttemptEnd GrowTitle(const MainWordSpec& line, std::size_t position, std::size_t entries);
    // The rule most of the failed attempts in a row broke.
    AttemptFailure MainFailure() const;
    // mainWordPosition: the main word's word number in the title, or 0.
    void Accept(const MainWordSpec& line, std::size_t mainWordPosition);

    TitleEngineInput& m_input;
    TitleEngineReport& m_report;
    TitleRunState& m_state;
    RandomGenerator& m_random;
    const BannedTitleFilter* m_banned; // nothing: no filter

    // Per line: the distinct usable words and their summed weights.
    std::vector<std::string> m_words;
    WordSampler m_sampler;
    HashTable m_wordIds;
    int m_produced = 0;
    int m_failedInARow = 0;
    // The failed attempts in a row, by the rule they broke (AttemptFailure).
    std::array<int, 4> m_failures{};
    AttemptFailure m_failure = AttemptFailure::Length; // the last attempt's, when it failed
    std::string m_title;
};
