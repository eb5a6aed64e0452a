// The files the program finds beside itself: the banned words ("违规词.txt")
// and its help text ("使用说明.txt").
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

// The user's desktop, where the file dialogs start; empty when it cannot be told.
std::wstring DesktopFolder();
