// The root-word list's own commands: its context menu (粘贴词根, 词根优化,
// 修改权重, 增加词根, 复制所有, 权重归一, 删除选中, 清空列表), the import from a
// file and the paste from the clipboard. All run on the window's thread.
#pragma once

#include "app/WeightDialog.h"
#include "toolkit/controls/DuiMenu.h"
#include "words/RowTable.h"

class RootWordMenu {
public:
    // The menu, with its pictures; owner is the main window.
    void Build(HWND owner, RowTable& list);
    // Opens the menu at the pointer.
    void Popup();

    // 导入词根: the list is replaced by the words of a file the user picks.
    void Import();
    // 粘贴词根 and Ctrl+V: the list is replaced by the words on the clipboard.
    // A file or a clipboard without a usable word leaves the list as it was,
    // and a warning says so.
    void Paste();
    void Optimise();
    void EditWeight();
    void AddWord();
    void CopyAll();
    void ResetWeights();
    void DeleteSelected();
    void Clear();

private:
    HWND m_owner = nullptr;
    RowTable* m_list = nullptr;
    DuiMenu m_menu;
    WeightDialog m_dialog;
};
