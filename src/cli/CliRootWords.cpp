/*
 * Loads the positional file and the banned words for the subcommands, and prints root-word rows.
 * ReadFileAndBannedWords checks that there is exactly one positional argument, reads it, then
 * calls ReadBannedWords. That tries --banned first, then the file beside the program, and only
 * then falls back by the WithoutBannedFile choice. LoadRootWordFile builds on this with the import
 * rules.
 */
#include "cli/CliRootWords.h"

#include "cli/CliPlatform.h"
#include "words/RootWordImport.h"
#include "words/RootWordList.h"

CliExit ReadBannedWords(const CliArguments& arguments, WithoutBannedFile without, CliOutput& output,
                        BannedWordList& banned) {
    std::string bytes;
    // A --banned file that cannot be read fails at once; it never falls back to the file beside
    // the program.
    if (const CliArgument* file = arguments.Value(kBannedOption.name)) {
        if (CliExit exit = ReadArgumentFile(*file, output, bytes); exit != CliExit::Success)
            return exit;
        banned = BannedWordList::FromFileBytes(bytes);
        return CliExit::Success;
    }
    // When ExecutableDirectory is empty, this is just the file name, relative to the current
    // folder.
    const std::filesystem::path beside = ExecutableDirectory() / kBannedWordFileName;
    if (ReadFileBytes(beside, bytes)) {
        banned = BannedWordList::FromFileBytes(bytes);
        return CliExit::Success;
    }
    if (without == WithoutBannedFile::Fail)
        return output.Fail(Message("无法读取文件：") + PathText(beside));
    // Resets banned so that a list the caller passed in does not stay in force.
    banned = BannedWordList();
    return CliExit::Success;
}

CliExit ReadFileAndBannedWords(const CliArguments& arguments, std::string_view missingFile,
                               WithoutBannedFile without, CliOutput& output, std::string& bytes,
                               BannedWordList& banned) {
    if (arguments.Positional().size() != 1)
        return output.UsageError(Message(missingFile));
    if (CliExit exit = ReadArgumentFile(arguments.Positional()[0], output, bytes); exit != CliExit::Success)
        return exit;
    return ReadBannedWords(arguments, without, output, banned);
}

CliExit LoadRootWordFile(const CliArguments& arguments, CliOutput& output, RowTable& list) {
    std::string rootBytes;
    BannedWordList banned;
    if (CliExit exit = ReadFileAndBannedWords(arguments, "请给出一个词根文件", WithoutBannedFile::BanNothing,
                                              output, rootBytes, banned);
        exit != CliExit::Success)
        return exit;
    ImportRootWords(rootBytes, banned, list);
    return CliExit::Success;
}

std::string RootWordRowsText(const RowTable& list, ShareColumn share) {
    std::string text;
    // Rows are numbered from 1 to RowCount inclusive.
    for (int row = 1; row <= list.RowCount(); ++row) {
        text += list.CellText(row, kIdColumn);
        text += '\t';
        text += list.CellText(row, kWordColumn);
        text += '\t';
        text += list.CellText(row, kWeightColumn);
        if (share == ShareColumn::With) {
            text += '\t';
            text += list.CellText(row, kShareColumn);
        }
        text += '\n';
    }
    return text;
}
