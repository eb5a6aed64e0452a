// titlegen's system side on Windows.
#include "cli/CliPlatform.h"

#include "util/CodePage.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

std::vector<CliArgument> CommandLineArguments(int, char**) {
    std::vector<CliArgument> arguments;
    int count = 0;
    // CommandLineToArgvW allocates one block that LocalFree releases; element 0 is the program's
    // name, so the loop starts at 1.
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // A null result leaves the list empty rather than failing.
    if (!wide)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back({WideToGbk(wide[i]), std::filesystem::path(wide[i])});
    LocalFree(wide);
    return arguments;
}

std::filesystem::path ExecutableDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // A length equal to the buffer size means the name was cut short, so only a smaller length
        // is the whole name.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2); // cut short: try again with more room
    }
    return std::filesystem::path(path).parent_path();
}

void UseBinaryConsole() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
