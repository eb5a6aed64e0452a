/*
 * Turns a UTF-16 pattern into a RegexTree by recursive descent. Run first counts the capturing
 * groups so that back-references can be told from octal escapes. It then reads disjunction,
 * alternative, term, atom and quantifier in that nesting, adding each node after its children and
 * returning its index. Failure is sticky: Fail sets m_failed and returns -1, every level stops
 * once the flag is set, and Run also fails when input is left over. m_pos is the only cursor, and
 * Peek, Has and AtEnd read relative to it.
 */
#include "regex/RegexParser.h"

#include <climits>

namespace {

RegexCharSet DigitUnits() {
    return RegexCharSet::Of(u'0', u'9');
}

RegexCharSet WordUnits() {
    RegexCharSet set = RegexCharSet::Of(u'a', u'z');
    set.AddRange(u'A', u'Z');
    set.AddRange(u'0', u'9');
    set.Add(u'_');
    return set;
}

// White space as the scripting engines' \s reads it: [ \f\n\r\t\v], ASCII
// only like \w and \b (the ideographic space U+3000 is not in it).
RegexCharSet SpaceUnits() {
    RegexCharSet set = RegexCharSet::Of(u'\t', u'\r'); // \t \n \v \f \r
    set.Add(u' ');
    return set;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsOctalDigit(char16_t c) {
    return c >= u'0' && c <= u'7';
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Returns -1 for a unit that is not a hex digit, and HexEscape then falls back to the letter.
int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

class Parser {
public:
    Parser(std::u16string_view pattern, RegexTree& tree) : m_pattern(pattern), m_tree(tree) {}

    bool Run() {
        // The tree is cleared first, so after a failure it holds only the nodes read before it,
        // with neither a root nor a group count set.
        m_tree = RegexTree{};
        m_totalGroups = CountGroups();
        int root = ParseDisjunction(0);
        if (m_failed || m_pos != m_pattern.size())
            return false; // an unmatched ")" stops the top level early
        m_tree.root = root;
        m_tree.groupCount = m_totalGroups;
        return true;
    }

private:
    // Back-references may point forward ("\2(a)(b)"), so the groups are
    // counted before parsing: every "(" that is not "(?", outside classes.
    int CountGroups() const {
        int count = 0;
        bool inClass = false;
        for (std::size_t i = 0; i < m_pattern.size(); ++i) {
            char16_t c = m_pattern[i];
            if (c == u'\\') {
                // Skips the escaped unit, so "\(" is not counted as a group and "\[" opens no
                // class.
                ++i;
            } else if (inClass) {
                // The first unescaped "]" ends the class, so "[(]" counts no group, just as
                // ParseClass reads it.
                inClass = c != u']';
            } else if (c == u'[') {
                inClass = true;
            } else if (c == u'(' && (i + 1 >= m_pattern.size() || m_pattern[i + 1] != u'?')) {
                ++count;
            }
        }
        return count;
    }

    bool AtEnd() const { return m_pos >= m_pattern.size(); }
    // Past the end Peek gives 0 instead of reading out of bounds, so callers may look ahead
    // without checking the length first.
    char16_t Peek(std::size_t ahead = 0) const {
        return m_pos + ahead < m_pattern.size() ? m_pattern[m_pos + ahead] : 0;
    }
    bool Has(std::size_t ahead) const { return m_pos + ahead < m_pattern.size(); }

    int Fail() {
        m_failed = true;
        return -1;
    }

    // Children are always added before their parent, so a node's children have lower indexes than
    // the node itself.
    int AddNode(RegexNode node) {
        m_tree.nodes.push_back(std::move(node));
        return static_cast<int>(m_tree.nodes.size()) - 1;
    }

    int AddClass(RegexClass cls) {
        m_tree.classes.push_back(std::move(cls));
        RegexNode node;
        node.kind = RegexNodeKind::Class;
        node.classIndex = static_cast<int>(m_tree.classes.size()) - 1;
        return AddNode(std::move(node));
    }

    int ParseDisjunction(int depth) {
        // Depth grows by one per group only. Therefore 250 nested groups parse and the 251st
        // fails, which bounds the recursion.
        if (depth > kMaxRegexNesting)
            return Fail();
        std::vector<int> alternatives{ParseAlternative(depth)};
        while (!m_failed && Peek() == u'|' && Has(0)) {
            ++m_pos;
            alternatives.push_back(ParseAlternative(depth));
        }
        if (m_failed)
            return -1;
        if (alternatives.size() == 1)
            return alternatives[0];
        RegexNode node;
        node.kind = RegexNodeKind::Alternate;
        node.children = std::move(alternatives);
        return AddNode(std::move(node));
    }

    int ParseAlternative(int depth) {
        std::vector<int> terms;
        // Stops before "|" and ")", which belong to the caller. ParseDisjunction consumes "|" and
        // CloseGroup consumes ")"; at the top level a leftover ")" makes Run fail.
        while (!m_failed && !AtEnd() && Peek() != u'|' && Peek() != u')') {
            int term = ParseTerm(depth);
            if (term >= 0)
                terms.push_back(term);
        }
        if (m_failed)
            return -1;
        if (terms.size() == 1)
            return terms[0];
        RegexNode node;
        // An alternative with no terms, as before the "|" in "|a", becomes an Empty node; several
        // terms become a Concat.
        node.kind = terms.empty() ? RegexNodeKind::Empty : RegexNodeKind::Concat;
        node.children = std::move(terms);
        return AddNode(std::move(node));
    }

    int ParseTerm(int depth) {
        char16_t c = Peek();
        // Anchors and \b \B are read here rather than as atoms, so that Assertion can refuse a
        // quantifier after them: "^*" and "\b+" are invalid.
        if (c == u'^' || c == u'$') {
            ++m_pos;
            return Assertion(c == u'^' ? RegexAssertion::LineStart : RegexAssertion::LineEnd);
        }
        if (c == u'\\' && Has(1) && (Peek(1) == u'b' || Peek(1) == u'B')) {
            bool boundary = Peek(1) == u'b';
            m_pos += 2;
            return Assertion(boundary ? RegexAssertion::WordBoundary : RegexAssertion::NotWordBoundary);
        }
        int atom = ParseAtom(depth);
        if (m_failed)
            return -1;
        return ParseQuantifier(atom);
    }

    int Assertion(RegexAssertion assertion) {
        int min, max;
        std::size_t length;
        if (!AtEnd() && QuantifierAt(m_pos, min, max, length))
            return Fail(); // nothing to repeat
        RegexNode node;
        node.kind = RegexNodeKind::Assertion;
        node.assertion = assertion;
        return AddNode(std::move(node));
    }

    // Reads "*", "+", "?" or a well-formed "{n}", "{n,}", "{n,m}" at pos.
    bool QuantifierAt(std::size_t pos, int& min, int& max, std::size_t& length) const {
        // The caller ensures that pos is inside the pattern. A "{" that is not a complete count
        // returns false and becomes a literal in ParseAtom, so "{,3}" and "{2" are text. "{3,}"
        // gives min 3 and max -1, which stands for no upper bound.
        char16_t c = m_pattern[pos];
        if (c == u'*' || c == u'+' || c == u'?') {
            min = c == u'+' ? 1 : 0;
            max = c == u'?' ? 1 : -1;
            length = 1;
            return true;
        }
        if (c != u'{')
            return false;
        std::size_t i = pos + 1;
        if (!ReadCount(i, min))
            return false;
        max = min;
        if (i < m_pattern.size() && m_pattern[i] == u',') {
            ++i;
            max = -1;
            if (i < m_pattern.size() && m_pattern[i] != u'}' && !ReadCount(i, max))
                return false;
        }
        if (i >= m_pattern.size() || m_pattern[i] != u'}')
            return false;
        length = i + 1 - pos;
        return true;
    }

    // Decimal digits, saturating at INT_MAX.
    bool ReadCount(std::size_t& i, int& value) const {
        std::size_t start = i;
        long long v = 0;
        while (i < m_pattern.size() && m_pattern[i] >= u'0' && m_pattern[i] <= u'9') {
            // "{99999999999}" reads as INT_MAX. v never grows past INT_MAX * 10 + 9, which long
            // long holds.
            v = std::min<long long>(INT_MAX, v * 10 + (m_pattern[i] - u'0'));
            ++i;
        }
        value = static_cast<int>(v);
        return i > start;
    }

    int ParseQuantifier(int atom) {
        int min, max;
        std::size_t length;
        if (AtEnd() || !QuantifierAt(m_pos, min, max, length))
            return atom;
        m_pos += length;
        // "{3,2}" fails here; an unbounded max of -1 is never compared.
        if (max >= 0 && min > max)
            return Fail();
        RegexNode node;
        node.kind = RegexNodeKind::Repeat;
        node.min = min;
        node.max = max;
        if (Peek() == u'?' && Has(0)) {
            node.greedy = false;
            ++m_pos;
        }
        node.children = {atom};
        return AddNode(std::move(node));
    }

    int ParseAtom(int depth) {
        char16_t c = Peek();
        switch (c) {
        case u'*':
        case u'+':
        case u'?':
            return Fail();
        // A valid count with nothing before it, such as a leading "{3}", fails. Any other "{" is a
        // literal unit, just as "]" and "}" are through the default case.
        case u'{': {
            int min, max;
            std::size_t length;
            if (QuantifierAt(m_pos, min, max, length))
                return Fail();
            ++m_pos;
            return Unit(c);
        }
        case u'.': {
            ++m_pos;
            RegexClass cls;
            cls.escapes = RegexCharSet::Of(u'\n', u'\n').Negated();
            return AddClass(std::move(cls));
        }
        case u'(':
            return ParseGroup(depth);
        case u'[':
            return ParseClass();
        case u'\\':
            return ParseAtomEscape();
        default:
            ++m_pos;
            return Unit(c);
        }
    }

    int Unit(char16_t c) {
        RegexNode node;
        node.kind = RegexNodeKind::Unit;
        node.unit = c;
        return AddNode(std::move(node));
    }

    int ParseGroup(int depth) {
        ++m_pos; // (
        RegexNode node;
        // Only "(?:", "(?=" and "(?!" are accepted; "(?" followed by anything else fails.
        if (Peek() == u'?' && Has(0)) {
            char16_t kind = Peek(1);
            if (kind != u':' && kind != u'=' && kind != u'!')
                return Fail();
            m_pos += 2;
            // A non-capturing group adds no node of its own and returns its body's index.
            if (kind == u':') {
                int inner = ParseDisjunction(depth + 1);
                return CloseGroup() ? inner : -1;
            }
            node.kind = RegexNodeKind::Lookahead;
            node.negated = kind == u'!';
            m_tree.hasLookaheads = true;
            int groupsBefore = m_groupsSeen;
            node.children = {ParseDisjunction(depth + 1)};
            // Captures inside a positive lookahead are flagged; those inside a negative one are
            // not.
            if (!node.negated && m_groupsSeen > groupsBefore)
                m_tree.hasCapturesInLookahead = true;
        } else {
            node.kind = RegexNodeKind::Group;
            // The number is taken before the body is read, so groups are numbered by their opening
            // parentheses in the order CountGroups counts them. In "((a)b)" the outer group is 1
            // and the inner one 2.
            node.group = ++m_groupsSeen;
            node.children = {ParseDisjunction(depth + 1)};
        }
        if (!CloseGroup())
            return -1;
        return AddNode(std::move(node));
    }

    bool CloseGroup() {
        if (m_failed)
            return false;
        if (Peek() != u')' || AtEnd()) {
            Fail();
            return false;
        }
        ++m_pos;
        return true;
    }

    int ParseAtomEscape() {
        ++m_pos; // backslash
        if (AtEnd())
            return Fail(); // a pattern cannot end in a lone backslash
        char16_t c = Peek();
        // Back-references are tried first, then \d \w \s and their negations, then character
        // escapes; \b and \B never reach here because ParseTerm takes them. c stays valid because
        // BackReferenceAt moves nothing when it finds no group.
        if (int group = BackReferenceAt(); group > 0) {
            RegexNode node;
            node.kind = RegexNodeKind::BackReference;
            node.group = group;
            m_tree.hasBackReferences = true;
            return AddNode(std::move(node));
        }
        RegexClass cls;
        if (ClassEscape(c, cls.escapes)) {
            ++m_pos;
            return AddClass(std::move(cls));
        }
        return Unit(CharacterEscape());
    }

    // The group of a back-reference at m_pos (just after the backslash), its
    // digits read; 0, reading nothing, when there is none. Two digits name a
    // group when the pattern has that many, else the first digit alone does
    // (the second is then a literal); \0, and a number with no such group,
    // are characters (CharacterEscape).
    int BackReferenceAt() {
        const char16_t first = Peek();
        if (first < u'1' || first > u'9')
            return 0;
        if (Has(1) && IsDigit(Peek(1))) {
            const int both = (first - u'0') * 10 + (Peek(1) - u'0');
            if (both <= m_totalGroups) {
                m_pos += 2;
                return both;
            }
        }
        if (first - u'0' > m_totalGroups)
            return 0;
        ++m_pos;
        // With three groups, "\12" is group 1 followed by a literal 2. With no groups, "\1"
        // returns 0 here and CharacterEscape reads it as octal U+0001.
        return first - u'0';
    }

    // \d \D \w \W \s \S; false for any other letter.
    static bool ClassEscape(char16_t c, RegexCharSet& set) {
        switch (c) {
        case u'd':
            set = DigitUnits();
            return true;
        case u'D':
            set = DigitUnits().Negated();
            return true;
        case u'w':
            set = WordUnits();
            return true;
        case u'W':
            set = WordUnits().Negated();
            return true;
        case u's':
            set = SpaceUnits();
            return true;
        case u'S':
            set = SpaceUnits().Negated();
            return true;
        default:
            return false;
        }
    }

    // The unit of an escape at m_pos (just after the backslash); advances.
    char16_t CharacterEscape() {
        char16_t c = Peek();
        // The letter is consumed first, so HexEscape, ControlEscape and OctalEscape read what
        // follows it, and OctalEscape receives the digit already read as first.
        ++m_pos;
        switch (c) {
        case u't':
            return u'\t';
        case u'r':
            return u'\r';
        case u'n':
            return u'\n';
        case u'f':
            return u'\f';
        case u'v':
            return u'\v';
        case u'x':
            return HexEscape(2, c);
        case u'u':
            return HexEscape(4, c);
        case u'c':
            return ControlEscape();
        default:
            return IsOctalDigit(c) ? OctalEscape(c) : c; // \8 and \9 are the digits
        }
    }

    // Up to three octal digits, the first one already read, as long as the
    // value stays within a byte: "\011" and "\11" are a tab, "\0011" is
    // U+0001 and "1", "\400" is a space and "0".
    char16_t OctalEscape(char16_t first) {
        int value = first - u'0';
        for (int i = 0; i < 2 && Has(0) && IsOctalDigit(Peek()) && value * 8 + (Peek() - u'0') <= 0377; ++i) {
            value = value * 8 + (Peek() - u'0');
            ++m_pos;
        }
        return static_cast<char16_t>(value);
    }

    // \cX: the control character of the letter X (\cM is a carriage return);
    // without a letter after it, "\c" is the letter c.
    char16_t ControlEscape() {
        if (!Has(0) || !IsAsciiLetter(Peek()))
            return u'c';
        // Taking the value modulo 32 gives the same unit for either case: "M" (77) and "m" (109)
        // both give 13. Without a letter m_pos does not move, so "\c1" reads as "c" then "1".
        return static_cast<char16_t>(m_pattern[m_pos++] % 32);
    }

    // Exactly `digits` hex digits follow: their value; otherwise the letter
    // itself, as the lenient engines read "\xZ".
    char16_t HexEscape(int digits, char16_t letter) {
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            int digit = HexValue(Peek(static_cast<std::size_t>(i)));
            // Nothing is consumed until every digit has been seen. So "\x4G" is the letter x
            // followed by the literals "4G", while "\x41" gives 65.
            if (digit < 0 || !Has(static_cast<std::size_t>(i)))
                return letter;
            value = value * 16 + digit;
        }
        m_pos += static_cast<std::size_t>(digits);
        return static_cast<char16_t>(value);
    }

    // One member of a class: a single unit (true) or a class escape (false,
    // added to cls.escapes).
    bool ClassAtom(RegexClass& cls, char16_t& unit) {
        char16_t c = Peek();
        if (c != u'\\') {
            ++m_pos;
            unit = c;
            return true;
        }
        ++m_pos;
        if (AtEnd()) {
            Fail();
            return false;
        }
        c = Peek();
        RegexCharSet escape;
        if (ClassEscape(c, escape)) {
            ++m_pos;
            cls.escapes.AddSet(escape);
            return false;
        }
        // Inside a class "\b" is a backspace, U+0008, not a word boundary.
        if (c == u'b') {
            ++m_pos;
            unit = u'\b';
            return true;
        }
        // Digits here always go to CharacterEscape and never become a back-reference.
        unit = CharacterEscape();
        return true;
    }

    int ParseClass() {
        ++m_pos; // [
        RegexClass cls;
        // "^" negates only right after "["; anywhere else it is a member.
        if (Peek() == u'^' && Has(0)) {
            cls.negated = true;
            ++m_pos;
        }
        while (!m_failed) {
            if (AtEnd())
                return Fail();
            // A "]" right after "[" or "[^" closes the class at once, giving a class with no
            // members listed.
            if (Peek() == u']') {
                ++m_pos;
                return AddClass(std::move(cls));
            }
            char16_t first;
            if (!ClassAtom(cls, first))
                continue; // a class escape; "-" after it is a literal
            // A dash that ends or starts the class is a member: "[a-]" and "[-a]" both hold "a"
            // and "-".
            if (Peek() == u'-' && Has(1) && Peek(1) != u']') {
                ++m_pos;
                char16_t last;
                if (!ClassAtom(cls, last)) {
                    // "[a-\d]": the dash and the first unit are literals.
                    cls.literals.Add(first);
                    cls.literals.Add(u'-');
                    continue;
                }
                // Reversed ends such as "[z-a]" make the pattern invalid.
                if (last < first)
                    return Fail();
                cls.literals.AddRange(first, last);
            } else {
                cls.literals.Add(first);
            }
        }
        // Reached only after a failure inside ClassAtom.
        return -1;
    }

    std::u16string_view m_pattern;
    RegexTree& m_tree;
    std::size_t m_pos = 0;
    bool m_failed = false;
    // The number of groups in the whole pattern, from CountGroups; m_groupsSeen counts the
    // capturing groups parsed so far and gives each one its number.
    int m_totalGroups = 0;
    int m_groupsSeen = 0;
};

} // namespace

bool ParseRegex(std::u16string_view pattern, RegexTree& tree) {
    return Parser(pattern, tree).Run();
}
