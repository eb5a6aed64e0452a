// Runs a RegexProgram by trying alternatives one after another, for the
// patterns the Pike VM cannot run: back-references, and groups inside (?=...)
// whose text the rest of the match uses. Such patterns can take exponential
// time, so the search from each start position counts its steps against an
// allowance of its own: a start that runs out is given up as no match there,
// and the scan goes on from the next start, so one start that explodes does
// not hide the matches after it. All searches until the next SetSubject share
// a total, which bounds the time of the whole scan.
#pragma once

#include "regex/RegexProgram.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct RegexStepBudget {
    std::uint64_t perStart = 0; // steps the search from one start position may take
    std::uint64_t total = 0;    // steps all searches until the next SetSubject may take
};

class RegexBacktracker {
public:
    // The program must outlive the backtracker.
    explicit RegexBacktracker(const RegexProgram& program);

    // The subject must outlive the searches.
    void SetSubject(std::u16string_view subject, RegexStepBudget budget);

    // As RegexPikeVm::Search, skipping the starts that ran out of steps; false
    // also when the total ran out.
    bool Search(std::size_t from, std::vector<int>& slots);
    // Some start was given up, or the total ran out, since SetSubject: the
    // searches may have missed matches that an unbounded search would find.
    bool Exhausted() const { return m_exhausted; }

private:
    // What to undo or retry when a path fails, newest last.
    struct Frame {
        enum class Kind : unsigned char { Retry, RestoreSlot, RestoreRegister } kind;
        int index; // Retry: pc; otherwise the slot or register
        int value; // Retry: position; otherwise the old value
    };

    bool Run(int pc, std::size_t p);
    bool RunLookahead(int index, std::size_t p);
    bool MatchBackReference(int group, std::size_t& p) const;

    const RegexProgram& m_program;
    std::u16string_view m_subject;
    std::vector<Frame> m_stack;
    std::vector<int> m_slots;
    std::vector<int> m_registers;
    RegexStepBudget m_budget;
    std::uint64_t m_steps = 0;     // taken since SetSubject
    std::uint64_t m_stepLimit = 0; // where the current start runs out
    bool m_outOfSteps = false;     // the current start ran out
    bool m_exhausted = false;
};
