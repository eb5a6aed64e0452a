// titlegen load and titlegen optimise: the list as the import button loads it,
// optimised or not, printed one row per line.
#include "cli/CliRootWords.h"
#include "cli/Subcommands.h"
#include "words/MemoryRowTable.h"
#include "words/RootWordCommands.h"

CliExit RunLoadCommand(const CliArguments& arguments, CliOutput& output) {
    MemoryRowTable list;
    if (CliExit exit = LoadRootWordFile(arguments, output, list); exit != CliExit::Success)
        return exit;
    output.Write(RootWordRowsText(list, ShareColumn::Without));
    return CliExit::Success;
}

CliExit RunOptimiseCommand(const CliArguments& arguments, CliOutput& output) {
    MemoryRowTable list;
    if (CliExit exit = LoadRootWordFile(arguments, output, list); exit != CliExit::Success)
        return exit;
    OptimiseRootWords(list);
    output.Write(RootWordRowsText(list, ShareColumn::Without));
    return CliExit::Success;
}
