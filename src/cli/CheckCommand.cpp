// titlegen check TITLES [--banned FILE]: every title that holds a banned word,
// as "line TAB title TAB word,word"; the exit code tells whether there was any.
#include "cli/CliRootWords.h"
#include "cli/Subcommands.h"
#include "generate/BannedTitleCheck.h"
#include "util/TextFile.h"

CliExit RunCheckCommand(const CliArguments& arguments, CliOutput& output) {
    std::string titleBytes;
    BannedWordList banned;
    if (CliExit exit = ReadFileAndBannedWords(arguments, "请给出一个标题文件", WithoutBannedFile::Fail,
                                              output, titleBytes, banned);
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
