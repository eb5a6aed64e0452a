// The subcommands of titlegen: each is one function in its own file, listed
// with its options and its help in the table of Subcommands.cpp. A new
// subcommand is one more file and one more row.
#pragma once

#include "cli/CommandLine.h"

#include <span>
#include <string>
#include <string_view>

// Runs with the arguments after the subcommand's name, parsed against its
// options (--encoding and --help are taken care of before).
using SubcommandFunction = CliExit (*)(const CliArguments& arguments, CliOutput& output);

struct Subcommand {
    std::string_view name;
    std::span<const CliOption> options;
    SubcommandFunction run;
    // UTF-8, as the program's messages are written.
    std::string_view summary; // one line for the overview
    std::string_view example; // one command line
    std::string_view details; // its usage line, what it does and its options
};

std::span<const Subcommand> Subcommands();
const Subcommand* FindSubcommand(std::string_view name);

// The help texts, in GBK: the overview of every subcommand with an example
// each, one subcommand in full, and the one-line usage shown after an error.
std::string OverviewHelp();
std::string SubcommandHelp(const Subcommand& subcommand);
std::string UsageLine();

CliExit RunLoadCommand(const CliArguments& arguments, CliOutput& output);
CliExit RunOptimiseCommand(const CliArguments& arguments, CliOutput& output);
CliExit RunComposeCommand(const CliArguments& arguments, CliOutput& output);
CliExit RunCheckCommand(const CliArguments& arguments, CliOutput& output);
