// The menu of the caption's menu button: the top-most toggle (窗口置顶 /
// 取消置顶), the banned-word items (过滤违规标题, checked while titles that
// hold a banned word are skipped; 编辑违规词, which opens "违规词.txt" in the
// user's text editor) and three contact items. The program carries no address
// of its own to contact: those items open the help text beside the program.
#pragma once

#include "toolkit/controls/DuiMenu.h"

class CaptionMenu {
public:
    void Build(HWND owner);
    void Popup();
    bool TopMost() const { return m_topMost; }
    // Makes the window always on top (or not) and the first item say the other.
    void SetTopMost(bool topMost);
    bool FilterBannedTitles() const { return m_filterBannedTitles; }
    void SetFilterBannedTitles(bool filter);
    const DuiMenu& Items() const { return m_menu; }

private:
    void Fill();
    void OpenHelpText();
    void EditBannedWords();

    HWND m_owner = nullptr;
    DuiMenu m_menu;
    bool m_topMost = false;
    bool m_filterBannedTitles = true;
};
