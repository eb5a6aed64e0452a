#include "app/RunController.h"

#include "generate/MainWordSpec.h"
#include "generate/RunResults.h"
#include "generate/RunTexts.h"
#include "toolkit/controls/DuiMsgBox.h"
#include "toolkit/core/ToolkitStartup.h"
#include "toolkit/layout/Colour.h"
#include "words/RootWordList.h"

#include <process.h>

#include <chrono>
#include <optional>

namespace {

// The run's bar: both colours the same green, nearly opaque.
constexpr Argb kRunBarColour = MakeArgb(254, 101, 204, 151);

// The worker posts progress at most this often; the last title always goes.
constexpr auto kProgressInterval = std::chrono::milliseconds(15);

// The run's texts are portable and know no toolkit: their icons meet the box's here.
DuiMsgBoxIcon BoxIcon(RunMessageIcon icon) {
    switch (icon) {
    case RunMessageIcon::FailureNotice:
        return DuiMsgBoxIcon::FailureNotice;
    case RunMessageIcon::MissingInputNotice:
        return DuiMsgBoxIcon::MissingInputNotice;
    case RunMessageIcon::Error:
        break;
    }
    return DuiMsgBoxIcon::Error;
}

DuiMsgBoxResult ShowRunMessage(HWND owner, const RunMessage& message,
                               std::function<void(HWND, int, int)> created = {}) {
    DuiMsgBoxOptions options;
    options.title = message.title;
    options.icon = BoxIcon(message.icon);
    options.created = std::move(created);
    return DuiMsgBox(owner, message.text, options);
}

} // namespace

// What the engine reads, from the worker thread.
class RunController::Input : public TitleEngineInput {
public:
    explicit Input(RunController& run) : m_run(run) {}

    // What the start click read, for the run's start and its first line: the
    // window thread is busy with the click and would keep the worker waiting.
    // Later lines ask the window again.
    void Prime(std::string mainWords, std::vector<RootWord> rows) {
        m_primedText = std::move(mainWords);
        m_primedRows = std::move(rows);
    }
    void ForgetPrimed() {
        m_primedText.reset();
        m_primedRows.reset();
    }

    std::string MainWordBoxText() override {
        if (m_primedText)
            return *m_primedText;
        std::string text;
        RunReadRequest request{RunReadRequest::What::MainWords, &text, nullptr};
        SendMessageW(m_run.m_controls.window, kMsgRunRead, 0, reinterpret_cast<LPARAM>(&request));
        return text;
    }
    std::vector<RootWord> RootWords() override {
        if (m_primedRows) {
            std::vector<RootWord> rows = std::move(*m_primedRows);
            m_primedRows.reset();
            return rows;
        }
        std::vector<RootWord> rows;
        RunReadRequest request{RunReadRequest::What::RootWords, nullptr, &rows};
        SendMessageW(m_run.m_controls.window, kMsgRunRead, 0, reinterpret_cast<LPARAM>(&request));
        return rows;
    }
    std::string MinimumLengthText() override { return Setting(LengthMin); }
    std::string MaximumLengthText() override { return Setting(LengthMax); }
    std::string PositionMinimumText() override { return Setting(PositionMin); }
    std::string PositionMaximumText() override { return Setting(PositionMax); }

private:
    // Read several times per attempt: the texts are copied again only after
    // a box has changed.
    const std::string& Setting(RunController::Setting setting) {
        const std::uint32_t version = m_run.m_settingsVersion.load(std::memory_order_acquire);
        if (version != m_version) {
            std::lock_guard lock(m_run.m_settingsLock);
            m_settings = m_run.m_settings;
            m_version = m_run.m_settingsVersion.load(std::memory_order_relaxed);
        }
        return m_settings[setting];
    }

    RunController& m_run;
    std::optional<std::string> m_primedText;
    std::optional<std::vector<RootWord>> m_primedRows;
    std::array<std::string, SettingCount> m_settings;
    std::uint32_t m_version = ~0u; // no copy yet: the boxes' version starts at 0
};

// Where the engine reports, from the worker thread: everything leaves as a
// posted message except the failure messages, which the worker shows itself.
class RunController::Report : public TitleEngineReport {
public:
    explicit Report(RunController& run) : m_run(run) {}

    void Begin(std::uint32_t serial) {
        m_serial = serial;
        m_requested = 0;
        m_phase = TitleRunPhase::Idle;
        m_lastPost = {};
    }

    void RunStarted(std::int32_t requestedTotal) override {
        m_requested = requestedTotal;
        Post(kMsgRunStarted, requestedTotal);
    }

    void TitleAccepted(const AcceptedTitle&) override {
        const std::int32_t accepted = ++m_run.m_accepted;
        const auto now = std::chrono::steady_clock::now();
        if (m_run.m_progressPending.load() || (now - m_lastPost < kProgressInterval && accepted < m_requested))
            return;
        if (!m_run.m_progressPending.exchange(true)) {
            m_lastPost = now;
            ++m_run.m_progressPosts;
            Post(kMsgRunProgress, 0);
        }
    }

    void PhaseChanged(TitleRunPhase phase) override {
        // The first line is set up: later reads go to the window.
        m_run.m_input->ForgetPrimed();
        if (phase != m_phase) {
            m_phase = phase;
            Post(kMsgRunPhase, LPARAM(phase));
        }
    }

    void ShowMessage(const RunMessage& message) override {
        if (m_run.m_stop.load())
            return;
        // A window of this thread; the main window stays usable meanwhile.
        // A stop closes it with WM_CLOSE: the box is published before the
        // stop flag is read again, so one of the two always sees the other.
        ShowRunMessage(m_run.m_controls.window, message, [this](HWND box, int, int) {
            m_run.m_messageBox.store(box);
            if (m_run.m_stop.load())
                PostMessageW(box, WM_CLOSE, 0, 0);
        });
        m_run.m_messageBox.store(nullptr);
    }

    bool StopRequested() override { return m_run.m_stop.load(std::memory_order_relaxed); }

    void Post(UINT message, LPARAM lParam) { PostMessageW(m_run.m_controls.window, message, m_serial, lParam); }

private:
    RunController& m_run;
    std::uint32_t m_serial = 0;
    std::int32_t m_requested = 0;
    TitleRunPhase m_phase = TitleRunPhase::Idle;
    std::chrono::steady_clock::time_point m_lastPost{};
};

RunController::RunController() : m_input(std::make_unique<Input>(*this)), m_report(std::make_unique<Report>(*this)) {}

RunController::~RunController() {
    if (m_worker) {
        m_stop = true;
        WaitForWorker();
    }
}

void RunController::Attach(const RunControls& controls) {
    m_controls = controls;
    const std::pair<DuiEdit*, Setting> boxes[] = {
        {controls.lengthMin, LengthMin},
        {controls.lengthMax, LengthMax},
        {controls.positionMin, PositionMin},
        {controls.positionMax, PositionMax},
    };
    for (const auto& [box, setting] : boxes) {
        SetSettingText(setting, box->Text());
        box->SetChangeHandler([this, setting = setting](DuiEdit& edit) { SetSettingText(setting, edit.Text()); });
    }
}

void RunController::SetSettingText(Setting setting, std::string text) {
    std::lock_guard lock(m_settingsLock);
    m_settings[setting] = std::move(text);
    m_settingsVersion.fetch_add(1, std::memory_order_release);
}

void RunController::OnStartClick(StartClick click) {
    if (click == StartClick::SecondOfDouble)
        return;
    // The checks come first on every click, a stop included.
    if (const std::optional<RunMessage> failed =
            CheckBeforeStart(m_controls.mainWords->Text(), std::size_t(m_controls.rootWords->RowCount()))) {
        ShowRunMessage(m_controls.window, *failed);
        return;
    }
    if (m_state == State::Starting)
        return; // the worker has not reached its first line yet
    m_controls.host->ChangeInOnePresent([this] {
        m_controls.gradient->Visible(false);
        m_controls.resultHeader->SetColumnText(2, ResultHeaderIdleText());
        if (m_state == State::Idle)
            Start();
        else
            Stop();
    });
}

void RunController::Start() {
    m_worker.reset(); // the last run's worker, long ended
    m_controls.results->SetText("");
    ++m_serial;
    m_stop = false;
    m_workerEnded = false;
    m_accepted = 0;
    m_progressPending = false;
    m_progressPosts = 0;
    m_report->Begin(m_serial);
    m_input->Prime(m_controls.mainWords->Text(), ReadRootWords(*m_controls.rootWords));
    const bool filter = m_controls.filterBannedTitles && m_controls.filterBannedTitles() && m_controls.bannedFilter;
    m_bannedFilter = filter ? m_controls.bannedFilter() : nullptr;
    m_run = std::make_unique<GenerationRun>(*m_input, *m_report, m_random, m_bannedFilter.get());
    m_run->CountShares(); // so that a stop does not count over every title made
    m_worker.reset(
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &RunController::WorkerMain, this, 0, nullptr)));
    if (m_worker)
        m_state = State::Starting;
}

unsigned __stdcall RunController::WorkerMain(void* parameter) {
    auto* self = static_cast<RunController*>(parameter);
    GenerationRun::End end = GenerationRun::End::Completed;
    try {
        end = self->m_run->Run();
    } catch (const std::exception&) {
        // Out of memory in the middle of a line: what was made is shown.
    }
    ReleaseThreadResources(); // the message boxes' pictures and font
    self->m_workerEnded = true;
    self->m_report->Post(kMsgRunEnded, LPARAM(end));
    return 0;
}

void RunController::Stop() {
    m_stop = true;
    WaitForWorker();
    m_state = State::Idle;
    ShowResults(RunEnding::Stopped);
}

void RunController::Finish(GenerationRun::End end) {
    WaitForWorker();
    m_state = State::Idle;
    if (end == GenerationRun::End::FormatError)
        return; // no title was made: the box stays empty and the picture hidden
    m_controls.gradient->Visible(true);
    ShowResults(RunEnding::Finished);
}

void RunController::WaitForWorker() {
    if (!m_worker)
        return;
    HWND closed = nullptr;
    for (;;) {
        if (HWND box = m_messageBox.load(); box && box != closed) {
            PostMessageW(box, WM_CLOSE, 0, 0);
            closed = box;
        }
        // Sent messages only: the worker may be waiting on a read request,
        // and nothing the user does may run before the run has ended.
        const HANDLE worker = m_worker.get();
        const DWORD woken = MsgWaitForMultipleObjects(1, &worker, FALSE, 10, QS_SENDMESSAGE);
        if (woken == WAIT_OBJECT_0 || woken == WAIT_FAILED)
            return;
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

void RunController::ShowResults(RunEnding ending) {
    RunResults results = CollectRunResults(m_run->State(), ReadRootWords(*m_controls.rootWords), ending);
    m_controls.results->TakeText(std::move(results.resultText));
    m_controls.resultHeader->SetColumnText(2, results.headerText);
    DuiListView& list = m_controls.rootWords->List();
    const int rows = std::min(list.RowCount(), int(results.shares.size()));
    // Only the share cells in sight whose text changed are drawn again.
    for (int row = 1; row <= rows; ++row)
        list.SetCellText(row, kShareColumn, results.shares[std::size_t(row - 1)]);
    if (m_controls.sharesShown)
        m_controls.sharesShown();
    m_progress.Position(0);
    ShowPhase(TitleRunPhase::Idle);
}

// The start button's caption follows the run's phase; the first line being
// composed makes a starting run a running one.
void RunController::ShowPhase(TitleRunPhase phase) {
    const bool composing = phase == TitleRunPhase::Composing;
    m_controls.start->SetText(composing ? StopCaptionText() : StartCaptionText());
    if (composing)
        m_state = State::Running;
}

void RunController::PlaceProgressBar(const DuiRect& rect) {
    m_controls.progressRect = rect;
    if (m_progress.GetHandle())
        m_progress.Move(rect.x, rect.y, rect.width, rect.height, false);
}

void RunController::ResetProgress(std::int32_t maximum) {
    if (!m_progress.GetHandle()) {
        // Over the idle bar, made once and kept for every later run.
        m_progress.Create(m_controls.window, m_controls.progressRect);
        m_progress.SetBarColours(kRunBarColour, kRunBarColour);
    }
    m_progress.Position(0);
    m_progress.SetRange(0, maximum);
}

bool RunController::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kMsgRunRead) {
        auto& request = *reinterpret_cast<RunReadRequest*>(lParam);
        if (request.what == RunReadRequest::What::MainWords)
            *request.mainWords = m_controls.mainWords->Text();
        else
            *request.rootWords = ReadRootWords(*m_controls.rootWords);
        return true;
    }
    if (message < kMsgRunStarted || message > kMsgRunEnded)
        return false;
    // What a stopped or finished run left in the queue is dropped.
    if (std::uint32_t(wParam) != m_serial || m_state == State::Idle)
        return true;
    if (message == kMsgRunEnded) {
        m_controls.host->ChangeInOnePresent([this, lParam] {
            m_progress.Position(m_accepted.load());
            Finish(GenerationRun::End(lParam));
        });
        return true;
    }
    // Once the worker has ended, its end is already in the queue behind this
    // message and presents the window once for all of them.
    std::optional<DuiPaintSuspension> quiet;
    if (m_workerEnded)
        quiet.emplace(*m_controls.host);
    switch (message) {
    case kMsgRunStarted:
        ResetProgress(std::int32_t(lParam));
        break;
    case kMsgRunProgress:
        // Cleared before the counter is read, so a title counted after the
        // read posts again.
        m_progressPending = false;
        m_progress.Position(m_accepted.load());
        break;
    case kMsgRunPhase:
        ShowPhase(TitleRunPhase(lParam));
        break;
    }
    return true;
}
