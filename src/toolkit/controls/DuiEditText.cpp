#include "toolkit/controls/DuiEditText.h"

#include "toolkit/core/TextHelpers.h"
#include "util/CodePage.h"
#include "util/Gbk.h"

#include <algorithm>
#include <cmath>

namespace {

// The measuring character: as wide and as high as the font's Chinese characters.
constexpr std::wstring_view kMeasuringCharacter = L"\u6cc6"; // 泆
constexpr int kRangesPerCall = 32;                           // the most GDI+ measures at once

// Index of a character in the advance table: a single byte is its own code,
// a two-byte character its lead byte times 256 plus its trail byte (never
// below 0x8000, so the two never meet).
std::size_t AdvanceIndex(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() < 2)
        return lead;
    return std::size_t(lead) << 8 | static_cast<unsigned char>(character[1]);
}

// GBK to UTF-16 with exactly one unit per character of the program's rule,
// so columns index the wide text directly. A character that does not
// convert to one unit becomes '?'.
std::wstring ColumnWide(std::string_view gbk) {
    std::wstring wide = GbkToWide(gbk);
    const std::size_t characters = GbkCharCount(gbk);
    if (wide.size() == characters)
        return wide;
    wide.clear();
    for (std::size_t at = 0; at < gbk.size();) {
        const std::size_t length = GbkCharLength(gbk, at);
        const std::wstring one = GbkToWide(gbk.substr(at, length));
        wide += one.size() == 1 ? one[0] : L'?';
        at += length;
    }
    return wide;
}

Gdiplus::RectF ToGp(const DuiRect& r) {
    return {r.x, r.y, r.width, r.height};
}

// Boxes of consecutive one-character ranges [first, first + count).
void MeasureCharacterBoxes(GpGraphics* surface, std::wstring_view text, GpFont* font, GpStringFormat* format,
                           const DuiRect& layout, int first, int count, std::vector<DuiRect>& boxes) {
    UniqueGpStringFormat copy;
    if (GdipCloneStringFormat(format, copy.put()) != Gdiplus::Ok)
        return;
    Gdiplus::CharacterRange ranges[kRangesPerCall];
    UniqueGpRegion regions[kRangesPerCall];
    GpRegion* handles[kRangesPerCall] = {};
    for (int k = 0; k < count; ++k) {
        ranges[k] = Gdiplus::CharacterRange(first + k, 1);
        GdipCreateRegion(regions[k].put());
        handles[k] = regions[k].get();
    }
    GdipSetStringFormatMeasurableCharacterRanges(copy.get(), count, ranges);
    const bool measured = GdipMeasureCharacterRanges(surface, text.data(), int(text.size()), font,
                                                     ToGp(layout), copy.get(), count, handles) == Gdiplus::Ok;
    for (int k = 0; k < count; ++k) {
        Gdiplus::RectF bounds{};
        if (measured)
            GdipGetRegionBounds(handles[k], surface, &bounds);
        boxes.push_back({bounds.X, bounds.Y, bounds.Width, bounds.Height});
    }
}

} // namespace

DuiEditText::DuiEditText() : m_advances(65536, -1.0f) {}

void DuiEditText::SetText(std::string_view gbk, bool multiLine, DuiEditInputMode mode,
                          std::string_view mask) {
    m_model.SetText(gbk, multiLine, mode, mask);
}

void DuiEditText::Replace(std::size_t from, std::size_t to, std::string_view bytes) {
    m_model.Replace(from, to, bytes, *this);
}

std::wstring DuiEditText::DisplayWide(int line) const {
    return ColumnWide(m_model.DisplayText(line));
}

GpGraphics* DuiEditText::MeasuringSurface() {
    if (!m_surface) {
        m_surface = std::make_unique<DibSurface>();
        if (!m_surface->Create(1, 1))
            return nullptr;
    }
    return m_surface->Graphics();
}

void DuiEditText::SetFont(GpFont* font, GpStringFormat* format) {
    m_font = font;
    m_format = format;
    std::fill(m_advances.begin(), m_advances.end(), -1.0f);
    m_lineHeight = m_measureWidth = m_padding = 0;
    DuiRect measured;
    if (!font || !MeasuringSurface() ||
        !MeasureText(MeasuringSurface(), kMeasuringCharacter, font, {}, format, measured))
        return;
    // Whole pixels: lines then start on pixel rows, and so do the caret and
    // the selection.
    m_lineHeight = std::ceil(measured.height);
    m_measureWidth = std::ceil(measured.width);
    DuiRect box;
    if (MeasureRange(MeasuringSurface(), kMeasuringCharacter, font, {}, format, 0, 1, box))
        m_padding = std::max(0.0f, measured.width - box.width);
    // Some GDI+ implementations (Wine's) give a TAB no width and lose the
    // character ranges after it: there a space is drawn as a space.
    DuiRect plain;
    DuiRect tabbed;
    m_model.SetSpacesAsTabs(MeasureText(MeasuringSurface(), L"a\u6cc6", font, {}, format, plain) &&
                            MeasureText(MeasuringSurface(), L"a\t\u6cc6", font, {}, format, tabbed) &&
                            tabbed.width >= plain.width + 1);
    m_model.SetLayoutRules(m_lineHeight, m_wrapWidth > 0);
}

void DuiEditText::SetWrapWidth(float width) {
    m_wrapWidth = std::max(0.0f, width);
    m_model.SetLayoutRules(m_lineHeight, m_wrapWidth > 0);
}

void DuiEditText::Layout() {
    m_model.SetLayoutRules(m_lineHeight, m_wrapWidth > 0);
    m_model.Layout(*this);
}

float DuiEditText::Advance(std::string_view character) {
    float& advance = m_advances[AdvanceIndex(character)];
    if (advance < 0) {
        DuiRect box;
        const std::wstring wide = ColumnWide(character);
        advance =
            MeasuringSurface() && MeasureRange(MeasuringSurface(), wide, m_font, {}, m_format, 0, 1, box)
                ? box.width
                : m_measureWidth;
    }
    return advance;
}

bool DuiEditText::MeasureWhole(std::wstring_view text, EditLineExtent& extent) {
    DuiRect measured;
    if (!MeasuringSurface() || !MeasureText(MeasuringSurface(), text.empty() ? L" " : text, m_font,
                                            LayoutRect(0, 0), m_format, measured))
        return false;
    extent = {text.empty() ? 0.0f : measured.width, std::ceil(measured.height)};
    return true;
}

EditLineExtent DuiEditText::Measure(std::string_view display) {
    if (!m_font)
        return {0, m_lineHeight};
    bool whole = display.find('\t') != std::string_view::npos;
    float width = m_padding;
    for (std::size_t at = 0; !whole && at < display.size();) {
        const std::size_t length = GbkCharLength(display, at);
        width += Advance(display.substr(at, length));
        at += length;
    }
    // A line that comes near the wrapping width is measured as GDI+ wraps
    // it: the sum of advances does not know where the words break.
    whole = whole || (m_wrapWidth > 0 && width + m_lineHeight > m_wrapWidth);
    EditLineExtent extent{display.empty() ? 0.0f : width, m_lineHeight};
    if (whole && !MeasureWhole(ColumnWide(display), extent))
        extent = {width, m_lineHeight};
    return extent;
}

std::vector<DuiRect> DuiEditText::CharacterBoxes(int line) {
    std::vector<DuiRect> boxes;
    const std::wstring text = DisplayWide(line);
    GpGraphics* surface = MeasuringSurface();
    if (!surface || !m_font || text.empty())
        return boxes;
    boxes.reserve(text.size());
    for (int first = 0; first < int(text.size()); first += kRangesPerCall)
        MeasureCharacterBoxes(surface, text, m_font, m_format, LayoutRect(0, 0), first,
                              std::min(kRangesPerCall, int(text.size()) - first), boxes);
    return boxes;
}

DuiRect DuiEditText::CaretBox(int line, int column) {
    std::wstring text = DisplayWide(line);
    column = std::clamp(column, 0, int(text.size()));
    // Column 0 stands at the left edge of the first character, where GDI+
    // puts it after its leading padding; an empty line measures a space.
    const bool before = column == 0;
    if (text.empty())
        text = L" ";
    DuiRect box;
    GpGraphics* surface = MeasuringSurface();
    if (!surface || !m_font ||
        !MeasureRange(surface, text, m_font, LayoutRect(0, 0), m_format, before ? 0 : column - 1, 1, box))
        return {0, 0, 1, m_lineHeight};
    return {before ? box.x : box.Right(), box.y, 1, m_lineHeight};
}

int DuiEditText::ColumnAt(int line, float x, float y) {
    const std::vector<DuiRect> boxes = CharacterBoxes(line);
    if (boxes.empty())
        return 0;
    // The row under the point: the one whose boxes span y, else the nearest.
    float rowTop = boxes.front().y;
    for (const DuiRect& box : boxes)
        if (box.y <= y)
            rowTop = std::max(rowTop, box.y);
    int column = -1;
    for (int k = 0; k < int(boxes.size()); ++k) {
        const DuiRect& box = boxes[std::size_t(k)];
        if (std::fabs(box.y - rowTop) > 0.5f)
            continue;
        if (x < box.x + box.width / 2)
            return k;
        column = k + 1;
    }
    return column < 0 ? 0 : column;
}

std::vector<DuiRect> DuiEditText::RangeRects(int line, int first, int count) {
    std::vector<DuiRect> rects;
    const std::wstring text = DisplayWide(line);
    GpGraphics* surface = MeasuringSurface();
    first = std::clamp(first, 0, int(text.size()));
    count = std::clamp(count, 0, int(text.size()) - first);
    if (!surface || !m_font || count == 0)
        return rects;
    UniqueGpStringFormat copy;
    UniqueGpRegion region;
    if (GdipCloneStringFormat(m_format, copy.put()) != Gdiplus::Ok ||
        GdipCreateRegion(region.put()) != Gdiplus::Ok)
        return rects;
    Gdiplus::CharacterRange range(first, count);
    GpRegion* handles[1] = {region.get()};
    if (GdipSetStringFormatMeasurableCharacterRanges(copy.get(), 1, &range) != Gdiplus::Ok ||
        GdipMeasureCharacterRanges(surface, text.data(), int(text.size()), m_font, ToGp(LayoutRect(0, 0)),
                                   copy.get(), 1, handles) != Gdiplus::Ok)
        return rects;
    // One rectangle per row the range covers.
    UniqueGpMatrix identity;
    UINT scans = 0;
    if (GdipCreateMatrix(identity.put()) != Gdiplus::Ok ||
        GdipGetRegionScansCount(region.get(), &scans, identity.get()) != Gdiplus::Ok || scans == 0)
        return rects;
    std::vector<Gdiplus::RectF> found(std::size_t{scans});
    INT filled = INT(scans);
    if (GdipGetRegionScans(region.get(), found.data(), &filled, identity.get()) != Gdiplus::Ok)
        return rects;
    for (int k = 0; k < filled; ++k) {
        const Gdiplus::RectF& r = found[std::size_t(k)];
        rects.push_back({r.X, r.Y, r.Width, r.Height});
    }
    return rects;
}
