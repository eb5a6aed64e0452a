// The root-word list's own commands: its context menu (撤销, 重做, 粘贴词根,
// 词根优化, 修改权重, 增加词根, 复制所有, 权重归一, 删除选中, 删除含违规词的词根,
// 清空列表), the
// import from a file, the paste from the clipboard and the reorderings from
// the column headers. All run on the window's thread.
//
// Every command that changes the list is an undo step (RootWordHistory); 撤销
// and 重做 are greyed while there is nothing to undo or redo.
#pragma once

#include "app/ProgramFiles.h"
#include "app/WeightDialog.h"
#include "toolkit/controls/DuiMenu.h"
#include "words/RootWordHistory.h"
#include "words/RowTable.h"

#include <functional>

class RootWordMenu {
public:
    // The menu, with its pictures; owner is the main window.
    void Build(HWND owner, RowTable& list);
    // Opens the menu at the pointer.
    void Popup();
    const DuiMenu& Items() const { return m_menu; }

    // 撤销 and Ctrl+Z: the list as it was before the last command; 重做 and
    // Ctrl+Y: as it was after it. Nothing happens when there is no step.
    void Undo();
    void Redo();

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
    // 删除含违规词的词根: every row whose word holds a banned word anywhere.
    void DeleteBannedWords();
    void Clear();
    // Clicks on the 权重 and 几率 column headers.
    void ReorderByWeight();
    void ReorderByShare();

    // The list was written outside the commands (a run's shares, a state
    // restored at start-up): the history reads it again, without a step.
    void ListChangedOutside() {
        m_history.Observe(*m_list);
        if (m_listChanged)
            m_listChanged();
    }
    // A run wrote its shares: the words are the same.
    void SharesChanged() { m_history.Observe(*m_list); }
    const RootWordHistory& History() const { return m_history; }
    // Called after every command, undo or redo that may have changed the list.
    void SetListChangedHandler(std::function<void()> handler) { m_listChanged = std::move(handler); }
    // Where 删除含违规词的词根 finds the banned words.
    void SetBannedWordFile(BannedWordFile* file) { m_bannedFile = file; }

private:
    // Runs a command that changes the list as an undo step.
    void Change(const std::function<void()>& command);

    HWND m_owner = nullptr;
    RowTable* m_list = nullptr;
    DuiMenu m_menu;
    int m_undoItem = 0; // the menu's index of 撤销
    int m_redoItem = 0;
    WeightDialog m_dialog;
    RootWordHistory m_history;
    std::function<void()> m_listChanged;
    BannedWordFile* m_bannedFile = nullptr;
};
