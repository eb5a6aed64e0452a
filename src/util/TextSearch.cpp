#include "util/TextSearch.h"

#include "util/Gbk.h"

#include <bit>
#include <cstdint>
#include <cstring>

std::ptrdiff_t FindText(std::string_view haystack, std::string_view needle, std::ptrdiff_t start) {
    if (needle.empty() || haystack.empty())
        return -1;
    if (start < 1)
        start = 1;
    if (static_cast<std::size_t>(start) > haystack.size())
        return -1;

    const std::size_t origin = static_cast<std::size_t>(start) - 1;
    const std::string_view text = haystack.substr(origin);
    std::size_t boundary = 0; // a known character boundary at or before the next candidate
    for (std::size_t from = 0;;) {
        // The library's search (memchr for the first byte, then a compare) is
        // the fastest candidate finder for words this short.
        std::size_t candidate = text.find(needle, from);
        if (candidate == std::string_view::npos)
            return -1;
        if (IsGbkBoundaryAfter(text, boundary, candidate))
            return static_cast<std::ptrdiff_t>(origin + candidate + 1);
        // The candidate is a trail byte: its character ends right after it.
        boundary = from = candidate + 1;
    }
}

std::size_t FindByte(std::string_view text, char byte, std::size_t from) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t pattern = 0x0101010101010101ull * static_cast<unsigned char>(byte);
    std::size_t at = from;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        // A byte of x is zero where `byte` is; the sum never carries from one
        // byte into the next, so exactly those bytes get their top bit.
        const std::uint64_t x = word ^ pattern;
        const std::uint64_t zero = ~(((x & kLow7) + kLow7) | x | kLow7);
        if (zero) {
            const int bit =
                std::endian::native == std::endian::little ? std::countr_zero(zero) : std::countl_zero(zero);
            return at + std::size_t(bit / 8);
        }
    }
    for (; at < text.size(); ++at)
        if (text[at] == byte)
            return at;
    return std::string_view::npos;
}
