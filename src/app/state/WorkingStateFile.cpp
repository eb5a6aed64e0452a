/*
 * Reads the working state file at start-up and writes it back on save. A file that exists but
 * cannot be read or decoded is renamed beside itself under a dated name, trying " (2)" up to "
 * (99)" when that name is taken, and the fault and new path are reported in WorkingStateLoad.
 */
#include "app/state/WorkingStateFile.h"

#include "util/AtomicFile.h"
#include "util/FileBytes.h"

#include <ctime>
#include <string>
#include <system_error>

std::filesystem::path SetAsideName(const std::filesystem::path& file, std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    char stamp[32];
    // The stamp starts with a space, so "state.dat" becomes "state 2024-01-02 030405.dat" in local
    // time.
    std::strftime(stamp, sizeof stamp, " %Y-%m-%d %H%M%S", &local);
    std::filesystem::path name = file.stem();
    name += stamp;
    name += file.extension();
    return file.parent_path() / name;
}

WorkingStateLoad LoadWorkingState(const std::filesystem::path& file, std::chrono::system_clock::time_point now) {
    WorkingStateLoad load;
    std::error_code error;
    // A failing existence check is treated like no file: an empty load with no fault.
    if (!std::filesystem::exists(file, error))
        return load;
    std::string bytes;
    if (ReadFileBytes(file, bytes)) {
        auto decoded = DecodeWorkingState(bytes);
        if (auto* state = std::get_if<WorkingState>(&decoded)) {
            load.state = std::move(*state);
            return load;
        }
        load.fault = std::get<WorkingStateFault>(decoded);
    } else {
        load.fault = WorkingStateFault::Unreadable;
    }
    const std::filesystem::path aside = SetAsideName(file, now);
    // The first free name is used; when the rename fails, or all 99 names exist, the file stays
    // where it was and keptAs stays empty.
    for (int copy = 1; copy < 100; ++copy) {
        std::filesystem::path target = aside;
        if (copy > 1) {
            target = aside.parent_path() / aside.stem();
            target += " (" + std::to_string(copy) + ")";
            target += aside.extension();
        }
        if (std::filesystem::exists(target, error))
            continue;
        std::filesystem::rename(file, target, error);
        if (!error)
            load.keptAs = target;
        break;
    }
    return load;
}

bool SaveWorkingState(const std::filesystem::path& file, const WorkingState& state) {
    std::error_code error;
    // The folder's error is not checked; if the folder is still missing, WriteFileAtomically
    // decides the result.
    std::filesystem::create_directories(file.parent_path(), error);
    return WriteFileAtomically(file, EncodeWorkingState(state));
}
