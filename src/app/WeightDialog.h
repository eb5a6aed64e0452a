// The small window that changes the weight of the current root word (修改权重)
// or adds a root word with its weight (增加词根). It is modal over the main
// window and writes its result straight into the list before it closes.
//
// After it closes, the list shows its last row unless the most recent
// confirmation (of any dialog since the program started) was an edit: a new
// word scrolls into view, an edited weight leaves the list where it was.
#pragma once

#include "words/BannedWordList.h"
#include "words/RowTable.h"

#include <windows.h>

#include <functional>

class WeightDialog {
public:
    enum class Mode { Edit, Add };

    // Shows the dialog and returns when it has closed. An addition is checked
    // against the banned words as they are when it is confirmed.
    void Open(HWND owner, RowTable& list, Mode mode, const std::function<BannedWordList()>& bannedWords);

    // The window of the dialog while it is open, or nullptr.
    HWND Window() const { return m_window; }

private:
    HWND m_window = nullptr;
    bool m_lastConfirmedEdit = false;
};
