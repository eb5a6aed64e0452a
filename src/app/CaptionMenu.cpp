#include "app/CaptionMenu.h"

#include "app/AppResources.h"
#include "app/ProgramFiles.h"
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
        DuiMsgBoxOptions options;
        options.title = Utf8ToGbk("提示信息：");
        options.icon = DuiMsgBoxIcon::Warning;
        DuiMsgBox(m_owner, Utf8ToGbk("无法在程序所在的文件夹里创建“违规词.txt”，请检查这个文件夹的写入权限。"),
                  options);
        return;
    }
    // The editor keeps its own window; the words are read again at the next
    // paste, import, addition and start.
    ShellExecuteW(m_owner, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
