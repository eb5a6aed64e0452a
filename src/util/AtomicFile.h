// Writing a whole file so that a reader never sees half of it: the bytes go
// to a temporary file beside it, flushed to the disk, which then takes the
// file's name in one rename. A failed write leaves any older file as it was.
#pragma once

#include <filesystem>
#include <string_view>

// False when the file cannot be written or renamed; no temporary file is left
// behind then.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
