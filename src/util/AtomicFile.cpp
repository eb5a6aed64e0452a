#include "util/AtomicFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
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

// Writes the bytes and flushes them to the disk before the file is closed, so
// that the rename that follows never names a file whose bytes are still only
// in memory.
bool WriteWhole(const std::filesystem::path& path, std::string_view bytes) {
#ifdef _WIN32
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD wrote = 0;
        written = WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr) && wrote == chunk;
        done += wrote;
    }
    written = written && FlushFileBuffers(file);
    return CloseHandle(file) && written;
#else
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t wrote = write(file, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        written = wrote > 0;
        done += written ? static_cast<std::size_t>(wrote) : 0;
    }
    written = written && fsync(file) == 0;
    return close(file) == 0 && written;
#endif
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
