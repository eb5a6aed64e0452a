/*
 * Finds the folder that holds the running program and builds the banned-word and help-text paths
 * from it, plus the desktop and the working-state file in the application-data folder. It also
 * loads the banned words. BannedWordFile keeps one filter and reloads the words only when the
 * file's write time or size no longer matches the stamp saved at the last load.
 */
#include "app/ProgramFiles.h"

#include "app/Warning.h"
#include "util/FileBytes.h"

#include <windows.h>

#include <shlobj.h>

std::filesystem::path ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    // GetModuleFileNameW returns the full buffer size when the path is cut short, so the buffer
    // doubles (260, then 520, ...) until the returned length fits below it.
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

std::filesystem::path BannedWordsPath() {
    return ProgramFolder() / L"\u8fdd\u89c4\u8bcd.txt"; // 违规词.txt
}

BannedWordList LoadBannedWords() {
    const std::filesystem::path file = BannedWordsPath();
    std::string bytes;
    if (ReadFileBytes(file, bytes))
        return BannedWordList::FromFileBytes(bytes);
    // Static, so the warning appears once per process. A missing file is not warned about and
    // simply bans nothing.
    static bool warned = false;
    std::error_code error;
    if (std::filesystem::exists(file, error) && !warned) {
        warned = true;
        ShowWarning(GetActiveWindow(), "无法读取程序所在文件夹里的“违规词.txt”（可能正被别的程序占用），\r\n"
                                       "在它能读取之前不过滤违规词。");
    }
    return BannedWordList();
}

BannedWordFile::Stamp BannedWordFile::CurrentStamp() {
    std::error_code error;
    const std::filesystem::path file = BannedWordsPath();
    Stamp stamp;
    stamp.time = std::filesystem::last_write_time(file, error);
    // When the time cannot be read, the size is taken as 0, so a file that stays missing keeps
    // giving the same stamp and causes no reload.
    stamp.size = error ? 0 : std::filesystem::file_size(file, error);
    return stamp;
}

std::shared_ptr<const BannedTitleFilter> BannedWordFile::Filter() {
    const Stamp stamp = CurrentStamp();
    // Rebuilt on first use or when the stamp differs. Callers already holding the previous pointer
    // keep their old filter.
    if (!m_filter || !(stamp == m_stamp)) {
        m_filter = std::make_shared<const BannedTitleFilter>(LoadBannedWords().Words());
        m_stamp = stamp;
    }
    return m_filter;
}

bool BannedWordFile::Changed() const {
    // Before any Filter() call m_filter is empty, so this reports a change.
    return !m_filter || !(CurrentStamp() == m_stamp);
}

std::filesystem::path HelpTextPath() {
    const std::filesystem::path path = ProgramFolder() / L"\u4f7f\u7528\u8bf4\u660e.txt"; // 使用说明.txt
    std::error_code error;
    // An error while checking counts as absent.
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
