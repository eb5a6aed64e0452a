// The working state's file in the user's application-data folder: read at
// start-up, written (atomically) whenever the state changed.
#pragma once

#include "app/state/WorkingState.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

// What start-up found.
struct WorkingStateLoad {
    // Nothing when there was no file or it could not be read back.
    std::optional<WorkingState> state;
    // Why a file that was there could not be read back.
    std::optional<WorkingStateFault> fault;
    // Where that file was moved, so that a later save does not overwrite it;
    // empty when it could not be moved.
    std::filesystem::path keptAs;
};

// Reads the file. One that cannot be read back is moved aside under a name
// with the time, beside it ("工作状态 2026-12-13 081530.dat"), so that the program
// can start empty without losing it.
WorkingStateLoad LoadWorkingState(const std::filesystem::path& file,
                                  std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// Writes the state: the folder is made when missing, the bytes go to a
// temporary file that is flushed to the disk and then renamed over the old
// file, so that the file is always either the old state or the new one.
bool SaveWorkingState(const std::filesystem::path& file, const WorkingState& state);

// The dated name a faulty file is moved to (before any " (2)" that tells two
// apart within a second).
std::filesystem::path SetAsideName(const std::filesystem::path& file, std::chrono::system_clock::time_point when);
