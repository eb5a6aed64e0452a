/*
 * Keeps the undo and redo stacks of snapshots plus the latest one, and each new capture reuses the
 * blocks of the state seen last. Change, Undo, Redo and Observe each replace m_latest and move
 * m_revision on. Only a Change whose rows differ pushes an undo step and clears the redo steps.
 * After that push, DropOldSteps trims the oldest undo steps, first by count and then by bytes,
 * with Holdings counting each shared block once.
 */
#include "words/RootWordHistory.h"

#include <unordered_map>
#include <utility>

namespace {

// The states' memory with every block counted once: how many of the states
// hold each block.
class Holdings {
public:
    // A block's bytes join the total only when its holder count rises from 0, so a block held by
    // three states counts once.
    void Add(const RootWordSnapshot& state) {
        m_bytes += state.OwnBytes();
        for (const RootWordSnapshot::BlockPointer& block : state.Blocks()) {
            if (m_holders[block.get()]++ == 0)
                m_bytes += block->Bytes();
        }
    }
    // Must follow an Add of the same state; a block's bytes leave the total only when its last
    // holder goes.
    void Remove(const RootWordSnapshot& state) {
        m_bytes -= state.OwnBytes();
        for (const RootWordSnapshot::BlockPointer& block : state.Blocks()) {
            if (--m_holders[block.get()] == 0)
                m_bytes -= block->Bytes();
        }
    }
    std::size_t Bytes() const { return m_bytes; }

private:
    std::unordered_map<const RootWordBlock*, int> m_holders;
    std::size_t m_bytes = 0;
};

// At least what Holdings counts (shared blocks again for every holder), in
// one pass without a hash table.
std::size_t BytesUpperBound(const std::vector<const RootWordSnapshot*>& states) {
    std::size_t bytes = 0;
    for (const RootWordSnapshot* state : states) {
        bytes += state->OwnBytes();
        for (const RootWordSnapshot::BlockPointer& block : state->Blocks())
            bytes += block->Bytes();
    }
    return bytes;
}

} // namespace

void RootWordHistory::Change(RowTable& list, const std::function<void()>& command) {
    // A nested call only runs its command, so the outer pair of captures records everything as one
    // step.
    if (m_changing) {
        command();
        return;
    }
    // Captured against m_latest, so blocks unchanged since the last capture are shared, not
    // copied.
    RootWordSnapshot before = RootWordSnapshot::Capture(list, &m_latest);
    m_changing = true;
    command();
    m_changing = false;
    // Captured against before, so rows the command left alone share its blocks and SameRows can
    // compare them by pointer.
    RootWordSnapshot after = RootWordSnapshot::Capture(list, &before);
    const bool changed = !after.SameRows(before);
    m_latest = std::move(after);
    // Latest and the revision move on even without a step, since the current row or the selection
    // may have changed.
    ++m_revision;
    if (!changed)
        return;
    m_undo.push_back(std::move(before));
    m_redo.clear();
    DropOldSteps();
}

bool RootWordHistory::Undo(RowTable& list) {
    if (m_undo.empty())
        return false;
    Step(list, m_undo, m_redo);
    return true;
}

bool RootWordHistory::Redo(RowTable& list) {
    if (m_redo.empty())
        return false;
    Step(list, m_redo, m_undo);
    return true;
}

void RootWordHistory::Step(RowTable& list, std::vector<RootWordSnapshot>& from,
                           std::vector<RootWordSnapshot>& to) {
    // The list is read again rather than m_latest being reused, so anything written since the last
    // capture goes with the step.
    to.push_back(RootWordSnapshot::Capture(list, &m_latest));
    m_latest = std::move(from.back());
    from.pop_back();
    ++m_revision;
    m_latest.RestoreTo(list);
}

void RootWordHistory::Observe(const RowTable& list) {
    m_latest = RootWordSnapshot::Capture(list, &m_latest);
    ++m_revision;
}

std::vector<const RootWordSnapshot*> RootWordHistory::States(std::size_t firstStep) const {
    std::vector<const RootWordSnapshot*> states;
    for (std::size_t i = firstStep; i < m_undo.size(); ++i)
        states.push_back(&m_undo[i]);
    for (const RootWordSnapshot& state : m_redo)
        states.push_back(&state);
    states.push_back(&m_latest);
    return states;
}

std::size_t RootWordHistory::HeldBytes() const {
    Holdings holdings;
    for (const RootWordSnapshot* state : States())
        holdings.Add(*state);
    return holdings.Bytes();
}

void RootWordHistory::DropOldSteps() {
    // Example: with steps 100 and 103 undo steps, drop starts at 3 before any byte check.
    std::size_t drop = m_undo.size() > m_limits.steps ? m_undo.size() - m_limits.steps : 0;
    const std::vector<const RootWordSnapshot*> states = States(drop);
    // When even the upper bound fits, the hash table is skipped; the condition on more than one
    // step left keeps the newest undo step.
    if (m_undo.size() - drop > 1 && BytesUpperBound(states) > m_limits.bytes) {
        Holdings holdings;
        for (const RootWordSnapshot* state : states)
            holdings.Add(*state);
        // Each dropped step leaves the counts, and the loop stops once the rest fits or only the
        // newest step remains.
        for (; holdings.Bytes() > m_limits.bytes && m_undo.size() - drop > 1; ++drop)
            holdings.Remove(m_undo[drop]);
    }
    m_undo.erase(m_undo.begin(), m_undo.begin() + static_cast<std::ptrdiff_t>(drop));
}
