#include "app/ResultCommands.h"

#include "app/ProgramFiles.h"
#include "app/Warning.h"
#include "generate/RandomGenerator.h"
#include "generate/ResultShuffle.h"
#include "toolkit/core/ClipboardText.h"
#include "util/AtomicFile.h"
#include "util/CodePage.h"

#include <commdlg.h>

#include <cstdio>
#include <optional>

namespace {

// The file the user names, or nothing when the dialog is cancelled.
std::optional<std::wstring> PickSaveFile(HWND owner) {
    SYSTEMTIME today{};
    GetLocalTime(&today);
    std::wstring file = DefaultResultFileName(today.wYear, today.wMonth, today.wDay);
    file.resize(32768, L'\0');
    const std::wstring folder = DesktopFolder();
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = L"*.txt\0*.txt\0";
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = DWORD(file.size());
    dialog.lpstrDefExt = L"txt";
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialog))
        return std::nullopt;
    file.resize(file.find(L'\0'));
    return file;
}

// The box holds at least one title, not only the blank lines between main words.
bool HoldsTitles(std::string_view text) {
    return text.find_first_not_of(" \r\n") != std::string_view::npos;
}

} // namespace

std::wstring DefaultResultFileName(int year, int month, int day) {
    wchar_t name[64];
    std::swprintf(name, std::size(name), L"\u6807\u9898_%04d%02d%02d.txt", year, month, day); // 标题_
    return name;
}

bool SaveResultText(const std::filesystem::path& path, std::string_view gbkText) {
    std::string bytes(gbkText);
    if (!bytes.empty() && !bytes.ends_with("\r\n"))
        bytes += "\r\n";
    return WriteFileAtomically(path, bytes);
}

void ResultCommands::Attach(HWND owner, DuiEdit& results) {
    m_owner = owner;
    m_results = &results;
}

void ResultCommands::Shuffle() {
    m_results->TakeText(ShuffleResultText(m_results->Text(), ThreadRandom()));
}

void ResultCommands::Copy() {
    const std::string text = m_results->Text();
    // An empty box leaves what the clipboard holds alone.
    if (!HoldsTitles(text)) {
        ShowWarning(m_owner, "还没有可复制的标题，剪贴板没有改动。");
        return;
    }
    if (!WriteClipboardText(m_owner, GbkToWide(text)))
        ShowWarning(m_owner, "无法写入剪贴板，请稍后再试。");
}

void ResultCommands::Save() {
    // Read before the dialog: the box may change while it is open (a run ending).
    const std::string text = m_results->Text();
    // Never a file of nothing over an older one.
    if (!HoldsTitles(text)) {
        ShowWarning(m_owner, "还没有可保存的标题。");
        return;
    }
    const std::optional<std::wstring> file = PickSaveFile(m_owner);
    if (!file)
        return;
    if (!SaveResultText(*file, text))
        ShowWarning(m_owner, "无法保存到这个文件，请换一个位置或文件名再试。\r\n生成结果仍在窗口中，没有丢失。");
}
