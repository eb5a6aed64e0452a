// titlegen check on a big file: 100,000 titles of about 60 bytes, composed of
// 2,000 root words, against 5,000 banned words (50 of them root words, so that
// a share of the titles is affected), from the bytes of both files to the
// affected titles. The goal is under 200 ms.
#include "generate/BannedTitleCheck.h"
#include "generate/BannedTitleFilter.h"

#include "generate/GenerateBenchData.h"
#include "util/TextFile.h"
#include "words/BannedWordList.h"

#include <benchmark/benchmark.h>

namespace {

struct CheckFiles {
    std::string titles;
    std::string banned;
};

const CheckFiles& BigFiles() {
    static const CheckFiles files = [] {
        CheckFiles made;
        RandomGenerator random(41);
        std::vector<std::string> roots;
        for (int i = 0; i < 2000; ++i)
            roots.push_back(RandomGbkWord(random));
        for (int title = 0; title < 100000; ++title) {
            for (std::size_t length = 0; length < 56;) {
                const std::string& word = roots[static_cast<std::size_t>(random.UniformInt(0, 1999))];
                made.titles += word;
                length += word.size();
            }
            made.titles += "\r\n";
        }
        for (int i = 0; i < 5000; ++i) {
            made.banned += i % 100 == 0 ? roots[static_cast<std::size_t>(i / 100)] : RandomGbkWord(random);
            made.banned += "\r\n";
        }
        return made;
    }();
    return files;
}

void BM_CheckTitles(benchmark::State& state) {
    const CheckFiles& files = BigFiles();
    std::size_t affected = 0;
    for (auto _ : state) {
        const BannedWordList banned = BannedWordList::FromFileBytes(files.banned);
        affected = FindBannedTitles(DecodeTextFile(files.titles), banned.Words()).size();
        benchmark::DoNotOptimize(affected);
    }
    state.counters["affected"] = static_cast<double>(affected);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.titles.size()));
}
BENCHMARK(BM_CheckTitles)->Unit(benchmark::kMillisecond);

// What the run's filter costs for each title it is asked about: the same
// titles, one at a time, against the same 5,000 banned words (goal: under
// 1 microsecond a title).
void BM_FilterPerTitle(benchmark::State& state) {
    const CheckFiles& files = BigFiles();
    const BannedTitleFilter filter(BannedWordList::FromFileBytes(files.banned).Words());
    std::vector<std::string_view> titles;
    for (std::size_t start = 0; start < files.titles.size();) {
        const std::size_t end = files.titles.find("\r\n", start);
        titles.push_back(std::string_view(files.titles).substr(start, end - start));
        start = end + 2;
    }
    std::size_t next = 0;
    std::size_t held = 0;
    for (auto _ : state) {
        held += filter.Holds(titles[next]) ? 1 : 0;
        next = next + 1 == titles.size() ? 0 : next + 1;
    }
    benchmark::DoNotOptimize(held);
    state.counters["title"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FilterPerTitle)->Unit(benchmark::kNanosecond);

} // namespace
