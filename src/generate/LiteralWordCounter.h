// Counts, in one pass over a text, how often each of many words occurs, the
// way a global regular-expression search counts a plain word: left to right,
// each match starting after the end of the previous one (non-overlapping); or
// lists every occurrence of every word. Aho-Corasick over UTF-16 code units,
// so a match always starts on a character boundary; the caller folds case
// beforehand when case is to be ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class LiteralWordCounter {
public:
    // Empty words never match. A word may be listed more than once; each
    // listing gets the same count.
    explicit LiteralWordCounter(const std::vector<std::u16string>& words);

    // One count per word, in the order the words were given.
    std::vector<std::int64_t> Count(std::u16string_view text) const;

    // A count over a text that arrives in pieces: the counts after every
    // piece are those of Count over the pieces joined, matches across the
    // joins included.
    class Running {
    public:
        Running() = default;

    private:
        friend class LiteralWordCounter;
        std::uint32_t m_node = 0;
        std::size_t m_offset = 0; // units counted so far
        std::vector<std::int64_t> m_counts;
        std::vector<std::size_t> m_countedUpTo; // by distinct word: where its next match may start
    };
    Running StartCount() const;
    void CountPiece(Running& running, std::u16string_view piece) const;
    // One count per word as given, so far.
    std::vector<std::int64_t> Counts(const Running& running) const;
    // Whether any word occurs in the text; stops at the first.
    bool HoldsAny(std::u16string_view text) const;

    // Calls found(word, start, end) for every occurrence of every word,
    // overlapping ones included, in the order of their ends (the longer word
    // first where two end together). word is the index of the word as given,
    // of its first listing when it was listed more than once.
    template <typename Found> void ForEachOccurrence(std::u16string_view text, Found&& found) const {
        Scan(text, [&](std::uint32_t distinct, std::size_t start, std::size_t end) {
            found(static_cast<std::size_t>(m_firstListing[distinct]), start, end);
        });
    }

private:
    struct Node {
        std::uint32_t firstEdge =
            0; // edges of this node: m_edgeChars/m_edgeTargets[firstEdge, firstEdge + edgeCount)
        std::uint32_t edgeCount = 0;
        std::uint32_t failure = 0;
        std::int32_t word = -1;       // distinct word ending here
        std::int32_t nextOutput = -1; // nearest node on the failure chain that ends a word
        std::uint32_t depth = 0;
    };

    std::int32_t Child(std::uint32_t node, char16_t c) const;
    std::uint32_t Step(std::uint32_t node, char16_t c) const;
    void Build(const std::vector<std::u16string>& distinct);

    // found(distinct word, start, end) for every occurrence.
    template <typename Found> void Scan(std::u16string_view text, Found&& found) const {
        std::uint32_t node = 0;
        ScanFrom(node, 0, text, found);
    }
    // The scan resumed in `node`, with offsets counted from `base`.
    template <typename Found>
    void ScanFrom(std::uint32_t& node, std::size_t base, std::u16string_view text, Found&& found) const {
        for (std::size_t i = 0; i < text.size(); ++i) {
            node = Step(node, text[i]);
            for (std::int32_t out = m_nodes[node].word >= 0 ? static_cast<std::int32_t>(node)
                                                            : m_nodes[node].nextOutput;
                 out >= 0; out = m_nodes[static_cast<std::size_t>(out)].nextOutput) {
                const Node& match = m_nodes[static_cast<std::size_t>(out)];
                found(static_cast<std::uint32_t>(match.word), base + i + 1 - match.depth, base + i + 1);
            }
        }
    }

    std::vector<Node> m_nodes;
    std::vector<char16_t> m_edgeChars;
    std::vector<std::uint32_t> m_edgeTargets;
    std::vector<std::int32_t>
        m_rootNext; // the root's transitions for every code unit: most steps start there
    std::vector<std::uint32_t> m_wordOfListing;
    std::vector<std::uint32_t> m_firstListing; // by distinct word
    std::size_t m_distinctCount = 0;
};
