// What titlegen takes from the system, with one implementation for Windows
// (CliPlatformWin.cpp) and one for the others (CliPlatformPosix.cpp): its
// arguments, the folder it was started from, and a console that takes bytes
// as they are written.
#pragma once

#include "cli/CommandLine.h"

#include <filesystem>
#include <vector>

// The arguments after the program's name. On Windows they are read as UTF-16
// from the system, since argv holds them in the ANSI code page, which loses
// every character it cannot hold; elsewhere argv is read as UTF-8.
std::vector<CliArgument> CommandLineArguments(int argc, char** argv);

// The folder that holds the running program; empty when it cannot be told.
std::filesystem::path ExecutableDirectory();

// Standard output and standard error pass bytes on unchanged (on Windows they
// would otherwise turn every LF into CR LF).
void UseBinaryConsole();
