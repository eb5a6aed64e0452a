#include "app/ProgramFiles.h"

#include "util/FileBytes.h"

#include <windows.h>

#include <shlobj.h>

std::filesystem::path ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2); // cut short: again with more room
    }
    return std::filesystem::path(path).parent_path();
}

BannedWordList LoadBannedWords() {
    std::string bytes;
    if (!ReadFileBytes(ProgramFolder() / L"\u8fdd\u89c4\u8bcd.txt", bytes)) // 违规词.txt
        return BannedWordList();
    return BannedWordList::FromFileBytes(bytes);
}

std::filesystem::path HelpTextPath() {
    const std::filesystem::path path = ProgramFolder() / L"\u4f7f\u7528\u8bf4\u660e.txt"; // 使用说明.txt
    std::error_code error;
    return std::filesystem::exists(path, error) ? path : std::filesystem::path();
}

std::wstring DesktopFolder() {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path)))
        return {};
    return path;
}

std::filesystem::path WorkingStatePath() {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path)))
        return {};
    return std::filesystem::path(path) / L"\u6807\u9898\u7ec4\u5408\u5668" // 标题组合器
           / L"\u5de5\u4f5c\u72b6\u6001.dat";                            // 工作状态.dat
}
