// The pixels of the lines an edit box drew lately, each as it was drawn:
// text, selection and place within a pixel. GDI+ lays out and draws a line
// of text in a good part of a millisecond under some systems, so a box that
// scrolls back, pages to a page it showed before or takes a selection back
// copies those lines instead of drawing them again; only lines whose text or
// selection changed are drawn.
#pragma once

#include "toolkit/core/DibSurface.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class DuiEditLineCache {
public:
    // What a line's pixels depend on, beyond the box's font and colours
    // (a change of those clears the cache).
    struct Key {
        std::wstring text;         // as drawn
        int selectedFrom = 0;      // selected columns [from, to)
        int selectedTo = 0;
        int width = 0;             // of the pixels, whole pixels
        int height = 0;
        int subpixelX = 0;         // where the line starts within its first pixel, in 1/64
        int subpixelY = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };

    explicit DuiEditLineCache(std::size_t capacity = kDefaultCapacity) : m_capacity(capacity) {}

    // The pixels kept for the key, or nullptr; a found line becomes the
    // newest.
    const DibSurface* Find(const Key& key);
    // A transparent surface of the key's size to draw the line into, kept
    // under the key; the oldest line makes room when the cache is full.
    // nullptr when no surface can be made.
    DibSurface* Add(Key key);
    // Forgets every line (a new font, colour or text) but keeps the surfaces
    // for the lines drawn next: making one costs more than drawing a line.
    void Clear();
    // Forgets every line and frees the surfaces.
    void Release();
    std::size_t Size() const { return m_order.size(); }
    std::size_t Capacity() const { return m_capacity; }

    static constexpr std::size_t kDefaultCapacity = 192; // a few pages of a tall box

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        std::unique_ptr<DibSurface> pixels;
    };
    using Order = std::list<Entry>; // newest first

    std::size_t m_capacity;
    Order m_order;
    std::unordered_map<Key, Order::iterator, KeyHash> m_index;
    std::vector<std::unique_ptr<DibSurface>> m_spare; // surfaces of forgotten lines
};
