// Generated GBK words for the generate benchmarks.
#pragma once

#include "generate/RandomGenerator.h"

#include <string>

// Two to four GB2312 characters from the rows B0..D6.
inline std::string RandomGbkWord(RandomGenerator& random) {
    std::string word;
    for (std::int64_t c = random.UniformInt(2, 4); c > 0; --c) {
        word += static_cast<char>(0xB0 + random.UniformInt(0, 0x26));
        word += static_cast<char>(0xA1 + random.UniformInt(0, 0x5D));
    }
    return word;
}
