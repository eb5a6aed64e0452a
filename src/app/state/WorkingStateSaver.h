// Writes the working state on a thread of its own, so that the window never
// waits for the encoding or the disk. The window thread hands over an
// immutable state (the root words share their blocks with the undo history,
// so the hand-over copies no row); a state handed over while an earlier one
// is still being written replaces any that waits, since only the newest
// matters.
#pragma once

#include "app/state/WorkingState.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class WorkingStateSaver {
public:
    // Writes a state to where it belongs; true when it was written.
    using Writer = std::function<bool(const WorkingState&)>;

    explicit WorkingStateSaver(Writer writer);
    // Writes what waits, then ends the thread.
    ~WorkingStateSaver();
    WorkingStateSaver(const WorkingStateSaver&) = delete;
    WorkingStateSaver& operator=(const WorkingStateSaver&) = delete;

    // Returns at once.
    void Save(std::shared_ptr<const WorkingState> state);
    // Waits until every state handed over is written (or given up on); true
    // when the last write succeeded.
    bool Flush();
    // Whether the last write failed; a later success clears it.
    bool LastWriteFailed() const;

private:
    void Run();

    Writer m_writer;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::shared_ptr<const WorkingState> m_waiting;
    bool m_writing = false;
    bool m_lastFailed = false;
    bool m_ending = false;
    std::thread m_thread; // last: starts when everything it uses is made
};
