// titlegen check TITLES [--banned FILE]: every title that holds a banned word,
// as "line TAB title TAB word,word"; the exit code tells whether there was any.
#include "cli/CliRootWords.h"
#include "cli/Subcommands.h"
#include "generate/BannedTitleCheck.h"
#include "util/TextFile.h"

CliExit RunCheckCommand(const CliArguments& arguments, CliOutput& output) {
    if (arguments.Positional().size() != 1)
        return output.UsageError(Message("请给出一个标题文件"));
    std::string titleBytes;
    if (CliExit exit = ReadArgumentFile(arguments.Positional()[0], output, titleBytes);
        exit != CliExit::Success)
        return exit;
    BannedWordList banned;
    if (CliExit exit = ReadBannedWords(arguments, WithoutBannedFile::Fail, output, banned);
        exit != CliExit::Success)
        return exit;

    const std::vector<BannedTitle> affected = FindBannedTitles(DecodeTextFile(titleBytes), banned.Words());
    std::string text;
    for (const BannedTitle& title : affected) {
        text += std::to_string(title.line);
        text += '\t';
        text += title.title;
        text += '\t';
        for (std::size_t i = 0; i < title.words.size(); ++i) {
            if (i > 0)
                text += ',';
            text += title.words[i];
        }
        text += '\n';
    }
    output.Write(text);
    return affected.empty() ? CliExit::Success : CliExit::TitlesAffected;
}
