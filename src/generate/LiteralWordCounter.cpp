/*
 * Builds an Aho-Corasick automaton over the distinct words and scans UTF-16 text with it. The
 * constructor maps each listed word to a distinct id. Build makes the trie, its flat sorted edge
 * arrays, the dense root table and the failure and output links, and Step follows one code unit
 * through them. Count, and StartCount with CountPiece and Counts, keep non-overlapping counts per
 * distinct word and spread them back to the listings. HoldsAny stops at its first match.
 */
#include "generate/LiteralWordCounter.h"

#include <algorithm>
#include <map>
#include <queue>
#include <unordered_map>

LiteralWordCounter::LiteralWordCounter(const std::vector<std::u16string>& words) {
    std::unordered_map<std::u16string, std::uint32_t> ids;
    std::vector<std::u16string> distinct;
    for (const std::u16string& word : words) {
        // A repeated word gets the id of its first appearance, and m_firstListing records that
        // appearance's index: {"a","b","a"} gives ids 0, 1, 0 and m_firstListing {0, 1}.
        auto [it, inserted] = ids.emplace(word, static_cast<std::uint32_t>(distinct.size()));
        if (inserted) {
            distinct.push_back(word);
            m_firstListing.push_back(static_cast<std::uint32_t>(m_wordOfListing.size()));
        }
        m_wordOfListing.push_back(it->second);
    }
    m_distinctCount = distinct.size();
    Build(distinct);
}

// The trie is first built with ordered maps, then frozen into sorted edge
// arrays (binary search per step) with a dense table for the root.
void LiteralWordCounter::Build(const std::vector<std::u16string>& distinct) {
    std::vector<std::map<char16_t, std::uint32_t>> children(1);
    std::vector<std::int32_t> wordAt(1, -1);
    std::vector<std::uint32_t> depth(1, 0);
    for (std::size_t id = 0; id < distinct.size(); ++id) {
        // An empty word gets no node, so the root's word stays -1 and nothing ever matches at the
        // root.
        if (distinct[id].empty())
            continue;
        std::uint32_t node = 0;
        for (char16_t c : distinct[id]) {
            auto found = children[node].find(c);
            if (found == children[node].end()) {
                const auto next = static_cast<std::uint32_t>(children.size());
                children[node].emplace(c, next);
                children.emplace_back();
                wordAt.push_back(-1);
                depth.push_back(depth[node] + 1);
                node = next;
            } else {
                node = found->second;
            }
        }
        wordAt[node] = static_cast<std::int32_t>(id);
    }

    // Nodes keep their creation order. Each node's edges are copied from its std::map in ascending
    // code-unit order, which is what lets Child use a binary search.
    m_nodes.assign(children.size(), Node{});
    for (std::size_t node = 0; node < children.size(); ++node) {
        m_nodes[node].firstEdge = static_cast<std::uint32_t>(m_edgeChars.size());
        m_nodes[node].edgeCount = static_cast<std::uint32_t>(children[node].size());
        m_nodes[node].word = wordAt[node];
        m_nodes[node].depth = depth[node];
        for (const auto& [c, target] : children[node]) {
            m_edgeChars.push_back(c);
            m_edgeTargets.push_back(target);
        }
    }
    // One entry for every char16_t value; 0 sends the scan back to the root.
    m_rootNext.assign(0x10000, 0);
    for (const auto& [c, target] : children[0])
        m_rootNext[c] = static_cast<std::int32_t>(target);

    // Failure links breadth first: a node's failure is the longest proper
    // suffix of its path that is also a path of the trie.
    std::queue<std::uint32_t> pending;
    // The root's children keep the default failure 0, the root itself.
    for (const auto& [c, target] : children[0])
        pending.push(target);
    while (!pending.empty()) {
        const std::uint32_t node = pending.front();
        pending.pop();
        // Breadth-first order pops the shallower failure node first, so its nextOutput is already
        // set. For the words "abc" and "bc", the node for "abc" fails to "bc", which ends a word,
        // so its nextOutput points there.
        const std::uint32_t failure = m_nodes[node].failure;
        m_nodes[node].nextOutput =
            m_nodes[failure].word >= 0 ? static_cast<std::int32_t>(failure) : m_nodes[failure].nextOutput;
        for (const auto& [c, target] : children[node]) {
            // A child's failure is found by stepping from its parent's failure with the same code
            // unit.
            m_nodes[target].failure = Step(failure, c);
            pending.push(target);
        }
    }
}

std::int32_t LiteralWordCounter::Child(std::uint32_t node, char16_t c) const {
    const Node& n = m_nodes[node];
    auto begin = m_edgeChars.begin() + n.firstEdge;
    auto end = begin + n.edgeCount;
    auto found = std::lower_bound(begin, end, c);
    if (found == end || *found != c)
        return -1;
    return static_cast<std::int32_t>(m_edgeTargets[static_cast<std::size_t>(found - m_edgeChars.begin())]);
}

std::uint32_t LiteralWordCounter::Step(std::uint32_t node, char16_t c) const {
    // Follows failure links until some node has an edge for c. The root's dense table ends the
    // chain, giving 0 when no word starts with c.
    while (node != 0) {
        std::int32_t child = Child(node, c);
        if (child >= 0)
            return static_cast<std::uint32_t>(child);
        node = m_nodes[node].failure;
    }
    return static_cast<std::uint32_t>(m_rootNext[c]);
}

std::vector<std::int64_t> LiteralWordCounter::Count(std::u16string_view text) const {
    Running running = StartCount();
    CountPiece(running, text);
    return Counts(running);
}

LiteralWordCounter::Running LiteralWordCounter::StartCount() const {
    Running running;
    running.m_counts.assign(m_distinctCount, 0);
    running.m_countedUpTo.assign(m_distinctCount, 0);
    return running;
}

void LiteralWordCounter::CountPiece(Running& running, std::u16string_view piece) const {
    ScanFrom(running.m_node, running.m_offset, piece, [&](std::uint32_t word, std::size_t start, std::size_t end) {
        // Counts a match only if it starts at or after the end of the word's last counted match.
        // For "aa" in "aaa", the matches 0-2 and 1-3 give one count, since 1 < 2.
        if (start >= running.m_countedUpTo[word]) {
            ++running.m_counts[word];
            running.m_countedUpTo[word] = end;
        }
    });
    // The node and the offset carry over in running, so a match that straddles the join of two
    // pieces is found with offsets into the joined text.
    running.m_offset += piece.size();
}

std::vector<std::int64_t> LiteralWordCounter::Counts(const Running& running) const {
    std::vector<std::int64_t> perListing;
    perListing.reserve(m_wordOfListing.size());
    // Every listing of a word gets the count of its distinct id.
    for (std::uint32_t id : m_wordOfListing)
        perListing.push_back(running.m_counts[id]);
    return perListing;
}

bool LiteralWordCounter::HoldsAny(std::u16string_view text) const {
    std::uint32_t node = 0;
    for (char16_t c : text) {
        node = Step(node, c);
        // Checking nextOutput catches words that end here as a suffix of the path, such as "b"
        // while the path is "ab".
        if (m_nodes[node].word >= 0 || m_nodes[node].nextOutput >= 0)
            return true;
    }
    return false;
}
