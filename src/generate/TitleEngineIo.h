// What the title engine reads and where it reports. The application's worker
// thread and titlegen drive the same engine through these.
#pragma once

#include "generate/RunTexts.h"
#include "words/RootWordList.h"

#include <string>
#include <string_view>
#include <vector>

// Every call answers with the value at that moment, so an edit made during a
// run takes effect at once.
class TitleEngineInput {
public:
    virtual ~TitleEngineInput() = default;
    virtual std::string MainWordBoxText() = 0;
    virtual std::string MinimumLengthText() = 0;
    virtual std::string MaximumLengthText() = 0;
    virtual std::string PositionMinimumText() = 0;
    virtual std::string PositionMaximumText() = 0;
    // The rows in list order; the engine reads the word and weight cells.
    virtual std::vector<RootWord> RootWords() = 0;
};

// A title as the engine accepts it, valid during the call that reports it.
struct AcceptedTitle {
    std::string_view text;
    std::string_view mainWord;
    // The number (1-based) of the word that is the main word; 0 when the main
    // word was left out of the word order and the title holds it across the
    // join of two root words.
    std::size_t mainWordPosition = 0;
};

// Where a run stands. The window shows it on the start button: 开始组合 while
// idle, 停止组合 while composing.
enum class TitleRunPhase { Idle, Composing };

class TitleEngineReport {
public:
    virtual ~TitleEngineReport() = default;
    // A run has summed its requested counts: the progress bar's maximum.
    virtual void RunStarted(std::int32_t requestedTotal) = 0;
    // One more title was accepted: the progress bar moves by one.
    virtual void TitleAccepted(const AcceptedTitle& title) = 0;
    // A main-word line is set up and its titles are being composed (reported
    // at the start of each line).
    virtual void PhaseChanged(TitleRunPhase phase) = 0;
    // Shows a failure and returns when the user has closed it.
    virtual void ShowMessage(const RunMessage& message) = 0;
    // Checked between attempts; a run ends promptly once it answers true.
    virtual bool StopRequested() = 0;
};
