// Root-word and banned-word files for the subcommands: ROOTS and an optional
// --banned FILE, loaded as the import button loads them, and the rows printed
// back.
#pragma once

#include "cli/CommandLine.h"
#include "words/BannedWordList.h"
#include "words/RowTable.h"

#include <string>
#include <string_view>

// The option the subcommands that read banned words accept.
inline constexpr CliOption kBannedOption{"banned", true};
inline constexpr char8_t kBannedWordFileName[] = u8"违规词.txt";

// What to do when there is no --banned and no "违规词.txt" beside the program.
enum class WithoutBannedFile {
    BanNothing, // as the import button does
    Fail,       // a check against no banned word would pass every title
};

// The banned words of --banned when given, else those of "违规词.txt" beside
// the program.
CliExit ReadBannedWords(const CliArguments& arguments, WithoutBannedFile without, CliOutput& output,
                        BannedWordList& banned);

// The file of the one positional argument, and the banned words
// ReadBannedWords gives. Without exactly one positional argument, a usage
// error that says what is missing (UTF-8, such as "请给出一个词根文件").
CliExit ReadFileAndBannedWords(const CliArguments& arguments, std::string_view missingFile,
                               WithoutBannedFile without, CliOutput& output, std::string& bytes,
                               BannedWordList& banned);

// Loads the file of the one positional argument into the (empty) list, with
// the banned words ReadBannedWords gives (none without a file).
CliExit LoadRootWordFile(const CliArguments& arguments, CliOutput& output, RowTable& list);

// "ID TAB word TAB weight" per row, and TAB share when withShare, each line
// ending in LF.
enum class ShareColumn { Without, With };
std::string RootWordRowsText(const RowTable& list, ShareColumn share);
