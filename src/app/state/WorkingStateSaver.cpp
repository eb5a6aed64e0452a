/*
 * Hands states to one worker thread through a single slot, m_waiting, guarded by m_lock. Save
 * overwrites the slot and wakes the thread, and Run takes the state and writes it with the lock
 * released. Flush waits on m_idle until the slot is empty and no write runs, and the destructor
 * sets m_ending so the thread writes what waits and then returns.
 */
#include "app/state/WorkingStateSaver.h"

WorkingStateSaver::WorkingStateSaver(Writer writer)
    : m_writer(std::move(writer)), m_thread([this] { Run(); }) {}

WorkingStateSaver::~WorkingStateSaver() {
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_ending = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void WorkingStateSaver::Save(std::shared_ptr<const WorkingState> state) {
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_waiting = std::move(state);
    }
    m_wake.notify_one();
}

bool WorkingStateSaver::Flush() {
    std::unique_lock<std::mutex> lock(m_lock);
    m_idle.wait(lock, [this] { return !m_waiting && !m_writing; });
    return !m_lastFailed;
}

bool WorkingStateSaver::LastWriteFailed() const {
    const std::lock_guard<std::mutex> lock(m_lock);
    return m_lastFailed;
}

void WorkingStateSaver::Run() {
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_wake.wait(lock, [this] { return m_waiting || m_ending; });
        if (!m_waiting)
            return; // ending, nothing left to write
        const std::shared_ptr<const WorkingState> state = std::move(m_waiting);
        m_waiting = nullptr;
        m_writing = true;
        // Unlocked so that Save can replace the slot during a slow write.
        lock.unlock();
        const bool written = m_writer(*state);
        lock.lock();
        m_writing = false;
        m_lastFailed = !written;
        if (!m_waiting)
            m_idle.notify_all();
    }
}
