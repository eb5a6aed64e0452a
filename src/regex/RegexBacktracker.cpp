/*
 * Finds regular-expression matches by backtracking through the instructions of a RegexProgram over
 * one UTF-16 subject. SetSubject must come first; Search then tries each start position with fresh
 * slots, registers and stack, and Run interprets instructions from there. Run pushes a frame for
 * every untaken alternative and for every slot or register it overwrites, so a failure pops frames
 * until it finds an alternative to resume. Lookaheads run a nested Run on the same stack. All
 * searches on one subject draw on one step budget, and each start position also has a smaller
 * per-start limit.
 */
#include "regex/RegexBacktracker.h"

#include <algorithm>

RegexBacktracker::RegexBacktracker(const RegexProgram& program) : m_program(program) {}

// The step count and the exhausted flag reset only here, so every Search on this subject shares
// the total budget.
void RegexBacktracker::SetSubject(std::u16string_view subject, RegexStepBudget budget) {
    m_subject = subject;
    m_budget = budget;
    m_steps = 0;
    m_exhausted = false;
}

bool RegexBacktracker::Search(std::size_t from, std::vector<int>& slots) {
    const std::size_t n = m_subject.size();
    // Skipping start positions is only sound when the pattern cannot match empty text; otherwise
    // every position, the end included, is tried.
    const bool filter = !m_program.canMatchEmpty;
    for (std::size_t start = from; start <= n && m_steps < m_budget.total; ++start) {
        if (filter) {
            while (start < n && !m_program.firstUnits.Contains(m_subject[start]))
                ++start;
            // No unit from here on can begin a match, and a pattern that needs at least one unit
            // cannot match at the end.
            if (start == n)
                return false;
        }
        m_slots.assign(static_cast<std::size_t>(m_program.slotCount), -1);
        m_registers.assign(static_cast<std::size_t>(m_program.registerCount), -1);
        m_stack.clear();
        // The per-start limit never exceeds the total: with total 1000, 900 steps used and
        // perStart 500, the limit is 1000.
        m_stepLimit = std::min(m_budget.total, m_steps + m_budget.perStart);
        m_outOfSteps = false;
        if (Run(m_program.start, start)) {
            // The caller's slots change only on a match.
            slots = m_slots;
            return true;
        }
        // Stays true for the rest of the subject, which separates a search cut short by the budget
        // from a search that simply found nothing.
        m_exhausted = m_exhausted || m_outOfSteps;
    }
    return false;
}

// Runs from pc at p until a Match (true, with the frames of the path left on
// the stack for the caller to drop) or until every alternative pushed since
// the call has failed (false, everything undone).
bool RegexBacktracker::Run(int pc, std::size_t p) {
    const std::size_t base = m_stack.size();
    const std::size_t n = m_subject.size();
    for (;;) {
        if (++m_steps > m_stepLimit) {
            // The overrunning step is not kept, so m_steps never passes the limit.
            m_steps = m_stepLimit;
            m_outOfSteps = true;
            m_stack.resize(base);
            return false;
        }
        const RegexInst& inst = m_program.insts[static_cast<std::size_t>(pc)];
        bool ok = true;
        int next = pc + 1;
        switch (inst.op) {
        case RegexOp::Unit:
        case RegexOp::Class:
            // p is checked before indexing; p still advances on a failure, but backtracking resets
            // it from the Retry frame.
            ok = p < n && RegexUnitMatches(m_program, inst, m_subject[p]);
            ++p;
            next = inst.next;
            break;
        case RegexOp::Fail:
            ok = false;
            break;
        case RegexOp::Split:
            // Tries x first and records y at the current position as the alternative.
            m_stack.push_back({Frame::Kind::Retry, inst.y, static_cast<int>(p)});
            next = inst.x;
            break;
        case RegexOp::Jump:
            next = inst.x;
            break;
        case RegexOp::Save: {
            int& slot = m_slots[static_cast<std::size_t>(inst.x)];
            m_stack.push_back({Frame::Kind::RestoreSlot, inst.x, slot});
            slot = static_cast<int>(p);
            break;
        }
        case RegexOp::Assert:
            ok = RegexAssertionHolds(inst.assertion, m_program.multiLine, m_subject, p);
            break;
        case RegexOp::Look:
            ok = RunLookahead(inst.x, p);
            // A lookahead that ran out of steps ends the whole run instead of counting as a failed
            // branch.
            if (m_outOfSteps) {
                m_stack.resize(base);
                return false;
            }
            break;
        case RegexOp::LoopStart: {
            int& reg = m_registers[static_cast<std::size_t>(inst.x)];
            m_stack.push_back({Frame::Kind::RestoreRegister, inst.x, reg});
            reg = static_cast<int>(p);
            break;
        }
        case RegexOp::LoopCheck:
            // Fails when p equals the position recorded by the matching LoopStart, so an iteration
            // that consumed nothing does not repeat.
            ok = m_registers[static_cast<std::size_t>(inst.x)] != static_cast<int>(p);
            break;
        case RegexOp::BackRef:
            ok = MatchBackReference(inst.x, p);
            next = inst.next;
            break;
        case RegexOp::Match:
            return true;
        }
        pc = next;
        if (ok)
            continue;
        // Undo back to the newest alternative and resume there.
        for (;;) {
            if (m_stack.size() == base)
                return false;
            Frame frame = m_stack.back();
            m_stack.pop_back();
            if (frame.kind == Frame::Kind::RestoreSlot) {
                m_slots[static_cast<std::size_t>(frame.index)] = frame.value;
            } else if (frame.kind == Frame::Kind::RestoreRegister) {
                m_registers[static_cast<std::size_t>(frame.index)] = frame.value;
            } else {
                pc = frame.index;
                p = static_cast<std::size_t>(frame.value);
                break;
            }
        }
    }
}

// A lookahead is tried once: its first match decides, and the match's groups
// stay set for the rest of the path (a negative lookahead keeps none).
bool RegexBacktracker::RunLookahead(int index, std::size_t p) {
    const RegexLookahead& lookahead = m_program.lookaheads[static_cast<std::size_t>(index)];
    const std::vector<int> before = m_slots;
    const std::size_t base = m_stack.size();
    // A negative lookahead succeeds when its body fails, unless it failed for lack of steps.
    if (!Run(lookahead.entry, p))
        return lookahead.negated && !m_outOfSteps;
    // The inner path's frames are dropped, so backtracking never re-enters the lookahead.
    m_stack.resize(base);
    if (lookahead.negated) {
        m_slots = before;
        return false;
    }
    // Restore frames for each changed slot let backtracking past the lookahead undo its groups.
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (m_slots[i] != before[i])
            m_stack.push_back({Frame::Kind::RestoreSlot, static_cast<int>(i), before[i]});
    }
    return true;
}

// A group that took no part, or whose bounds are not yet both set on this path,
// matches the empty text.
bool RegexBacktracker::MatchBackReference(int group, std::size_t& p) const {
    // Group g uses slots 2g and 2g+1 for its start and end.
    int start = m_slots[static_cast<std::size_t>(2 * group)];
    int end = m_slots[static_cast<std::size_t>(2 * group + 1)];
    if (start < 0 || end < start)
        return true;
    std::size_t length = static_cast<std::size_t>(end - start);
    // For example, if group 1 holds slots 0 and 2 in "abab" and p is 2, the length is 2, units 2
    // and 3 are compared, and p ends at 4.
    if (length > m_subject.size() - p)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        char16_t a = m_subject[static_cast<std::size_t>(start) + i];
        char16_t b = m_subject[p + i];
        if (a != b && !(m_program.ignoreCase && FoldUnit(a) == FoldUnit(b)))
            return false;
    }
    p += length;
    return true;
}
