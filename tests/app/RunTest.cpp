// Generation runs in the real main window: the worker thread, what the window
// shows at the end and after a stop, the messages of both threads, and the
// result commands.
#include "ModalBoxes.h"
#include "app/MainWindow.h"
#include "app/ResultCommands.h"
#include "app/state/WorkingStateFile.h"
#include "toolkit/core/ClipboardText.h"
#include "util/CodePage.h"
#include "util/FileBytes.h"
#include "util/TextSplit.h"
#include "words/RootWordCommands.h"
#include "words/RootWordList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Distinct two-character words, none of them inside a main word used here.
std::vector<std::string> Words(int count) {
    const std::u16string pool = Utf8ToUtf16("春夏秋冬新款韩版修身显瘦时尚百搭气质优雅休闲宽松长短中大码女装潮流复古简约纯棉透气舒适");
    std::vector<std::string> words;
    for (std::size_t i = 0; i < pool.size() && int(words.size()) < count; ++i)
        for (std::size_t j = 0; j < pool.size() && int(words.size()) < count; ++j)
            if (i != j)
                words.push_back(Utf16ToGbk(std::u16string{pool[i], pool[j]}));
    return words;
}

// Pumps the thread's messages until done() holds; false after a minute.
template <class Done>
bool PumpUntil(Done done) {
    const ULONGLONG start = GetTickCount64();
    while (!done()) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (GetTickCount64() - start > 60000)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return true;
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class RunTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_window = new MainWindow;
        ASSERT_TRUE(s_window->Create(GetModuleHandleW(nullptr), false));
    }

    void SetUp() override {
        w().ResultBox().SetText("");
        Settings("58", "60");
    }

    // A test that failed half-way leaves no run behind for the next one.
    void TearDown() override {
        PumpUntil([] {
            if (HWND box = w().Run().WorkerMessageBox())
                PostMessageW(box, WM_CLOSE, 0, 0);
            return w().Run().CurrentState() == RunController::State::Idle;
        });
    }

    static MainWindow& w() { return *s_window; }

    static void FillList(int count, const char* zeroWeightWord = nullptr) {
        ClearRootWords(w().RootWordRows());
        for (const std::string& word : Words(count))
            AppendRootWord(w().RootWordRows(), word, "1");
        if (zeroWeightWord)
            AppendRootWord(w().RootWordRows(), Gbk(zeroWeightWord), "0");
    }

    // The run reads the boxes through their change handlers.
    static void Settings(const char* lengthMin, const char* lengthMax) {
        w().LengthMinBox().SetText(lengthMin);
        w().LengthMaxBox().SetText(lengthMax);
    }

    static void Start(const char* mainWordsUtf8) {
        w().MainWordBox().SetText(Gbk(mainWordsUtf8));
        w().Run().OnStartClick();
    }

    static bool RunToEnd(const char* mainWordsUtf8) {
        Start(mainWordsUtf8);
        return PumpUntil([] { return w().Run().CurrentState() == RunController::State::Idle; });
    }

    static std::vector<std::string> Titles() {
        const std::string text = w().ResultBox().Text();
        return text.empty() ? std::vector<std::string>() : SplitLines(text);
    }

    static std::string Utf8(const std::string& gbk) { return GbkToUtf8(gbk); }

    static MainWindow* s_window;
};

MainWindow* RunTest::s_window = nullptr;

// Every title is unique, holds its main word and has a length in range.
void ExpectValidTitles(const std::vector<std::string>& titles, const std::vector<std::string>& mainWords,
                       std::size_t lengthMin, std::size_t lengthMax) {
    std::set<std::string> unique(titles.begin(), titles.end());
    EXPECT_EQ(unique.size(), titles.size()) << "duplicate titles";
    for (const std::string& title : titles) {
        EXPECT_GE(title.size(), lengthMin) << GbkToUtf8(title);
        EXPECT_LE(title.size(), lengthMax) << GbkToUtf8(title);
        bool holdsOne = false;
        for (const std::string& main : mainWords)
            holdsOne = holdsOne || title.find(main) != std::string::npos;
        EXPECT_TRUE(holdsOne) << GbkToUtf8(title);
    }
}

TEST_F(RunTest, ARunMakesTheTitlesAskedForAndShowsThemWhenItEnds) {
    FillList(40, "女装");
    const struct {
        const char* lines;
        std::vector<std::pair<const char*, int>> made; // main word, titles in order
        const char* lengthMin = "58";
        const char* lengthMax = "60";
    } runs[] = {
        {"连衣裙--100", {{"连衣裙", 100}}},
        {"连衣裙--100\r\n吊带裙--50", {{"连衣裙", 100}, {"吊带裙", 50}}},
        {"连衣裙--1500", {{"连衣裙", 1500}}},
        {"连衣裙--20", {{"连衣裙", 20}}, "98", "100"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.lines);
        Settings(run.lengthMin, run.lengthMax);
        ASSERT_TRUE(RunToEnd(run.lines));
        const std::vector<std::string> titles = Titles();
        std::size_t at = 0, total = 0;
        for (const auto& [main, count] : run.made) {
            total += std::size_t(count);
            ASSERT_LE(at + std::size_t(count), titles.size());
            std::vector<std::string> part(titles.begin() + std::ptrdiff_t(at), titles.begin() + std::ptrdiff_t(at + count));
            ExpectValidTitles(part, {Gbk(main)}, std::stoul(run.lengthMin), std::stoul(run.lengthMax));
            at += std::size_t(count);
        }
        EXPECT_EQ(titles.size(), total);
        EXPECT_EQ(Utf8(w().ResultHeader().ColumnText(2)), "生成结果【本次共生成" + std::to_string(total) + "个标题】");
        EXPECT_EQ(Utf8(w().StartButton().Text()), "开始组合");
        EXPECT_TRUE(w().GradientPicture().Visible());
        const DuiProgressBar& bar = w().Run().ProgressBar();
        EXPECT_EQ(bar.Maximum(), int(total));
        EXPECT_EQ(const_cast<DuiProgressBar&>(bar).Position(), 0);
        EXPECT_EQ(bar.BarColour1(), MakeArgb(254, 101, 204, 151));
        EXPECT_EQ(bar.BarColour2(), MakeArgb(254, 101, 204, 151));
        // Progress travels in a few coalesced messages, not one per title.
        EXPECT_LE(w().Run().ProgressPosts(), 100);

        DuiListView& list = w().RootWordList();
        double shareSum = 0;
        for (int row = 1; row < list.RowCount(); ++row)
            shareSum += std::stod(list.CellText(row, kShareColumn));
        // The main words take their part of the words counted.
        EXPECT_GT(shareSum, 50.0);
        EXPECT_LE(shareSum, 100.5);
        EXPECT_EQ(list.CellText(list.RowCount(), kShareColumn), "0"); // weight 0
    }
}

// What is kept for the next start after a run is what the window shows: the
// titles, the header and the list with the run's shares.
TEST_F(RunTest, TheKeptStateAfterARunIsWhatTheWindowShows) {
    FillList(30);
    ASSERT_TRUE(RunToEnd("连衣裙--50"));
    const std::shared_ptr<WorkingState> state = w().CaptureState();
    EXPECT_EQ(state->results, w().ResultBox().Text());
    EXPECT_EQ(state->resultHeader, w().ResultHeader().ColumnText(2));
    EXPECT_EQ(state->mainWords, Gbk("连衣裙--50"));
    EXPECT_EQ(state->Setting(WorkingSetting::LengthMin), "58");
    DuiListView& list = w().RootWordList();
    ASSERT_EQ(state->rootWords.RowCount(), list.RowCount());
    int row = 0;
    state->rootWords.ForEachRow([&](std::span<const std::string_view> cells) {
        ++row;
        for (int column = kIdColumn; column <= kShareColumn; ++column)
            EXPECT_EQ(cells[std::size_t(column - 1)], list.CellText(row, column)) << row << ", " << column;
    });
}

// Windows ending the session ends the process without a WM_CLOSE: the state
// is written before the window answers, not a second later.
TEST_F(RunTest, TheStateIsWrittenWhenTheSessionEnds) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / L"tc-session-end";
    std::filesystem::remove_all(folder);
    const std::filesystem::path file = folder / L"state.dat";
    w().KeepState(file);
    w().MainWordBox().SetText(Gbk("连衣裙--7"));
    SendMessageW(w().Window(), WM_ENDSESSION, TRUE, 0);
    const WorkingStateLoad load = LoadWorkingState(file);
    ASSERT_TRUE(load.state);
    EXPECT_EQ(load.state->mainWords, Gbk("连衣裙--7"));
    std::filesystem::remove_all(folder);
}

TEST_F(RunTest, AStopShowsTheTitlesMadeSoFarAndClosesTheWorkersMessage) {
    // Titles of 14 bytes are the main word and two of 20 words: 1,140 of
    // them at most, so the first line ends short with the worker's message,
    // and the run waits on it.
    FillList(20);
    Settings("14", "14");
    Start("连衣裙--1999\r\n吊带裙--1999\r\n半身裙--1999\r\n背心裙--1999\r\n衬衫裙--1999");
    ASSERT_TRUE(PumpUntil([] { return w().Run().WorkerMessageBox() != nullptr; }));
    const HWND box = w().Run().WorkerMessageBox();
    EXPECT_NE(GetWindowThreadProcessId(box, nullptr), GetCurrentThreadId());
    EXPECT_TRUE(IsWindowEnabled(w().Window())); // the main window stays usable
    EXPECT_EQ(Utf8(w().StartButton().Text()), "停止组合");
    w().Run().OnStartClick(StartClick::SecondOfDouble); // a double click's second: no stop
    EXPECT_TRUE(IsWindow(box));
    EXPECT_EQ(w().Run().CurrentState(), RunController::State::Running);

    w().Run().OnStartClick(); // stop
    EXPECT_EQ(w().Run().CurrentState(), RunController::State::Idle);
    EXPECT_FALSE(IsWindow(box));
    const std::vector<std::string> titles = Titles();
    EXPECT_GT(titles.size(), 1000u); // the last few of the 1,140 may not turn up before the line ends
    EXPECT_LE(titles.size(), 1140u);
    ExpectValidTitles(titles, {Gbk("连衣裙")}, 14, 14);
    EXPECT_EQ(Utf8(w().ResultHeader().ColumnText(2)),
              "生成结果【本次共生成" + std::to_string(titles.size()) + "个标题，已停止】");
    EXPECT_EQ(Utf8(w().StartButton().Text()), "开始组合");
    EXPECT_EQ(const_cast<DuiProgressBar&>(w().Run().ProgressBar()).Position(), 0);
    EXPECT_FALSE(w().GradientPicture().Visible()); // shown again only by a run that ends by itself
    // What the stopped worker left in the queue changes nothing.
    const std::string shown = w().ResultBox().Text();
    Sleep(50);
    Pump();
    EXPECT_EQ(w().ResultBox().Text(), shown);
    EXPECT_EQ(Utf8(w().StartButton().Text()), "开始组合");
}

TEST_F(RunTest, ALineWithTooFewWordsMakesNoTitleAndEveryShareIsZero) {
    // Fifteen words, two of them inside the main word: thirteen are left.
    FillList(13);
    AppendRootWord(w().RootWordRows(), Gbk("衣裙"), "1");
    AppendRootWord(w().RootWordRows(), Gbk("连衣"), "1");
    Start("连衣裙--10");
    ASSERT_TRUE(PumpUntil([] { return w().Run().WorkerMessageBox() != nullptr; }));
    PostMessageW(w().Run().WorkerMessageBox(), WM_CLOSE, 0, 0); // the user closes it
    ASSERT_TRUE(PumpUntil([] { return w().Run().CurrentState() == RunController::State::Idle; }));
    EXPECT_EQ(w().ResultBox().Text(), "");
    EXPECT_EQ(Utf8(w().ResultHeader().ColumnText(2)), "生成结果【本次共生成0个标题】");
    // No title made: every share is 0.
    for (int row = 1; row <= w().RootWordList().RowCount(); ++row)
        EXPECT_EQ(w().RootWordList().CellText(row, kShareColumn), "0");
}

TEST_F(RunTest, AFormatErrorEndsTheRunBeforeAnyTitle) {
    FillList(40);
    w().ResultBox().SetText(Gbk("上一次的标题"));
    w().GradientPicture().Visible(true);
    Start("连衣裙--100\r\nabc--");
    ASSERT_TRUE(PumpUntil([] { return w().Run().WorkerMessageBox() != nullptr; }));
    wchar_t title[64] = {};
    GetWindowTextW(w().Run().WorkerMessageBox(), title, 64);
    EXPECT_EQ(WideToGbk(title), Gbk("提示信息："));
    EXPECT_EQ(w().Run().CurrentState(), RunController::State::Starting);
    w().Run().OnStartClick(); // a second start is impossible while starting
    EXPECT_EQ(w().Run().CurrentState(), RunController::State::Starting);
    PostMessageW(w().Run().WorkerMessageBox(), WM_CLOSE, 0, 0); // the user closes it
    ASSERT_TRUE(PumpUntil([] { return w().Run().CurrentState() == RunController::State::Idle; }));
    EXPECT_EQ(w().ResultBox().Text(), "");
    EXPECT_FALSE(w().GradientPicture().Visible());
    EXPECT_EQ(Utf8(w().StartButton().Text()), "开始组合");
    EXPECT_EQ(Utf8(w().ResultHeader().ColumnText(2)), "生成结果");
}

TEST_F(RunTest, TheChecksBeforeStartRefuseAndStartNothing) {
    const struct {
        const char* lines;
        int rows;
        const char* title;
        INT_PTR iconType; // 16 the error picture and sound; 2 the error picture, another sound
    } cases[] = {
        {"", 40, "提示信息：", 16},
        {"连衣裙", 40, "提示信息：", 16},
        {"连衣裙--100", 14, "提示", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        FillList(c.rows);
        w().ResultBox().SetText(Gbk("上一次的标题"));
        CloseTheNextBoxOf(w().Window());
        Start(c.lines); // returns when the box is closed
        EXPECT_EQ(GbkToUtf8(WideToGbk(ClosedBoxTitle())), c.title);
        EXPECT_EQ(ClosedBoxIconType(), c.iconType);
        EXPECT_EQ(w().Run().CurrentState(), RunController::State::Idle);
        EXPECT_EQ(Utf8(w().ResultBox().Text()), "上一次的标题");
    }
}

TEST_F(RunTest, ShuffleKeepsTheTitlesAndCopyGivesThemAsUnicode) {
    FillList(40);
    ASSERT_TRUE(RunToEnd("连衣裙--30"));
    const std::vector<std::string> before = Titles();
    ResultCommands commands;
    commands.Attach(w().Window(), w().ResultBox());
    commands.Shuffle();
    std::string shuffled = w().ResultBox().Text();
    ASSERT_TRUE(shuffled.ends_with("\r\n"));
    std::vector<std::string> after = SplitLines(shuffled.substr(0, shuffled.size() - 2));
    EXPECT_EQ(std::multiset<std::string>(after.begin(), after.end()),
              std::multiset<std::string>(before.begin(), before.end()));

    commands.Copy();
    const std::optional<std::wstring> clipboard = ReadClipboardText(w().Window());
    ASSERT_TRUE(clipboard);
    EXPECT_EQ(WideToGbk(*clipboard), shuffled);
}

TEST(ResultFile, SavedAsGbkWithCrLfAndAFailedWriteIsReported) {
    EXPECT_EQ(DefaultResultFileName(2026, 12, 12), L"\u6807\u9898_20261212.txt");
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / L"tc-result-file";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / L"\u6807\u9898.txt";
    const std::string titles = Utf8ToGbk("连衣裙一\r\n连衣裙二");
    ASSERT_TRUE(SaveResultText(file, titles));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(file, bytes));
    EXPECT_EQ(bytes, titles + "\r\n");
    // A folder that does not exist cannot be written, and nothing is left.
    EXPECT_FALSE(SaveResultText(folder / L"missing" / L"a.txt", titles));
    // A name taken by a folder cannot be written over; the folder stays.
    const std::filesystem::path taken = folder / L"taken.txt";
    std::filesystem::create_directory(taken);
    EXPECT_FALSE(SaveResultText(taken, titles));
    EXPECT_TRUE(std::filesystem::is_directory(taken));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2); // no temporary left
    std::filesystem::remove_all(folder);
}

} // namespace
