// Reading a whole file as bytes, whatever its name's characters.
#pragma once

#include <filesystem>
#include <string>

// The whole file; false when it cannot be read.
bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes);
