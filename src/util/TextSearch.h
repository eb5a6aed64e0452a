// Searching GBK text.
#pragma once

#include <cstddef>
#include <string_view>

// <commdlg.h> maps FindText to the find-dialog function; this name is ours.
#ifdef FindText
#undef FindText
#endif

// 1-based byte position of the first occurrence of needle in haystack at or
// after start (a start below 1 counts as 1), or -1. An empty needle, an empty
// haystack and a start beyond the haystack all give -1.
//
// A match never starts on the second byte of a two-byte character. Characters
// are counted from start: a start inside a character shifts the boundaries with
// it. The byte search only proposes candidates; each one is then checked
// against the character boundaries, so the result does not depend on how the
// candidates were found.
std::ptrdiff_t FindText(std::string_view haystack, std::string_view needle, std::ptrdiff_t start = 1);

// Where the first `byte` lies at or after `from`, or npos. Eight bytes at a
// time: the C library's memchr goes byte by byte on some systems (Wine's),
// and a result box's megabytes are searched for every line break.
std::size_t FindByte(std::string_view text, char byte, std::size_t from = 0);
