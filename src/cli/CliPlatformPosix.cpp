// titlegen's system side on Linux and other POSIX systems.
#include "cli/CliPlatform.h"

#include "util/CodePage.h"

#include <system_error>

std::vector<CliArgument> CommandLineArguments(int argc, char** argv) {
    std::vector<CliArgument> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back({Utf8ToGbk(argv[i]), std::filesystem::path(argv[i])});
    return arguments;
}

std::filesystem::path ExecutableDirectory() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

void UseBinaryConsole() {} // bytes pass unchanged already
