// Undo and redo of the commands that change the root-word list.
//
// Every such command runs through Change(): the list is captured before and
// after it, and when its rows differ after it, the state before becomes an
// undo step. Undo writes the list back as it was before the command (its
// cells, the shares among them, the current row and the selection) and keeps
// the state it replaced as a redo step; a new change forgets the redo steps.
//
//   call                 undo steps            redo steps            latest
//   Change, rows differ  + the state before    all dropped           the state after
//   Change, rows equal   -                     -                     the state after
//   Undo                 - the newest, written + the state replaced  the state written
//   Redo                 + the state replaced  - the newest, written the state written
//
// "latest" is the state the history saw last: the next capture shares every
// block of it that the list still holds, so a step costs the rows its command
// changed, not the whole list (RootWordSnapshot). Shares written by a run
// between two commands are simply part of the next state before.
//
// Bounds: at most `steps` undo steps, and all the states held together at most
// `bytes` (a block shared by several states counts once). The oldest step goes
// first; the newest always stays.
#pragma once

#include "words/RootWordSnapshot.h"
#include "words/RowTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct RootWordHistoryLimits {
    std::size_t steps = 100;
    std::size_t bytes = std::size_t(256) << 20;
};

class RootWordHistory {
public:
    explicit RootWordHistory(RootWordHistoryLimits limits = {}) : m_limits(limits) {}

    // Runs the command, which changes the list; a Change started inside it is
    // part of this one.
    void Change(RowTable& list, const std::function<void()>& command);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    std::size_t UndoSteps() const { return m_undo.size(); }
    std::size_t RedoSteps() const { return m_redo.size(); }

    // False, with the list untouched, when there is no step.
    bool Undo(RowTable& list);
    bool Redo(RowTable& list);

    // The list changed outside a command (a run wrote its shares, or the list
    // was filled at start-up): it is read again as the latest state, sharing
    // every block it still holds. No step is made.
    void Observe(const RowTable& list);
    // The list as the history saw it last: after the last command, undo, redo
    // or Observe. Its blocks never change, so another thread may read a copy.
    const RootWordSnapshot& Latest() const { return m_latest; }
    // Moves on whenever Latest() may have changed.
    std::uint64_t Revision() const { return m_revision; }

    // The memory the states hold, each block once.
    std::size_t HeldBytes() const;

private:
    // Writes `from`'s newest state into the list; the state it replaces goes
    // onto `to`.
    void Step(RowTable& list, std::vector<RootWordSnapshot>& from, std::vector<RootWordSnapshot>& to);
    void DropOldSteps();
    // Every state held: the undo steps from `firstStep` on, the redo steps, latest.
    std::vector<const RootWordSnapshot*> States(std::size_t firstStep = 0) const;

    RootWordHistoryLimits m_limits;
    // The oldest step first; vectors, so that Step can work on either.
    std::vector<RootWordSnapshot> m_undo;
    std::vector<RootWordSnapshot> m_redo;
    RootWordSnapshot m_latest;
    std::uint64_t m_revision = 0;
    bool m_changing = false;
};
