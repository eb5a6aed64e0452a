// The files the program finds beside itself (the banned words, "违规词.txt",
// and its help text, "使用说明.txt") and the one it keeps for the user.
#pragma once

#include "words/BannedWordList.h"

#include <filesystem>
#include <string>

// The folder that holds the running program; empty when it cannot be told.
std::filesystem::path ProgramFolder();

// Read anew at each use, as the user may have edited it; nothing is banned
// without the file.
BannedWordList LoadBannedWords();

// The help text beside the program; empty when it is not there.
std::filesystem::path HelpTextPath();

// Where the working state is kept: "标题组合器\工作状态.dat" in the user's
// application-data folder; empty when that folder cannot be told.
std::filesystem::path WorkingStatePath();

// The user's desktop, where the file dialogs start; empty when it cannot be told.
std::wstring DesktopFolder();
