#include "app/CaptionMenu.h"

#include "app/AppResources.h"
#include "app/ProgramFiles.h"
#include "app/Warning.h"
#include "toolkit/controls/DuiMsgBox.h"
#include "toolkit/core/ImageLoad.h"
#include "util/AtomicFile.h"
#include "util/CodePage.h"

#include <shellapi.h>

void CaptionMenu::Build(HWND owner) {
    m_owner = owner;
    Fill();
}

void CaptionMenu::Popup() {
    m_menu.Popup(m_owner);
}

void CaptionMenu::SetTopMost(bool topMost) {
    SetWindowPos(m_owner, topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_topMost = topMost;
    Fill();
}

void CaptionMenu::SetFilterBannedTitles(bool filter) {
    m_filterBannedTitles = filter;
    Fill();
}

void CaptionMenu::Fill() {
    m_menu.ClearItems();
    if (m_topMost)
        m_menu.AddRoutine(
            Utf8ToGbk("取消置顶"), [this] { SetTopMost(false); }, ResourceBytes(kMenuUnpinPicture));
    else
        m_menu.AddRoutine(
            Utf8ToGbk("窗口置顶"), [this] { SetTopMost(true); }, ResourceBytes(kMenuPinPicture));
    m_menu.AddSeparator();
    m_menu.AddRoutine(Utf8ToGbk("过滤违规标题"), [this] { SetFilterBannedTitles(!m_filterBannedTitles); });
    if (m_filterBannedTitles)
        m_menu.ItemState(m_menu.Count(), DuiMenuItemState::Checked);
    m_menu.AddRoutine(Utf8ToGbk("编辑违规词"), [this] { EditBannedWords(); });
    static constexpr struct {
        const char* text;
        const wchar_t* picture;
    } kContacts[] = {
        {"联系QQ", kMenuChatPicture},
        {"联系旺旺", kMenuShopPicture},
        {"打开官网", kMenuHomePicture},
    };
    for (const auto& contact : kContacts) {
        m_menu.AddSeparator();
        m_menu.AddRoutine(
            Utf8ToGbk(contact.text), [this] { OpenHelpText(); }, ResourceBytes(contact.picture));
    }
}

void CaptionMenu::OpenHelpText() {
    const std::filesystem::path help = HelpTextPath();
    if (help.empty()) {
        DuiMsgBoxOptions options;
        options.title = Utf8ToGbk("提示信息：");
        options.icon = DuiMsgBoxIcon::Information;
        DuiMsgBox(m_owner, Utf8ToGbk("联系方式写在程序旁的“使用说明.txt”里，\r\n这里没有找到这个文件。"),
                  options);
        return;
    }
    ShellExecuteW(m_owner, L"open", help.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void CaptionMenu::EditBannedWords() {
    const std::filesystem::path file = BannedWordsPath();
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !WriteFileAtomically(file, Utf8ToGbk(kBannedWordsExample))) {
        ShowWarning(m_owner, "无法在程序所在的文件夹里创建“违规词.txt”，请检查这个文件夹的写入权限。");
        return;
    }
    // The editor keeps its own window; the words are read again at the next
    // paste, import, addition and start, and the list's marks when the main
    // window is active again. Without an editor for .txt files, Notepad.
    const auto opened = [](HINSTANCE result) { return reinterpret_cast<INT_PTR>(result) > 32; };
    if (opened(ShellExecuteW(m_owner, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL)))
        return;
    const std::wstring quoted = L"\"" + file.wstring() + L"\"";
    if (opened(ShellExecuteW(m_owner, L"open", L"notepad.exe", quoted.c_str(), nullptr, SW_SHOWNORMAL)))
        return;
    const std::u8string path = file.u8string();
    ShowWarning(m_owner, ("无法打开“违规词.txt”，请用记事本打开它：\r\n" + std::string(path.begin(), path.end())).c_str());
}
