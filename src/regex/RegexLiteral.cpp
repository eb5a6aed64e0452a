/*
 * Finds a UTF-16 literal in a UTF-16 subject from a given offset. FindLiteral checks the bounds
 * and the empty literal first. It then uses the library's exact search unless case is to be
 * ignored and the literal holds a unit with case variants; only in that case does FindFolded
 * compare simple foldings unit by unit.
 */
#include "regex/RegexLiteral.h"

#include "regex/CaseFold.h"

#include <algorithm>
#include <string>

namespace {

bool HasCasedUnit(std::u16string_view literal) {
    return std::any_of(literal.begin(), literal.end(), [](char16_t c) { return HasCaseVariants(c); });
}

std::size_t FindFolded(std::u16string_view subject, std::u16string_view literal, std::size_t from) {
    std::u16string folded(literal);
    for (char16_t& c : folded)
        c = FoldUnit(c);
    // FindLiteral has already made sure that literal.size() <= subject.size() - from, so this
    // subtraction cannot wrap and i + k stays inside the subject.
    const std::size_t last = subject.size() - literal.size();
    for (std::size_t i = from; i <= last; ++i) {
        if (FoldUnit(subject[i]) != folded[0])
            continue;
        std::size_t k = 1;
        while (k < folded.size() && FoldUnit(subject[i + k]) == folded[k])
            ++k;
        if (k == folded.size())
            return i;
    }
    return std::u16string_view::npos;
}

} // namespace

std::size_t FindLiteral(std::u16string_view subject, std::u16string_view literal, bool ignoreCase,
                        std::size_t from) {
    if (from > subject.size() || literal.size() > subject.size() - from)
        return std::u16string_view::npos;
    if (literal.empty())
        return from;
    // Chinese text has no case, so most words take the exact search.
    if (!ignoreCase || !HasCasedUnit(literal))
        return subject.find(literal, from);
    return FindFolded(subject, literal, from);
}
