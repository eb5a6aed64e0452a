// The window's side of a generation run: the start button's click, the
// worker thread that composes the titles, and what the window shows while it
// runs and when it ends.
//
// The worker never touches a control. It reads the four settings from a
// snapshot that the setting boxes keep current, asks the window thread for the
// main-word lines and the root-word rows with a synchronous message when the
// engine wants them, and posts its progress, its phase and its end back.
// Every posted message carries the run's serial, so that what a stopped run
// left in the queue is dropped.
//
//   state     caption     entered by                        left by
//   idle      开始组合     program start, end of a run, stop a click that passes the checks
//   starting  开始组合     a click: the worker is started     the worker reaches its first line,
//                                                           or ends (a format error)
//   running   停止组合     the worker's first line            the worker's end; a click (stop)
//
// A click while starting does nothing: a second run cannot start.
#pragma once

#include "app/ListViewRowTable.h"
#include "generate/BannedTitleFilter.h"
#include "generate/GenerationRun.h"
#include "generate/RandomGenerator.h"
#include "toolkit/controls/DuiEdit.h"
#include "toolkit/controls/DuiListView.h"
#include "toolkit/controls/DuiPicture.h"
#include "toolkit/controls/DuiProgressBar.h"
#include "toolkit/controls/DuiShineButton.h"
#include "toolkit/core/GdiOwners.h"
#include "words/BannedWordList.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

// Messages between the worker and the main window (wParam: the run's serial).
inline constexpr UINT kMsgRunRead = WM_APP + 10;     // sent; lParam RunReadRequest*
inline constexpr UINT kMsgRunStarted = WM_APP + 11;  // lParam: the requested total
inline constexpr UINT kMsgRunProgress = WM_APP + 12; // titles accepted so far are in the counter
inline constexpr UINT kMsgRunPhase = WM_APP + 13;    // lParam: the TitleRunPhase
inline constexpr UINT kMsgRunEnded = WM_APP + 14;    // lParam: GenerationRun::End

// The controls a run works on; all belong to the main window.
struct RunControls {
    HWND window = nullptr;
    DuiWindow* host = nullptr;
    DuiShineButton* start = nullptr;
    DuiEdit* mainWords = nullptr;
    DuiEdit* results = nullptr;
    DuiListView* resultHeader = nullptr; // its column 2 is the header text
    ListViewRowTable* rootWords = nullptr;
    DuiPicture* gradient = nullptr;
    DuiEdit* lengthMin = nullptr;
    DuiEdit* lengthMax = nullptr;
    DuiEdit* positionMin = nullptr;
    DuiEdit* positionMax = nullptr;
    // Where the run's progress bar goes, over the idle one.
    DuiRect progressRect{6, 519, 638, 12};
    // Called when a run's shares have been written into the root-word list.
    std::function<void()> sharesShown;
    // Whether titles that hold a banned word are skipped (asked at each start).
    std::function<bool()> filterBannedTitles;
    // The banned words as a filter, asked for at each start.
    std::function<std::shared_ptr<const BannedTitleFilter>()> bannedFilter;
};

// Which click of the start button this is.
enum class StartClick { Single, SecondOfDouble };

class RunController {
public:
    enum class State { Idle, Starting, Running };

    RunController();
    ~RunController();
    RunController(const RunController&) = delete;
    RunController& operator=(const RunController&) = delete;

    // Keeps the controls and starts following the setting boxes.
    void Attach(const RunControls& controls);

    // The start button: the checks, then a start or a stop. The second click
    // of a double click does nothing: a seller who double-clicks by habit
    // means one start, not a run stopped a moment after it began.
    void OnStartClick(StartClick click = StartClick::Single);
    // The main window hands over the run's messages; false for any other.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    State CurrentState() const { return m_state; }
    // The message box the worker has open, if any.
    HWND WorkerMessageBox() const { return m_messageBox.load(); }
    // The run's bar; made when the first run starts.
    const DuiProgressBar& ProgressBar() const { return m_progress; }
    // The window changed size: the run's bar goes over the idle one's new place.
    void PlaceProgressBar(const DuiRect& rect);
    // What the last run gathered; nothing before the first run.
    const TitleRunState* LastRunState() const { return m_run ? &m_run->State() : nullptr; }
    // Progress messages the worker posted in the last run.
    int ProgressPosts() const { return m_progressPosts.load(); }

private:
    class Input;
    class Report;
    friend class Input;
    friend class Report;

    enum Setting { LengthMin, LengthMax, PositionMin, PositionMax, SettingCount };

    void Start();
    void Stop();
    void Finish(GenerationRun::End end);
    // Waits for the worker to end, answering its synchronous requests meanwhile.
    void WaitForWorker();
    void ShowResults(RunEnding ending);
    void ShowPhase(TitleRunPhase phase);
    void ResetProgress(std::int32_t maximum);
    static unsigned __stdcall WorkerMain(void* self);

    void SetSettingText(Setting setting, std::string text);

    RunControls m_controls;
    State m_state = State::Idle;
    DuiProgressBar m_progress;

    // Written by the window thread, read by the worker. The version moves on
    // every change, so the worker copies the texts only when one changed.
    std::mutex m_settingsLock;
    std::array<std::string, SettingCount> m_settings;
    std::atomic<std::uint32_t> m_settingsVersion{0};

    // Shared with the worker while it runs.
    std::atomic<bool> m_stop{false};
    // Set by the worker just before it posts its end: what it posted before
    // is then shown with the end, in one present.
    std::atomic<bool> m_workerEnded{false};
    std::atomic<HWND> m_messageBox{nullptr};
    std::atomic<std::int32_t> m_accepted{0};
    std::atomic<bool> m_progressPending{false};
    std::atomic<int> m_progressPosts{0};
    std::uint32_t m_serial = 0;

    // The last run's filter; it lives as long as the run.
    std::shared_ptr<const BannedTitleFilter> m_bannedFilter;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<Report> m_report;
    RandomGenerator m_random;
    std::unique_ptr<GenerationRun> m_run;
    UniqueKernelHandle m_worker;
};

// A synchronous request of the worker (kMsgRunRead).
struct RunReadRequest {
    enum class What { MainWords, RootWords } what;
    std::string* mainWords = nullptr;
    std::vector<RootWord>* rootWords = nullptr;
};
