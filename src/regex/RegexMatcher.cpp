/*
 * Matches one GBK pattern against one GBK subject and keeps every match for later queries. Match
 * resets the state, optionally replaces the quote placeholder and decodes the subject to UTF-16. A
 * pattern with no metacharacter is then found with FindLiteral; any other is parsed, compiled and
 * run by the backtracker, the bit-state engine or the Pike VM, chosen from the compiled program.
 * Both paths store m_slotCount positions per match in m_slots, which MatchText, GroupText and
 * ReplaceWith read back through SlotSpan.
 */
#include "regex/RegexMatcher.h"

#include "util/CodePage.h"
#include "util/Gbk.h"
#include "util/TextSearch.h"
#include "util/GbkTranscoder.h"
#include "regex/RegexBacktracker.h"
#include "regex/RegexBitState.h"
#include "regex/RegexLiteral.h"
#include "regex/RegexParser.h"
#include "regex/RegexPikeVm.h"
#include "regex/RegexProgram.h"

#include <cstdint>

namespace {

const std::string_view kQuotePlaceholder = "#\xD2\xFD\xBA\xC5"; // #引号

// Steps a backtracking search may take. From one start: enough for a pattern
// that reads the rest of the subject a few dozen times over. For the whole
// scan: enough for such a pattern to fail from every start of a few thousand
// units of one line (a back-reference after a long greedy run, such as
// "(\w+)z\1"), and few enough that a runaway pattern ends within a fraction
// of a second on the longest subject the program hands it.
RegexStepBudget StepBudget(std::size_t subjectUnits) {
    const auto units = static_cast<std::uint64_t>(subjectUnits);
    // For a subject of 10,000 units the two limits are 1,640,000 and 16,640,000 steps.
    return {1'000'000 + 64 * units, 16'000'000 + 64 * units};
}

std::string ReplacePlaceholder(std::string_view pattern) {
    std::string out;
    std::ptrdiff_t from = 1;
    // FindText is used here with 1-based positions, and a result of 0 or less ends the loop; from
    // - 1 is the byte offset copied so far. For "x", the placeholder, then "y": found is 2, so "x"
    // and a double quote are appended, and from becomes 7 because the placeholder is five bytes.
    // The tail "y" is added after the loop.
    for (std::ptrdiff_t found; (found = FindText(pattern, kQuotePlaceholder, from)) > 0;) {
        out.append(
            pattern.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(found - from)));
        out.push_back('"');
        from = found + static_cast<std::ptrdiff_t>(kQuotePlaceholder.size());
    }
    if (static_cast<std::size_t>(from - 1) <= pattern.size())
        out.append(pattern.substr(static_cast<std::size_t>(from - 1)));
    return out;
}

// Where the next search starts: at the end of the previous match, or one unit
// further when that match was empty, so that the scan always advances.
std::size_t NextSearchStart(int start, int end) {
    // For a match at 2..5 the next search starts at 5; for an empty match at 5..5 it starts at 6.
    return static_cast<std::size_t>(end) + (end == start ? 1 : 0);
}

// Appends the engine's slots for each match in order, so all holds the same number of ints per
// match, with slots[0] and slots[1] giving the whole match. The bound from <= subjectUnits lets an
// empty match at the very end be found, and it ends the scan once the step past such a match
// exceeds the subject.
template <typename Engine>
void CollectMatches(Engine& engine, std::size_t subjectUnits, bool global, std::deque<int>& all, int& count) {
    std::vector<int> slots;
    for (std::size_t from = 0; from <= subjectUnits && engine.Search(from, slots);) {
        for (int slot : slots)
            all.push_back(slot);
        ++count;
        if (!global)
            break;
        from = NextSearchStart(slots[0], slots[1]);
    }
}

} // namespace

bool IsLiteralPattern(std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); i += GbkCharLength(pattern, i)) {
        switch (pattern[i]) {
        case '\\':
        case '^':
        case '$':
        case '.':
        case '|':
        case '?':
        case '*':
        case '+':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
            return false;
        default:
            break;
        }
    }
    return true;
}

bool RegexMatcher::Match(std::string_view pattern, std::string_view subject, const RegexOptions& options) {
    // Every field is reset before anything can fail. A pattern that does not parse therefore
    // leaves MatchCount at 0 and ReplaceWith empty, while PatternText still returns the new
    // pattern.
    m_valid = false;
    m_matchCount = 0;
    // Two slots, start and end, are what the literal path stores per match; the other path
    // overwrites this with the program's count.
    m_slotCount = 2;
    m_slots.clear();
    m_pattern = options.quotePlaceholder ? ReplacePlaceholder(pattern) : std::string(pattern);
    m_subject = DecodeGbk(subject);
    const bool ignoreCase = !options.caseSensitive;
    const bool global = options.global;
    const std::size_t n = m_subject.size();

    if (IsLiteralPattern(m_pattern)) {
        const std::u16string literal = GbkToUtf16(m_pattern);
        // An empty literal is found at every position. With subject "ab" and global set, matches
        // land at 0, 1 and 2, and NextSearchStart moves each search one unit past the last.
        for (std::size_t from = 0; from <= n;) {
            std::size_t found = FindLiteral(m_subject, literal, ignoreCase, from);
            if (found == std::u16string::npos)
                break;
            int start = static_cast<int>(found);
            int end = static_cast<int>(found + literal.size());
            m_slots.push_back(start);
            m_slots.push_back(end);
            ++m_matchCount;
            if (!global)
                break;
            from = NextSearchStart(start, end);
        }
        m_valid = true;
        return true;
    }

    RegexTree tree;
    RegexProgram program;
    if (!ParseRegex(GbkToUtf16(m_pattern), tree) ||
        !CompileRegex(tree, ignoreCase, options.multiLine, program))
        return false;
    m_slotCount = program.slotCount;
    // The engine is chosen from the program and the subject length, and every engine is driven the
    // same way by CollectMatches; only the backtracker gets the step budget.
    if (program.needsBacktracking) {
        RegexBacktracker engine(program);
        engine.SetSubject(m_subject, StepBudget(n));
        CollectMatches(engine, n, global, m_slots, m_matchCount);
    } else if (RegexBitState::CanRun(program, n)) {
        RegexBitState engine(program);
        engine.SetSubject(m_subject);
        CollectMatches(engine, n, global, m_slots, m_matchCount);
    } else {
        RegexPikeVm engine(program);
        engine.SetSubject(m_subject);
        CollectMatches(engine, n, global, m_slots, m_matchCount);
    }
    m_valid = true;
    return true;
}

int RegexMatcher::MatchCount() const {
    return m_matchCount;
}

int RegexMatcher::GroupCount() const {
    // A pattern with two groups has six slots, and 6 / 2 - 1 = 2.
    return m_matchCount > 0 ? m_slotCount / 2 - 1 : 0;
}

std::string RegexMatcher::PatternText() const {
    return m_pattern;
}

RegexMatcher::Span RegexMatcher::SlotSpan(int match, int group) const {
    if (match < 1 || match > m_matchCount || group < 0 || group >= m_slotCount / 2)
        return {};
    // With six slots, match 2 group 1 starts at base 6 + 2 = 8 and reads slots 8 and 9.
    std::size_t base = static_cast<std::size_t>(match - 1) * static_cast<std::size_t>(m_slotCount) +
                       2 * static_cast<std::size_t>(group);
    Span span{m_slots[base], m_slots[base + 1]};
    // A group that took no part stores -1 and comes back as the default span, which Text turns
    // into an empty string.
    if (span.start < 0 || span.end < span.start)
        return {};
    return span;
}

std::string RegexMatcher::Text(Span span) const {
    if (span.start < 0)
        return {};
    return EncodeGbk(std::u16string_view(m_subject).substr(static_cast<std::size_t>(span.start),
                                                           static_cast<std::size_t>(span.end - span.start)));
}

std::string RegexMatcher::MatchText(int match) const {
    return Text(SlotSpan(match, 0));
}

std::string RegexMatcher::GroupText(int match, int group) const {
    if (group < 1)
        return {};
    return Text(SlotSpan(match, group));
}

std::string RegexMatcher::ReplaceWith(std::string_view replacement) const {
    if (!m_valid)
        return {};
    const std::u16string with = GbkToUtf16(replacement);
    const std::u16string_view subject(m_subject);
    std::u16string out;
    // copied is the subject offset up to which text is already in out. The text between two
    // matches is copied as it stands, and after the loop the rest after the last match is added.
    std::size_t copied = 0;
    for (int match = 1; match <= m_matchCount; ++match) {
        Span whole = SlotSpan(match, 0);
        out.append(subject.substr(copied, static_cast<std::size_t>(whole.start) - copied));
        for (std::size_t i = 0; i < with.size(); ++i) {
            char16_t next = i + 1 < with.size() ? with[i + 1] : 0;
            // A start of -2 means nothing to append; $$ uses it because its dollar is pushed
            // directly. A group that took no part gives -1 and likewise appends nothing. A $ that
            // is the last unit of the replacement goes out as itself.
            Span part{-2, -2};
            if (with[i] != u'$' || i + 1 >= with.size()) {
                out.push_back(with[i]);
                continue;
            }
            if (next == u'$') {
                out.push_back(u'$');
            } else if (next == u'&') {
                part = whole;
            } else if (next == u'`') {
                part = {0, whole.start};
            } else if (next == u'\'') {
                part = {whole.end, static_cast<int>(subject.size())};
            } else if (next >= u'1' && next <= u'9' && next - u'0' < m_slotCount / 2) {
                part = SlotSpan(match, next - u'0');
            } else {
                out.push_back(with[i]); // a $ that introduces nothing stands for itself
                continue;
            }
            if (part.start >= 0)
                out.append(subject.substr(static_cast<std::size_t>(part.start),
                                          static_cast<std::size_t>(part.end - part.start)));
            ++i;
        }
        copied = static_cast<std::size_t>(whole.end);
    }
    out.append(subject.substr(copied));
    return EncodeGbk(out);
}
