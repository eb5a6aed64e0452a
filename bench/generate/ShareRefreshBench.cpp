// The share column after a big run: 2,000 root words over 20,000 titles, with
// the one-pass count of plain words against the matcher run once per word.
#include "generate/ShareRefresh.h"

#include "generate/GenerateBenchData.h"
#include "util/Number.h"
#include "regex/RegexMatcher.h"

#include <benchmark/benchmark.h>

namespace {

// Root-word rows and all 20,000 titles run together with no separator between them, so a word can
// also match across the join of two titles.
struct Workload {
    std::vector<RootWord> rows;
    std::string joined;
};

const Workload& BigRun() {
    // Built once on first use and shared by both benchmarks; seed 31 gives the same words and
    // titles every time.
    static const Workload workload = [] {
        Workload made;
        RandomGenerator random(31);
        for (int i = 0; i < 2000; ++i)
            made.rows.push_back({RandomGbkWord(random), std::to_string(i % 100 + 1)});
        // 20,000 titles of about 60 bytes made of the root words.
        for (int title = 0; title < 20000; ++title) {
            std::size_t length = 0;
            // Whole words are added until 56 bytes are reached; words are 4 to 8 GBK bytes, so a
            // title ends between 56 and 63 bytes.
            while (length < 56) {
                const std::string& word =
                    made.rows[static_cast<std::size_t>(random.UniformInt(0, 1999))].word;
                made.joined += word;
                length += word.size();
            }
        }
        return made;
    }();
    return workload;
}

void BM_ShareRefresh(benchmark::State& state) {
    const Workload& work = BigRun();
    for (auto _ : state)
        benchmark::DoNotOptimize(ShareRefresh(work.rows, work.joined, 200000));
    state.SetLabel(std::to_string(work.joined.size()) + " bytes of titles");
}
BENCHMARK(BM_ShareRefresh)->Unit(benchmark::kMillisecond);

void BM_MatcherPerWord(benchmark::State& state) {
    const Workload& work = BigRun();
    for (auto _ : state) {
        std::vector<std::string> shares;
        // One matcher per iteration, reused for every word.
        RegexMatcher matcher;
        for (const RootWord& row : work.rows) {
            int matches = matcher.Match(row.word, work.joined) ? matcher.MatchCount() : 0;
            // The share is matches over 200,000, times 100, rounded to two places: 1,000 matches
            // gives 0.5.
            shares.push_back(NumberToText(RoundNumber(matches / 200000.0 * 100, 2)));
        }
        benchmark::DoNotOptimize(shares);
    }
}
BENCHMARK(BM_MatcherPerWord)->Unit(benchmark::kMillisecond);

} // namespace
