// The texts a generation run shows: its messages, the start button's two
// captions and the result header. They are written here in UTF-8 and handed
// out as the program's GBK text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The picture and the system sound of a message's box, by the toolkit's icon
// types: the notices show the error picture with a sound of their own.
enum class RunMessageIcon { FailureNotice = 1, MissingInputNotice = 2, Error = 16 };

struct RunMessage {
    std::string text;  // GBK
    std::string title; // GBK
    RunMessageIcon icon;
};

// The main-word box is empty or holds no "--" anywhere.
const RunMessage& MainWordMissingMessage();
// Fewer than 15 root words in the list.
const RunMessage& TooFewRootWordsMessage();
// A line has "--" but nothing on one side of it.
const RunMessage& MainWordFormatMessage();
// A length box or the main-word box is empty, or the list is, when a line starts.
const RunMessage& MissingParametersMessage();
// Fewer than 15 entries in an attempt's word sequence.
const RunMessage& TooFewWordsMessage();
// The general text of a line that could not make its titles.
const RunMessage& CompositionFailedMessage();
// Why the attempts of a line failed, the rule most of them broke.
enum class AttemptFailure {
    Length,    // the title jumped over the length range, or stayed short of it
    Position,  // the main word's drawn position lay beyond the title's words
    Duplicate, // the title was made before in this run
    Banned,    // the title held a banned word
};
// A line that ended with fewer titles than asked: what was made of what was
// asked for and the likely cause, in the box of CompositionFailedMessage.
// requested: the count as the line gives it.
RunMessage LineEndedShortMessage(std::string_view mainWord, std::int32_t made, std::string_view requested,
                                 AttemptFailure cause);

// The start button's caption while idle ("开始组合") and while running ("停止组合").
const std::string& StartCaptionText();
const std::string& StopCaptionText();

// How a run came to its end.
enum class RunEnding { Finished, Stopped };
// The header above the results after a run: "生成结果【本次共生成" N "个标题】";
// "，跳过" M "个含违规词的标题" before the closing bracket when M titles held a
// banned word, and "，已停止" last when the seller stopped the run.
std::string ResultHeaderText(std::size_t titleCount, RunEnding ending = RunEnding::Finished,
                             std::size_t skippedBanned = 0);
// The header while a run is going on: "生成结果".
const std::string& ResultHeaderIdleText();
