// The seller's working state: everything on the main window that took work to
// make, kept between two runs of the program (WorkingStateFile writes it).
//
// The file is GBK bytes, readable in a text editor:
//
//   TitleComposer working state 1                 the format's version
//   <name> <byte count>                           a section: its name, then
//   <that many bytes>                             its bytes and a line end
//   ...
//   end <16 hex digits>                           FNV-1a 64 of every byte before "end"
//
// Sections come in any order; a reader skips a name it does not know, so a
// later program may add sections without a new version. A new version means
// an older program cannot read the file. The sections:
//   main-words        the main-word box's text
//   length-min, length-max, position-min, position-max   the four setting boxes
//   top-most          "1" when the window stays on top, else "0"
//   filter-banned-titles  "0" when titles that hold a banned word are taken,
//                     else "1" (also when the section is missing)
//   window            "<left> <top>", the window's place on the screen
//   window-size       "<width> <height> <maximised>": the size of the restored
//                     window, and "1" when it is maximised, else "0"
//   result-header     the result header's text
//   results           the result box's text
//   root-words        one line per row: ID, word, weight and share separated by
//                     tabs; a tab, line feed, carriage return or backslash
//                     inside a cell is written \t, \n, \r or \\ .
//   root-word-selection   "<current row> <selected rows in order>...", numbers
//                     separated by spaces (0: no current row)
#pragma once

#include "words/RootWordSnapshot.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The four setting boxes, in the order of WorkingState::settings.
enum class WorkingSetting { LengthMin, LengthMax, PositionMin, PositionMax, Count };

struct WindowPlace {
    int left = 0;
    int top = 0;
    bool operator==(const WindowPlace&) const = default;
};

// The restored window's size; a maximised window goes back to it.
struct WindowSize {
    int width = 0;
    int height = 0;
    bool maximised = false;
    bool operator==(const WindowSize&) const = default;
};

struct WorkingState {
    RootWordSnapshot rootWords;
    std::string mainWords;
    std::array<std::string, std::size_t(WorkingSetting::Count)> settings;
    bool topMost = false;
    bool filterBannedTitles = true;
    std::optional<WindowPlace> window;
    std::optional<WindowSize> windowSize;
    std::string resultHeader;
    std::string results;

    std::string& Setting(WorkingSetting which) { return settings[std::size_t(which)]; }
    const std::string& Setting(WorkingSetting which) const { return settings[std::size_t(which)]; }
};

inline constexpr int kWorkingStateVersion = 1;

std::string EncodeWorkingState(const WorkingState& state);

// Why a file could not be read back.
enum class WorkingStateFault {
    Truncated,    // it ends before its end line
    Corrupt,      // the check sum or the structure is wrong
    NewerVersion, // written by a later program
    Unreadable,   // the file is there but cannot be opened or read
};

std::variant<WorkingState, WorkingStateFault> DecodeWorkingState(std::string_view bytes);
