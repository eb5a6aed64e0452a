/*
 * Drives one run. It resets the shared state, sums the box's requested counts for the progress
 * bar, then hands each line of the box to a single TitleEngine. It ends early at the first line
 * that reports missing parameters or a stop. The state carries over from line to line and can be
 * read through State after Run returns.
 */
#include "generate/GenerationRun.h"

#include "generate/MainWordSpec.h"
#include "generate/TitleEngine.h"
#include "util/TextSplit.h"

GenerationRun::GenerationRun(TitleEngineInput& input, TitleEngineReport& report, RandomGenerator& random,
                             const BannedTitleFilter* banned)
    : m_input(input), m_report(report), m_random(random), m_banned(banned) {}

GenerationRun::End GenerationRun::Run() {
    m_state.Reset();
    // Set after Reset, so the flag asked for through CountShares holds for this run.
    m_state.countShares = m_countShares;
    // One reading of the box serves the sum and the lines, so the progress
    // bar's maximum belongs to the lines that are run.
    const std::string box = m_input.MainWordBoxText();
    const std::optional<std::int32_t> requested = SumRequested(box);
    // A format error returns before RunStarted, so no progress is begun for a run that makes no
    // title.
    if (!requested) {
        m_report.ShowMessage(MainWordFormatMessage());
        return End::FormatError;
    }
    m_report.RunStarted(*requested);

    TitleEngine engine(m_input, m_report, m_state, m_random, m_banned);
    // The lines come from the same box text that was summed, so a later edit of the box cannot
    // make the sum and the lines disagree.
    for (const std::string& line : SplitLines(box)) {
        switch (engine.ComposeLine(SplitMainWordLine(line))) {
        case TitleEngine::LineEnd::NextLine:
            break;
        case TitleEngine::LineEnd::MissingParameters:
            return End::MissingParameters;
        case TitleEngine::LineEnd::Stopped:
            return End::Stopped;
        }
    }
    return End::Completed;
}
