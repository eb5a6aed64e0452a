/*
 * Keeps line surfaces in least-recently-used order: m_order lists entries newest first, m_index
 * maps each key to its list node, and m_spare holds surfaces kept by Clear. Add takes a spare
 * surface first, else evicts the oldest entry once the cache is full, and recreates it unless its
 * size matches.
 */
#include "toolkit/controls/DuiEditLineCache.h"

#include <functional>

std::size_t DuiEditLineCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::wstring>{}(key.text);
    for (int value : {key.selectedFrom, key.selectedTo, key.width, key.height, key.subpixelX, key.subpixelY})
        hash = hash * 1099511628211u ^ std::size_t(unsigned(value));
    return hash;
}

const DibSurface* DuiEditLineCache::Find(const Key& key) {
    const auto found = m_index.find(key);
    if (found == m_index.end())
        return nullptr;
    // splice relinks the node without copying, so the iterators stored in m_index stay valid.
    m_order.splice(m_order.begin(), m_order, found->second);
    return found->second->pixels.get();
}

DibSurface* DuiEditLineCache::Add(Key key) {
    if (m_capacity == 0)
        return nullptr;
    if (const auto found = m_index.find(key); found != m_index.end()) {
        m_order.splice(m_order.begin(), m_order, found->second);
        found->second->pixels->ClearAll();
        return found->second->pixels.get();
    }
    // The oldest line's surface is reused when it has the size: most lines
    // of a box do.
    std::unique_ptr<DibSurface> pixels;
    if (!m_spare.empty()) {
        pixels = std::move(m_spare.back());
        m_spare.pop_back();
    } else if (m_order.size() >= m_capacity) {
        Entry& oldest = m_order.back();
        m_index.erase(oldest.key);
        pixels = std::move(oldest.pixels);
        m_order.pop_back();
    }
    if (!pixels)
        pixels = std::make_unique<DibSurface>();
    // If Create fails, an evicted line stays forgotten and nullptr is returned.
    if (*pixels && pixels->Width() == key.width && pixels->Height() == key.height)
        pixels->ClearAll();
    else if (!pixels->Create(key.width, key.height))
        return nullptr;
    m_order.push_front(Entry{std::move(key), std::move(pixels)});
    // The map key is copied from the list entry, since the parameter was moved from.
    m_index.emplace(m_order.front().key, m_order.begin());
    return m_order.front().pixels.get();
}

void DuiEditLineCache::Clear() {
    m_index.clear();
    for (Entry& entry : m_order)
        m_spare.push_back(std::move(entry.pixels));
    m_order.clear();
}

void DuiEditLineCache::Release() {
    m_index.clear();
    m_order.clear();
    m_spare.clear();
}
