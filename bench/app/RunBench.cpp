// The generation run as the seller sees it, in the real main window:
//   1. the start click to the results shown, for 连衣裙--1999 over 300 root
//      words with weights 1..100 (goal: under 100 ms);
//   2. a stop click during a long run to the window idle again (goal: under
//      50 ms), the run stopped early and late: the wait for the worker is
//      short either way, showing the titles made grows with them;
//   3. the share column of 2,000 root words after 20,000 titles, computed and
//      shown in the list (goal: under 100 ms);
//   4. the run of 1. with 1,000 banned words in "违规词.txt" beside the
//      program, 2 of them root words of the list, so that some titles are
//      skipped (goal: under 100 ms); and with 20 of them root words, where
//      most attempts are skipped;
//   5. 连衣裙--1999 with the default settings over 50,000 and 200,000 root
//      words of two to four characters (goal: 1999 titles, under 1 s);
//   6. 100,000 titles of 60 bytes set into the result box and shown (goal:
//      under 100 ms), and 复制结果 of them (goal: under 200 ms).
// Medians of several rounds; "idle" means every pending message handled and
// every paint on the screen.
//   build/win64/wine-run build/win64/bench/app/run_bench.exe
#include "WineBench.h"
#include "app/MainWindow.h"
#include "app/ProgramFiles.h"
#include "generate/RunResults.h"
#include "toolkit/controls/DuiToolkit.h"
#include "util/AtomicFile.h"
#include "util/CodePage.h"
#include "words/RootWordCommands.h"
#include "words/RootWordList.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

template <class Done>
void PumpUntil(Done done) {
    while (!done()) {
        PumpUntilIdle();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
}

// Two-character words (4 GBK bytes): thirteen and 连衣裙 make 58.
void FillList(MainWindow& window, int count) {
    const std::u16string pool = Utf8ToUtf16(
        "春夏秋冬新款韩版修身显瘦时尚百搭气质优雅休闲宽松长短中大码女装潮流复古简约纯棉透气舒适高腰直筒阔腿九分"
        "七分五分印花碎花格子条纹纯色拼接撞色刺绣蕾丝雪纺针织毛呢皮草羽绒棉服风衣外套卫衣衬衫背心吊带");
    ClearRootWords(window.RootWordRows());
    int made = 0;
    for (std::size_t i = 0; i < pool.size() && made < count; ++i)
        for (std::size_t j = 0; j < pool.size() && made < count; ++j)
            if (i != j) {
                AppendRootWord(window.RootWordRows(), Utf16ToGbk(std::u16string{pool[i], pool[j]}),
                               std::to_string(1 + made % 100));
                ++made;
            }
}

// count distinct words of two to four characters, weights 1..100.
void FillLargeList(MainWindow& window, int count) {
    const std::u16string pool = Utf8ToUtf16(
        "春夏秋冬新款韩版修身显瘦时尚百搭气质优雅休闲宽松长短中大码女装潮流复古简约纯棉透气舒适高腰直筒阔腿九分");
    ClearRootWords(window.RootWordRows());
    const std::size_t n = pool.size();
    for (int i = 0; i < count; ++i) {
        std::u16string word;
        std::size_t rest = std::size_t(i);
        const int characters = 2 + i % 3;
        for (int c = 0; c < characters; ++c) {
            word += pool[rest % n];
            rest /= n;
        }
        word += pool[std::size_t(i) % 7]; // keeps words of one index apart from another's
        AppendRootWord(window.RootWordRows(), Utf16ToGbk(word), std::to_string(1 + i % 100));
    }
}

std::size_t TitlesShown(MainWindow& window) {
    const std::string text = window.ResultBox().Text();
    if (text.empty())
        return 0;
    std::size_t lines = 1;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++lines;
    return lines;
}

bool Idle(MainWindow& window) {
    return window.Run().CurrentState() == RunController::State::Idle;
}

} // namespace

int wmain() {
    if (!ToolkitStartup())
        return 1;
    static MainWindow window;
    if (!window.Create(GetModuleHandleW(nullptr), false))
        return 1;
    PumpUntilIdle();
    // The main word anywhere in 1-14: every attempt can succeed, so a line
    // of 1999 ends without a message.
    window.PositionMaxBox().SetText("14");

    FillList(window, 300);
    window.MainWordBox().SetText(Utf8ToGbk("连衣裙--1999"));
    std::vector<double> startToShown;
    for (int round = 0; round < 11; ++round) {
        const double start = NowMs();
        window.Run().OnStartClick();
        PumpUntil([&] { return Idle(window); });
        PumpUntilIdle();
        startToShown.push_back(NowMs() - start);
    }
    const int posts = window.Run().ProgressPosts();
    const std::size_t made = TitlesShown(window);

    // The banned words are read at the start click, as a seller's run reads them.
    struct Filtered {
        int listWords = 0;
        std::vector<double> times;
        std::int32_t skipped = 0;
        std::size_t made = 0;
    };
    std::array<Filtered, 2> filtered;
    filtered[0].listWords = 2;
    filtered[1].listWords = 20;
    const std::filesystem::path banned = BannedWordsPath();
    for (Filtered& f : filtered) {
        std::string bannedFile;
        for (int i = 0; i < 1000; ++i) {
            if (i < f.listWords)
                bannedFile += window.RootWordRows().CellText(1 + i * 13, kWordColumn) + "\r\n";
            else
                bannedFile += Utf8ToGbk("违禁") + std::to_string(i) + Utf8ToGbk("词") + "\r\n";
        }
        if (!WriteFileAtomically(banned, bannedFile))
            return 1;
        for (int round = 0; round < 11; ++round) {
            const double start = NowMs();
            window.Run().OnStartClick();
            PumpUntil([&] { return Idle(window); });
            PumpUntilIdle();
            f.times.push_back(NowMs() - start);
        }
        f.skipped = window.Run().LastRunState()->skippedBanned;
        f.made = TitlesShown(window);
    }
    std::error_code error;
    std::filesystem::remove(banned, error);

    struct Large {
        int words = 0;
        std::vector<double> times;
        std::size_t made = 0;
    };
    std::array<Large, 2> large;
    large[0].words = 50'000;
    large[1].words = 200'000;
    window.PositionMaxBox().SetText("15");
    for (Large& l : large) {
        FillLargeList(window, l.words);
        PumpUntilIdle();
        for (int round = 0; round < 3; ++round) {
            const double start = NowMs();
            window.Run().OnStartClick();
            PumpUntil([&] { return Idle(window); });
            PumpUntilIdle();
            l.times.push_back(NowMs() - start);
        }
        l.made = TitlesShown(window);
    }
    window.PositionMaxBox().SetText("14");

    FillList(window, 2000);
    std::string lines;
    for (int i = 0; i < 60; ++i)
        lines += Utf8ToGbk("连衣裙--1999\r\n");
    window.MainWordBox().SetText(lines);
    // Stopped early and late: the wait for the worker is short either way;
    // what grows with the run is showing the titles it made.
    struct Stopped {
        double after = 0;
        std::vector<double> toIdle;
        std::size_t titles = 0;
    };
    std::array<Stopped, 2> stopped;
    stopped[0].after = 30;
    stopped[1].after = 300;
    for (Stopped& at : stopped) {
        for (int round = 0; round < 7; ++round) {
            window.Run().OnStartClick();
            PumpUntil([&] { return window.Run().CurrentState() == RunController::State::Running; });
            const double running = NowMs();
            PumpUntil([&] { return NowMs() - running > at.after; });
            const double stop = NowMs();
            window.Run().OnStartClick();
            PumpUntilIdle();
            at.toIdle.push_back(NowMs() - stop);
        }
        at.titles = TitlesShown(window);
    }

    // 20,000 titles over the 2,000 words (a line makes 1999 at most), then
    // the share column alone.
    lines.clear();
    for (int i = 0; i < 10; ++i)
        lines += Utf8ToGbk("连衣裙--1999\r\n");
    lines += Utf8ToGbk("连衣裙--10\r\n");
    window.MainWordBox().SetText(lines);
    window.Run().OnStartClick();
    PumpUntil([&] { return Idle(window); });
    PumpUntilIdle();
    std::vector<double> shares;
    DuiListView& list = window.RootWordList();
    for (int round = 0; round < 7; ++round) {
        const double start = NowMs();
        const RunResults results = CollectRunResults(*window.Run().LastRunState(), ReadRootWords(window.RootWordRows()));
        for (int row = 1; row <= list.RowCount(); ++row)
            list.SetCellText(row, kShareColumn, results.shares[std::size_t(row - 1)], false);
        list.Redraw();
        PumpUntilIdle();
        shares.push_back(NowMs() - start);
    }

    std::string hundredThousand;
    hundredThousand.reserve(6'200'000);
    for (int i = 0; i < 100'000; ++i) {
        if (i)
            hundredThousand += "\r\n";
        hundredThousand += Utf8ToGbk("春夏秋冬新款韩版修身显瘦时尚百搭气质优雅休闲宽松长短中大码女装");
        hundredThousand += std::to_string(100'000 + i).substr(1);
    }
    std::vector<double> setLines, copies;
    for (int round = 0; round < 7; ++round) {
        window.ResultBox().SetText("");
        PumpUntilIdle();
        const double start = NowMs();
        window.ResultBox().SetText(hundredThousand);
        PumpUntilIdle();
        setLines.push_back(NowMs() - start);
        const double copy = NowMs();
        window.Results().Copy();
        PumpUntilIdle();
        copies.push_back(NowMs() - copy);
    }

    const double shown = Summarise(startToShown).median;
    std::printf("start click to %zu titles shown (300 words):   %7.1f ms  (%.2f x the 100 ms goal), %d progress "
                "messages\n",
                made, shown, shown / 100, posts);
    for (Stopped& at : stopped) {
        const double idle = Summarise(at.toIdle).median;
        std::printf("stop click to the window idle, %3.0f ms in:       %7.1f ms  (%.2f x the 50 ms goal); %zu titles "
                    "shown\n",
                    at.after, idle, idle / 50, at.titles);
    }
    for (const Filtered& f : filtered) {
        const double median = Summarise(f.times).median;
        std::printf("the same, 1,000 banned words, %2d of them root words: %zu titles, %d skipped: %7.1f ms  (%.2f x "
                    "the 100 ms goal)\n",
                    f.listWords, f.made, int(f.skipped), median, median / 100);
    }
    for (const Large& l : large) {
        const double median = Summarise(l.times).median;
        std::printf("连衣裙--1999 over %d words, default settings: %zu titles: %7.1f ms  (%.2f x the 1 s goal)\n",
                    l.words, l.made, median, median / 1000);
    }
    const double share = Summarise(shares).median;
    std::printf("shares of 2000 words after %zu titles, shown:  %7.1f ms  (%.2f x the 100 ms goal)\n",
                TitlesShown(window), share, share / 100);
    const double set = Summarise(setLines).median;
    std::printf("100,000 titles set into the result box, shown:  %7.1f ms  (%.2f x the 100 ms goal)\n", set,
                set / 100);
    const double copied = Summarise(copies).median;
    std::printf("复制结果 of those 100,000 titles:                 %7.1f ms  (%.2f x the 200 ms goal)\n", copied,
                copied / 200);
    return 0;
}
