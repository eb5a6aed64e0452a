// The files the program finds beside itself (the banned words, "违规词.txt",
// and its help text, "使用说明.txt") and the one it keeps for the user.
#pragma once

#include "generate/BannedTitleFilter.h"
#include "words/BannedWordList.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

// The folder that holds the running program; empty when it cannot be told.
std::filesystem::path ProgramFolder();

// "违规词.txt" beside the program.
std::filesystem::path BannedWordsPath();
// What 编辑违规词 writes when there is no such file yet (UTF-8; the file is GBK
// with CR LF): a few common words of the advertising law, one per line.
inline constexpr char kBannedWordsExample[] = "最好\r\n最佳\r\n第一\r\n国家级\r\n顶级\r\n极品\r\n万能\r\n100%\r\n";

// Read anew at each use (paste, import, addition, start), as the user may have
// edited it; nothing is banned without the file. A file that is there but
// cannot be read is said once, in a warning over the active window, and bans
// nothing.
BannedWordList LoadBannedWords();

// The help text beside the program; empty when it is not there.
std::filesystem::path HelpTextPath();

// Where the working state is kept: "标题组合器\工作状态.dat" in the user's
// application-data folder; empty when that folder cannot be told.
std::filesystem::path WorkingStatePath();

// The banned words of "违规词.txt" as the filter of titles and root words,
// read again only when the file's time or size changed since the last read.
class BannedWordFile {
public:
    std::shared_ptr<const BannedTitleFilter> Filter();
    // Whether the file changed since the last Filter().
    bool Changed() const;

private:
    struct Stamp {
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp CurrentStamp();

    std::shared_ptr<const BannedTitleFilter> m_filter;
    Stamp m_stamp;
};

// The user's desktop, where the file dialogs start; empty when it cannot be told.
std::wstring DesktopFolder();
