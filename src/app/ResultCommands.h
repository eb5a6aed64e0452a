// The result box's three commands: 随机排序 puts the titles in a random order,
// 复制结果 puts them on the clipboard, 保存结果 writes them to a text file the
// user names. All run on the window's thread and never change the box's text
// except the shuffle.
#pragma once

#include "toolkit/controls/DuiEdit.h"

#include <windows.h>

#include <filesystem>
#include <string>
#include <string_view>

class ResultCommands {
public:
    void Attach(HWND owner, DuiEdit& results);

    void Shuffle();
    // As Unicode text, the titles in CR LF lines.
    void Copy();
    // Through the save dialog; a file that cannot be written is reported.
    void Save();

private:
    HWND m_owner = nullptr;
    DuiEdit* m_results = nullptr;
};

// "标题_YYYYMMDD.txt" for the given day.
std::wstring DefaultResultFileName(int year, int month, int day);

// Writes the titles as GBK with CR LF, the last line ended too, through a
// temporary file and a rename: false when the file cannot be written, and an
// older file of that name is then left as it was.
bool SaveResultText(const std::filesystem::path& path, std::string_view gbkText);
