#include "generate/TitleEngine.h"

#include "generate/BannedTitleFilter.h"
#include "generate/RandomGenerator.h"
#include "util/Number.h"
#include "util/TextSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Word counts stop at the top of their 32-bit range instead of wrapping.
std::int32_t SaturatingAdd(std::int32_t total, std::int32_t add) {
    return total > std::numeric_limits<std::int32_t>::max() - add ? std::numeric_limits<std::int32_t>::max()
                                                                  : total + add;
}

} // namespace

TitleEngine::TitleEngine(TitleEngineInput& input, TitleEngineReport& report, TitleRunState& state,
                         RandomGenerator& random, const BannedTitleFilter* banned)
    : m_input(input), m_report(report), m_state(state), m_random(random),
      m_banned(banned && !banned->Empty() ? banned : nullptr) {}

TitleEngine::LineEnd TitleEngine::ComposeLine(const MainWordSpec& line) {
    const std::vector<RootWord> rows = m_input.RootWords();
    if (!ParametersPresent(rows)) {
        m_report.ShowMessage(MissingParametersMessage());
        return LineEnd::MissingParameters;
    }
    if (m_state.countShares)
        m_state.shareTally.Follow(rows, m_state.resultText);
    m_produced = 0;
    m_failedInARow = 0;
    m_failures = {};
    BuildPool(line.mainWord, rows);
    m_report.PhaseChanged(TitleRunPhase::Composing);

    for (AttemptEnd end = AttemptEnd::Continue; end == AttemptEnd::Continue;) {
        if (m_report.StopRequested())
            return LineEnd::Stopped;
        end = Attempt(line);
    }
    m_state.resultText += "\r\n";
    return LineEnd::NextLine;
}

bool TitleEngine::ParametersPresent(const std::vector<RootWord>& rows) {
    return !m_input.MainWordBoxText().empty() && !m_input.MinimumLengthText().empty() &&
           !m_input.MaximumLengthText().empty() && !rows.empty();
}

// Root words that occur inside the main word are left out; a word listed on
// several rows is one word whose weight is the sum of theirs, as its copies
// in the pool would be.
void TitleEngine::BuildPool(const std::string& mainWord, const std::vector<RootWord>& rows) {
    m_words.clear();
    m_wordIds.Init(HashKeyType::Bytes, HashValueType::Integer);
    std::vector<std::uint64_t> weights;
    for (const RootWord& row : rows) {
        if (FindText(mainWord, row.word, 1) != -1)
            continue;
        const std::int32_t weight = TextToInt32(row.weight);
        if (weight <= 0)
            continue;
        HashValue id;
        if (m_wordIds.Get(row.word, id)) {
            weights[static_cast<std::size_t>(id.Integer())] += static_cast<std::uint64_t>(weight);
            continue;
        }
        m_wordIds.Set(row.word, static_cast<std::int64_t>(m_words.size()));
        m_words.push_back(row.word);
        weights.push_back(static_cast<std::uint64_t>(weight));
    }
    m_sampler.Reset(weights);
}

// The main word's position (1-based entry number), or 0 when the drawn
// position lies outside the sequence and the main word is left out.
std::size_t TitleEngine::DrawPosition() {
    std::int64_t low = std::max(0, TextToInt32(m_input.PositionMinimumText()));
    std::int64_t high = std::max(0, TextToInt32(m_input.PositionMaximumText()));
    if (high < low)
        std::swap(low, high);
    const std::int64_t position = m_random.UniformInt(low, high);
    const auto words = static_cast<std::int64_t>(m_sampler.DrawableCount());
    return position >= 1 && position <= words + 1 ? static_cast<std::size_t>(position) : 0;
}

TitleEngine::AttemptEnd TitleEngine::Attempt(const MainWordSpec& line) {
    if (m_failedInARow == kFailedAttemptLimit) {
        // The attempt that finds the line finished is no failure.
        if (NumberEquals(m_produced, line.RequestedCount()))
            return AttemptEnd::LineDone;
        m_report.ShowMessage(LineEndedShortMessage(line.mainWord, m_produced, line.countText, MainFailure()));
        return AttemptEnd::Abandon;
    }
    const std::size_t position = DrawPosition();
    const std::size_t entries = m_sampler.DrawableCount() + (position != 0 ? 1 : 0);
    if (entries < kMinimumSequence) {
        m_report.ShowMessage(TooFewWordsMessage());
        return AttemptEnd::Abandon;
    }
    const int produced = m_produced;
    AttemptEnd end = GrowTitle(line, position, entries);
    m_sampler.Restore();
    if (m_produced > produced) {
        m_failedInARow = 0;
        m_failures = {};
    } else if (end == AttemptEnd::Continue) {
        ++m_failedInARow;
        ++m_failures[static_cast<std::size_t>(m_failure)];
    }
    return end;
}

AttemptFailure TitleEngine::MainFailure() const {
    const auto most = std::max_element(m_failures.begin(), m_failures.end());
    return static_cast<AttemptFailure>(most - m_failures.begin());
}

// Appends entries one by one. The maximum length bounds the words tried to a
// quarter of it; a sequence shorter than that ends the attempt at its end.
TitleEngine::AttemptEnd TitleEngine::GrowTitle(const MainWordSpec& line, std::size_t position,
                                               std::size_t entries) {
    const double quarter = std::floor(TextToNumber(m_input.MaximumLengthText()) / 4);
    const std::size_t steps =
        quarter < 1 ? 0 : std::min(entries, static_cast<std::size_t>(std::min(quarter, 1e9)));

    m_title.clear();
    // Why the attempt fails if it does: a title of the right length that was
    // refused says it; else the main word still to come, or the length.
    std::optional<AttemptFailure> refused;
    bool mainWordPlaced = false;
    for (std::size_t k = 1; k <= steps; ++k) {
        m_title += k == position ? line.mainWord : m_words[m_sampler.Draw(m_random)];
        mainWordPlaced = mainWordPlaced || k == position;

        const double length = static_cast<double>(m_title.size());
        const double maximum = TextToNumber(m_input.MaximumLengthText());
        const bool tooLong = NumberGreater(length, maximum);
        m_state.pendingWordCount = tooLong ? 0 : SaturatingAdd(m_state.pendingWordCount, 1);

        const bool inRange = !tooLong && NumberGreaterOrEqual(length, TextToNumber(m_input.MinimumLengthText()));
        const bool fresh = inRange && m_state.titleSet.Insert(m_title);
        const bool accepted = fresh && FindText(m_title, line.mainWord, 1) != -1;
        if (inRange && !accepted) // a title without the main word is refused for that above all
            refused = FindText(m_title, line.mainWord, 1) == -1 ? AttemptFailure::Position : AttemptFailure::Duplicate;
        if (accepted && m_banned && m_banned->Holds(m_title)) {
            ++m_state.skippedBanned;
            m_failure = AttemptFailure::Banned;
            return AttemptEnd::Continue;
        }
        if (accepted) {
            Accept(line, position <= k ? position : 0);
            return AttemptEnd::Continue;
        }
        if (NumberEquals(m_produced, line.RequestedCount()))
            return AttemptEnd::LineDone;
    }
    m_failure = refused.value_or(mainWordPlaced || steps == 0 ? AttemptFailure::Length : AttemptFailure::Position);
    return AttemptEnd::Continue;
}

void TitleEngine::Accept(const MainWordSpec& line, std::size_t mainWordPosition) {
    m_state.titleWordTotal = SaturatingAdd(m_state.titleWordTotal, m_state.pendingWordCount);
    m_state.pendingWordCount = 0;
    ++m_produced;
    m_state.resultText += m_title;
    if (m_state.countShares)
        m_state.shareTally.Add(m_title);
    if (!NumberEquals(m_produced, line.RequestedCount()))
        m_state.resultText += "\r\n";
    m_report.TitleAccepted({m_title, line.mainWord, mainWordPosition});
}
