/*
 * Reads a file whole into a caller's string through a binary stream, so line-end bytes arrive
 * unchanged.
 */
#include "util/FileBytes.h"

#include <fstream>
#include <iterator>

bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}
