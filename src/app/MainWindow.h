// The program's main window: its layout (every control at its place, in the
// order it is made) and the command behind each control.
//
//   control                         event           command
//   导入词根                         click           import root words from a file
//   开始组合 / 停止组合               click           start or stop a run
//   随机排序, 复制结果, 保存结果       click           shuffle, copy or save the results
//   the zones over 权重 and 几率      click           reorder the list by weight or share
//   the root-word list              right press     the root-word menu
//   the caption's menu button       click           the caption menu
//   the four help icons             enter / leave   show / hide their balloon
//   Ctrl+V anywhere, the pointer    key press       paste root words
//   over the root-word list
//   Ctrl+Z / Ctrl+Y, the same way   key press       undo / redo the last list command
//
// The shortcuts act only when the main window takes input (no dialog, message
// box or menu of the program is open) and its keys do not go to an edit box.
#pragma once

#include "app/CaptionMenu.h"
#include "app/ListViewRowTable.h"
#include "app/ProgramFiles.h"
#include "app/ResultCommands.h"
#include "app/RootWordMenu.h"
#include "app/RunController.h"
#include "app/layout/MainLayout.h"
#include "app/state/WorkingState.h"
#include "app/state/WorkingStateSaver.h"
#include "toolkit/controls/DuiBalloon.h"
#include "toolkit/controls/DuiEdit.h"
#include "toolkit/controls/DuiGroupBox.h"
#include "toolkit/controls/DuiLabel.h"
#include "toolkit/controls/DuiLinkLabel.h"
#include "toolkit/controls/DuiListView.h"
#include "toolkit/controls/DuiPicture.h"
#include "toolkit/controls/DuiProgressBar.h"
#include "toolkit/controls/DuiShineButton.h"
#include "toolkit/core/DuiWindow.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Where the main window stands at its first start.
inline constexpr int kMainLeft = 50;
inline constexpr int kMainTop = 50;

// Posted to the main window by the keyboard hook for a shortcut of the root-word list
// (wParam: ListShortcut); the window checks where the pointer is.
inline constexpr UINT kMsgListShortcut = WM_APP + 1;
enum class ListShortcut : WPARAM { Paste = 'V', Undo = 'Z', Redo = 'Y' };

class MainWindow {
public:
    MainWindow() = default;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Makes the window and everything in it, fills it with a kept working
    // state when there is one and shows it (with its opening animation, or at
    // once); false when the window or its host cannot be made.
    bool Create(HINSTANCE instance, bool animate = true, const WorkingState* state = nullptr);
    // From now on the working state is written to `file` a moment after each
    // change (checked once a second) and when the window closes.
    void KeepState(std::filesystem::path file);
    // The working state as the window holds it now. The root words share
    // their blocks with the undo history: nothing is copied row by row.
    std::shared_ptr<WorkingState> CaptureState();
    // What the once-a-second check runs: when anything changed since the
    // state was last handed over, a new one goes to the saving thread.
    void SaveStateIfChanged();
    // The last save, when the window closes or the session ends: the state
    // is handed over and waited for; false when it could not be written.
    bool SaveStateAndWait();
    // Asked at close when the last save failed: true when the user closes
    // all the same; otherwise the program goes on saving.
    bool CloseWithoutSavedState();
    // For a second copy of the program: brings the running copy's window to
    // the front, restored if it was minimised.
    static void ShowRunningCopy();
    HWND Window() const { return m_window; }

    // ---- The controls other parts of the program work on ----
    DuiListView& RootWordList() { return m_rootWords; }
    // The same list as the root-word commands see it.
    RowTable& RootWordRows() { return m_rootWordRows; }
    DuiEdit& MainWordBox() { return m_mainWords; }
    DuiEdit& ResultBox() { return m_results; }
    ResultCommands& Results() { return m_resultCommands; }
    DuiListView& ResultHeader() { return m_resultHeader; }
    DuiShineButton& StartButton() { return m_start; }
    DuiPicture& GradientPicture() { return m_gradient; }
    DuiEdit& LengthMinBox() { return m_lengthMin; }
    DuiEdit& LengthMaxBox() { return m_lengthMax; }
    DuiEdit& PositionMaxBox() { return m_positionMax; }
    RunController& Run() { return m_run; }

private:
    static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    // MainWindow.cpp: the layout.
    void BuildControls();
    void BuildLists(const MainLayout& at);
    void BuildBoxes(const MainLayout& at);
    void BuildButtons(const MainLayout& at);
    void BuildHelpIcons(const MainLayout& at);
    // Moves every control to its place for a window of this size.
    void Layout(int width, int height);

    // MainWindowState.cpp: the working state.
    // What tells whether the state changed since it was last handed over.
    struct StateMarks {
        std::uint64_t rootWords = 0;
        std::array<std::uint64_t, 6> boxes{}; // main words, the four settings, results
        std::string resultHeader;
        bool topMost = false;
        bool filterBannedTitles = true;
        std::optional<WindowPlace> window;
        std::optional<WindowSize> windowSize;
        bool operator==(const StateMarks&) const = default;
    };
    void ApplyState(const WorkingState& state);
    // Notes the window's place and size while it is neither minimised nor
    // maximised: what a restore goes back to, and what is kept.
    void NoteRestoredRect();
    StateMarks CurrentStateMarks();
    static void CALLBACK OnStateTimer(HWND window, UINT, UINT_PTR, DWORD) noexcept;

    // MainWindowCommands.cpp: what the controls do.
    void WireCommands();
    void OnKeyPress(int heldModifier, int virtualKey);
    void OnListShortcut(ListShortcut shortcut);
    // WM_CLOSE, before the window goes: false keeps it open.
    bool OnCloseRequest();
    // Colours the rows whose word holds a banned word and keeps that word for
    // the row's tooltip; the banned words are read again.
    void MarkBannedWords();
    // The window became active: the marks follow a banned-word file that was
    // edited meanwhile (编辑违规词).
    void OnActivated();
    void ShowBannedWordTip();
    bool ListShortcutApplies() const;
    void ShowHelp(const char* utf8Markup);

    HWND m_window = nullptr;
    DuiWindow m_host;
    DuiGroupBox m_frame;
    DuiPicture m_icon;
    DuiLabel m_title;
    DuiListView m_rootWords;
    ListViewRowTable m_rootWordRows{m_rootWords};
    DuiListView m_mainWordHeader;
    DuiPicture m_mainWordHelp;
    DuiListView m_resultHeader;
    DuiEdit m_mainWords;
    DuiEdit m_results;
    DuiLabel m_lengthCaption;
    DuiLabel m_lengthDash;
    DuiEdit m_lengthMin;
    DuiEdit m_lengthMax;
    DuiShineButton m_import;
    DuiShineButton m_start;
    DuiShineButton m_copy;
    DuiShineButton m_save;
    DuiLabel m_positionCaption;
    DuiEdit m_positionMin;
    DuiLabel m_positionDash;
    DuiEdit m_positionMax;
    RootWordMenu m_rootWordMenu;
    DuiLinkLabel m_weightZone;
    DuiLinkLabel m_shareZone;
    CaptionMenu m_captionMenu;
    DuiPicture m_lengthHelp;
    DuiPicture m_positionHelp;
    DuiShineButton m_shuffle;
    DuiPicture m_shuffleHelp;
    DuiPicture m_gradient;
    DuiLabel m_resultOverlay;
    DuiProgressBar m_idleProgress;
    DuiBalloon m_balloon;
    RunController m_run;
    bool m_startSecondPress = false; // the start button's press is a double click's second
    ResultCommands m_resultCommands;
    std::unique_ptr<WorkingStateSaver> m_stateSaver;
    StateMarks m_savedMarks;
    std::optional<WindowPlace> m_lastPlace; // the restored window's place, when last seen
    std::optional<WindowSize> m_lastSize;   // its size, and whether the window is maximised
    bool m_saveFailureShown = false;
    std::vector<std::string> m_bannedWordOfRow; // by row - 1; empty: none
    bool m_rowsMarked = false;
    BannedWordFile m_bannedWords;
    int m_tipRow = -1;
};
