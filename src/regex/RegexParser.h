// Reads a regular expression written in UTF-16 into a RegexTree.
//
// Dialect: literals and escaped metacharacters; "." (any unit but LF); classes
// [...] and [^...] with ranges and the escapes below; \d \D \w \W \s \S \b \B
// (\w, \s and \b are ASCII only: \s is [ \f\n\r\t\v]); \t \r \n \f \v; octal
// \0, \0nn and \nnn up to \377; \xHH \uHHHH; \cX for the control character of
// a letter; groups (...), (?:...), lookaheads (?=...) and (?!...);
// alternation; greedy and lazy * + ? {n} {n,} {n,m}; ^ $; back-references \1
// to \99. A number after a backslash is a back-reference when the pattern has
// that many groups (\12 with fewer than 12 groups but at least one is group 1
// and the digit 2), otherwise an octal character, or the digit itself for 8
// and 9; inside a class it is always a character. Like the scripting engines
// this dialect comes from, it is lenient where nothing is ambiguous: an
// escape of any other character is that character, and "{" "}" "]" that do
// not form a quantifier or close a class are literal.
#pragma once

#include "regex/RegexTree.h"

#include <string_view>

// False when the pattern is not valid: unbalanced parentheses or brackets, a
// quantifier with nothing to repeat, {n,m} with n > m, a range whose ends are
// out of order, or groups nested deeper than kMaxRegexNesting.
inline constexpr int kMaxRegexNesting = 250;
bool ParseRegex(std::u16string_view pattern, RegexTree& tree);
