/*
 * Builds the root-word list's context menu and runs its commands against the RowTable given to
 * Build, which must be called before Popup or any command. Every command that edits the list goes
 * through Change, which hands it to the RootWordHistory as one undo step and then calls the
 * list-changed handler. Undo and Redo go to the history directly and call the same handler. Popup
 * greys 撤销 and 重做 from the history each time the menu opens. Import, Paste and DeleteBannedWords
 * check their input first and warn instead of editing when there is nothing to use.
 */
#include "app/RootWordMenu.h"

#include "app/AppResources.h"
#include "app/ProgramFiles.h"
#include "app/Warning.h"
#include "generate/BannedTitleFilter.h"
#include "toolkit/core/ClipboardText.h"
#include "toolkit/core/ImageLoad.h"
#include "util/CodePage.h"
#include "util/FileBytes.h"
#include "words/RootWordCommands.h"
#include "words/RootWordImport.h"
#include "words/RootWordList.h"

#include <commdlg.h>

#include <functional>

namespace {

// The file the user picks, or nothing when the dialog is cancelled.
std::optional<std::wstring> PickTextFile(HWND owner) {
    // Zero-filled, so the dialog opens with an empty name; nMaxFile below is this same count of
    // wide characters.
    wchar_t file[32768] = {};
    const std::wstring folder = DesktopFolder();
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = L"*.txt\0*.txt\0";
    dialog.lpstrFile = file;
    dialog.nMaxFile = DWORD(std::size(file));
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (!GetOpenFileNameW(&dialog))
        return std::nullopt;
    // The path ends at the first null in the buffer.
    return std::wstring(file);
}

} // namespace

void RootWordMenu::Build(HWND owner, RowTable& list) {
    m_owner = owner;
    m_list = &list;
    struct Item {
        const char* text;
        const wchar_t* picture; // nullptr: none
        void (RootWordMenu::*command)();
    };
    // The table's order is the menu's order, and each entry's member pointer is the command its
    // item runs.
    static constexpr Item kItems[] = {
        {"撤销", nullptr, &RootWordMenu::Undo},
        {"重做", nullptr, &RootWordMenu::Redo},
        {"粘贴词根", kMenuPastePicture, &RootWordMenu::Paste},
        {"词根优化", kMenuOptimisePicture, &RootWordMenu::Optimise},
        {"修改权重", kMenuWeightPicture, &RootWordMenu::EditWeight},
        {"增加词根", kMenuAddPicture, &RootWordMenu::AddWord},
        {"复制所有", kMenuCopyAllPicture, &RootWordMenu::CopyAll},
        {"权重归一", kMenuEqualWeightsPicture, &RootWordMenu::ResetWeights},
        {"删除选中", kMenuDeletePicture, &RootWordMenu::DeleteSelected},
        {"删除含违规词的词根", kMenuDeletePicture, &RootWordMenu::DeleteBannedWords},
        {"清空列表", kMenuClearPicture, &RootWordMenu::Clear},
    };
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        // A separator goes before every item except the first.
        if (i > 0)
            m_menu.AddSeparator();
        const Item& item = kItems[i];
        m_menu.AddRoutine(
            Utf8ToGbk(item.text), [this, command = item.command] { (this->*command)(); },
            item.picture ? ResourceBytes(item.picture) : ImageBytes());
        // The index kept is the menu's count just after the item is added, the value ItemState
        // receives in Popup.
        if (item.command == &RootWordMenu::Undo)
            m_undoItem = m_menu.Count();
        if (item.command == &RootWordMenu::Redo)
            m_redoItem = m_menu.Count();
    }
}

void RootWordMenu::Popup() {
    const auto state = [](bool enabled) {
        return enabled ? DuiMenuItemState::Normal : DuiMenuItemState::Disabled;
    };
    // Refreshed on every open, because commands, undo and redo between opens change what the
    // history can do.
    m_menu.ItemState(m_undoItem, state(m_history.CanUndo()));
    m_menu.ItemState(m_redoItem, state(m_history.CanRedo()));
    m_menu.Popup(m_owner);
}

void RootWordMenu::Undo() {
    m_history.Undo(*m_list);
    if (m_listChanged)
        m_listChanged();
}

void RootWordMenu::Redo() {
    m_history.Redo(*m_list);
    if (m_listChanged)
        m_listChanged();
}

void RootWordMenu::Import() {
    const std::optional<std::wstring> file = PickTextFile(m_owner);
    if (!file)
        return; // cancelled: the list stays as it was
    std::string bytes;
    if (!ReadFileBytes(*file, bytes)) {
        // Nothing is lost: the list is left as it was.
        ShowWarning(m_owner, "无法读取这个文件，词根列表没有改动。");
        return;
    }
    std::size_t loaded = 0;
    // Change takes a function returning nothing, so the loaded count comes out through the
    // reference capture.
    Change([&] { loaded = ImportRootWords(bytes, LoadBannedWords(), *m_list); });
    if (loaded == 0)
        ShowWarning(m_owner, "这个文件里没有可用的词根，词根列表没有改动。");
}

void RootWordMenu::Paste() {
    const std::optional<std::wstring> text = ReadClipboardText(m_owner);
    // Text that is present but unreadable is told apart from no text at all, so a busy clipboard
    // never runs the paste.
    if (!text && ClipboardHasText()) {
        // Text is there but another program holds the clipboard: an empty
        // paste would clear the list.
        ShowWarning(m_owner, "剪贴板正被其他程序占用，请稍后再粘贴。\r\n词根列表没有改动。");
        return;
    }
    // No text at all (a picture, or nothing) pastes as an empty text: no word.
    const std::u16string utf16 = text ? std::u16string(text->begin(), text->end()) : std::u16string();
    std::size_t loaded = 0;
    Change([&] { loaded = PasteRootWords(Utf16ToGbk(utf16), LoadBannedWords(), *m_list); });
    if (loaded == 0)
        ShowWarning(m_owner, "剪贴板里没有可用的词根，词根列表没有改动。");
}

void RootWordMenu::Optimise() {
    Change([this] { OptimiseRootWords(*m_list); });
}

void RootWordMenu::EditWeight() {
    // Without an editable row the dialog never opens and no undo step is made.
    if (!CanEditWeight(*m_list))
        return;
    // The dialog writes into the list when it is confirmed, before it closes.
    Change([this] { m_dialog.Open(m_owner, *m_list, WeightDialog::Mode::Edit, LoadBannedWords); });
}

void RootWordMenu::AddWord() {
    // Shown before the dialog and outside Change.
    ShowLastRow(*m_list);
    Change([this] { m_dialog.Open(m_owner, *m_list, WeightDialog::Mode::Add, LoadBannedWords); });
}

void RootWordMenu::CopyAll() {
    const std::u16string text = GbkToUtf16(CopyAllRootWords(*m_list));
    if (!WriteClipboardText(m_owner, std::wstring(text.begin(), text.end())))
        ShowWarning(m_owner, "无法写入剪贴板，请稍后再试。");
}

void RootWordMenu::ResetWeights() {
    Change([this] { ::ResetWeights(*m_list); });
}

void RootWordMenu::DeleteSelected() {
    Change([this] { DeleteSelectedRows(*m_list); });
}

void RootWordMenu::DeleteBannedWords() {
    // Uses the banned-word file's filter when one is set; otherwise a filter is built from
    // LoadBannedWords on every call.
    const std::shared_ptr<const BannedTitleFilter> filter =
        m_bannedFile ? m_bannedFile->Filter() : std::make_shared<const BannedTitleFilter>(LoadBannedWords().Words());
    std::vector<int> rows;
    // Rows are numbered from 1 to RowCount inclusive.
    for (int row = 1; row <= m_list->RowCount(); ++row) {
        if (filter->Holds(m_list->CellText(row, kWordColumn)))
            rows.push_back(row);
    }
    if (rows.empty()) {
        // An empty filter means no banned words were found at all, which gets its own message
        // instead of the no-match one.
        ShowWarning(m_owner, filter->Empty() ? "程序所在的文件夹里没有“违规词.txt”，或者其中没有违规词。"
                                            : "没有含违规词的词根，词根列表没有改动。");
        return;
    }
    // The rows are collected before Change, so all of them are deleted together in one undo step.
    Change([&] { DeleteRootWordRows(*m_list, rows); });
}

void RootWordMenu::Clear() {
    Change([this] { ClearRootWords(*m_list); });
}

void RootWordMenu::ReorderByWeight() {
    Change([this] { ::ReorderByWeight(*m_list); });
}

void RootWordMenu::ReorderByShare() {
    Change([this] { ::ReorderByShare(*m_list); });
}

void RootWordMenu::Change(const std::function<void()>& command) {
    // The history wraps the command and records the step; the handler then runs even if the
    // command left the list as it was.
    m_history.Change(*m_list, command);
    if (m_listChanged)
        m_listChanged();
}
