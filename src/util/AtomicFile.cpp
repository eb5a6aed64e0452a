#include "util/AtomicFile.h"

#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace {

// A name beside the file that no other file has yet. The random part keeps two
// writers of one file from sharing a temporary file.
std::filesystem::path TemporaryPathBeside(const std::filesystem::path& path) {
    std::random_device device;
    std::filesystem::path temporary;
    std::error_code error;
    do {
        temporary = path;
        temporary += ".tmp" + std::to_string(device() % 1000000);
    } while (std::filesystem::exists(temporary, error));
    return temporary;
}

bool WriteWhole(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryPathBeside(path);
    std::error_code error;
    if (WriteWhole(temporary, bytes)) {
        // Replaces an existing file in one step (MoveFileExW with
        // MOVEFILE_REPLACE_EXISTING on Windows, rename elsewhere).
        std::filesystem::rename(temporary, path, error);
        if (!error)
            return true;
    }
    std::filesystem::remove(temporary, error);
    return false;
}
