// Measures the edit box with a result box's load, on a layered window of the
// main window's size:
//   1. setting a text of 100,000 lines of 60 bytes and painting it (goal:
//      under 500 ms), split into the line table, the line layout and the rest;
//   2. typing one character at the end, scrolling down a page and selecting
//      all (goal: under 16 ms each), each split into the box's own work and
//      putting its image on the screen;
//   3. reading that text back from another thread (goal: under 50 ms).
// Prints the median and the mean of several runs and the ratio to each goal.
//   build/win64/wine-run build/win64/bench/toolkit/edit_bench.exe
#include "WineBench.h"
#include "toolkit/controls/DuiEdit.h"
#include "toolkit/controls/DuiToolkit.h"
#include "toolkit/core/Composition.h"
#include "toolkit/core/DuiWindow.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 650;
constexpr int kHeight = 537;
constexpr int kLines = 100000;
// The result box: multi-line, wrapping, a vertical bar, 新宋体.
constexpr DuiRect kResultBox{20, 60, 420, 400};
const char* const kResultFont = "\xD0\xC2\xCB\xCE\xCC\xE5";

HWND MakeWindow() {
    return MakeBenchWindow(WS_POPUP | WS_SYSMENU, kWidth, kHeight);
}

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// 100,000 titles of 60 bytes: 25 Chinese characters and a 10-digit number.
std::string ResultText() {
    static const char* const kWords[] = {"\xC1\xAC\xD2\xC2\xC8\xB9", "\xD0\xC2\xBF\xEE", "\xCF\xC4\xBC\xBE",
                                         "\xB4\xF3\xC2\xEB",         "\xCF\xD4\xCA\xDD", "\xB3\xA4\xBF\xEE"};
    std::string text;
    text.reserve(std::size_t(kLines) * 62);
    for (int i = 0; i < kLines; ++i) {
        std::string line;
        for (int k = 0; line.size() < 50; ++k)
            line += kWords[(i + k) % 6];
        line.resize(50); // every word is whole: 2, 4 or 6 bytes
        char digits[16];
        std::snprintf(digits, sizeof digits, "%010d", i);
        text += line + digits;
        if (i + 1 < kLines)
            text += "\r\n";
    }
    return text;
}

void HoldControl(bool held) {
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_CONTROL] = held ? 0x80 : 0;
    SetKeyboardState(state);
}

struct Bench {
    Bench() : window(MakeWindow()) {
        DuiWindowOptions options;
        options.backgroundColour = MakeColourRef(120, 160, 200);
        options.alpha = 255; // layered, as the main window
        options.blur = false;
        host.Create(window, options);
        host.Show(DuiAnimation::None);
        edit.Create(window, kResultBox,
                    {.fontFace = kResultFont, .multiLine = true, .scrollBars = DuiEditScrollBars::Vertical});
        host.SetFocus(&edit);
        PumpMessages();
    }
    ~Bench() { DestroyWindow(window); }

    HWND window;
    DuiWindow host;
    DuiEdit edit;
};

void SetTextAndPaint(Bench& b, const std::string& text) {
    Report("set 100,000 lines and paint", Measure(5, [&] { b.edit.SetText(text); }), 500);
    // The split: the line table alone, then with every line measured.
    DuiEditText model;
    model.SetFont(b.edit.Font(), b.edit.Format());
    const float wrap = b.edit.TextRect().width;
    Report("  of which: normalise and find the lines",
           Measure(5, [&] { model.SetText(text, true, DuiEditInputMode::Normal, "*"); }), 0);
    model.SetWrapWidth(wrap);
    Report("  of which: measure every line (advance sums)", Measure(5, [&] { model.Layout(); }), 0);
    Report("  of which: paint the visible lines, compose, present", Measure(20, [&] { b.edit.Redraw(); }), 0);
}

// The lines in view, as the box draws them.
std::vector<std::pair<int, std::wstring>> VisibleLines(Bench& b) {
    const EditTextModel& model = b.edit.TextModel().Model();
    std::vector<std::pair<int, std::wstring>> lines;
    const double top = -b.edit.VerticalOffset();
    for (int line = model.LineAtHeight(top);
         line <= model.LineCount() && model.Line(line).y < top + b.edit.TextRect().height; ++line)
        lines.emplace_back(line, b.edit.TextModel().DisplayWide(line));
    return lines;
}

// What GDI+ alone takes for the visible lines: drawing them (twice for a
// selection: plain and white) and measuring the selected ranges.
void SystemShare(Bench& b, bool selected) {
    const auto lines = VisibleLines(b);
    GpGraphics* g = b.edit.Surface();
    UniqueGpBrush brush = MakeSolidBrush(0xE6000000);
    const DuiRect t = b.edit.TextRect();
    auto draw = [&] {
        for (const auto& [line, text] : lines) {
            const Gdiplus::RectF box{t.x - b.edit.Rect().x, float(b.edit.TextModel().Model().Line(line).y),
                                     t.width, DuiEditText::kUnlimitedHeight};
            GdipDrawString(g, text.c_str(), int(text.size()), b.edit.Font(), &box, b.edit.Format(),
                           brush.get());
        }
    };
    char what[80];
    std::snprintf(what, sizeof what, "  of which: GDI+ draws the %zu visible lines", lines.size());
    Report(what, Measure(20, draw), 0);
    if (selected) {
        DuiEditText& text = const_cast<DuiEditText&>(b.edit.TextModel());
        Report("  of which: GDI+ measures their selected ranges",
               Measure(20,
                       [&] {
                           for (const auto& [line, wide] : lines)
                               text.RangeRects(line, 0, int(wide.size()));
                       }),
               0);
        std::vector<DuiRect> rects;
        for (const auto& [line, wide] : lines)
            for (const DuiRect& r : text.RangeRects(line, 0, int(wide.size())))
                rects.push_back(AdjustRect(r, 2, float(text.Model().Line(line).y), 0, 0));
        UniqueGpPen pen = MakePen(0xFE3399FF);
        Report("  of which: GDI+ fills and outlines the selection",
               Measure(20,
                       [&] {
                           for (const DuiRect& r : rects) {
                               FillRect(g, r, 0xFE3399FF);
                               GdipDrawRectangle(g, pen.get(), r.x, r.y, r.width, r.height);
                           }
                       }),
               0);
    }
    Report("  of which: put the box on the screen (layered)",
           Measure(20, [&] { b.host.Present(kResultBox); }), 0);
}

void Editing(Bench& b) {
    b.edit.SetText(ResultText(), DuiCaretPlacement::End);
    Report("type one character at the end", Measure(40, [&] { SendMessageW(b.window, WM_CHAR, 'x', 0); }),
           16);
    DuiEditText& text = const_cast<DuiEditText&>(b.edit.TextModel());
    Report("  of which: the text model's insert and line layout",
           Measure(40, [&] { text.Replace(text.Model().Length(), text.Model().Length(), "x"); }), 0);
    Report("  of which: put the box on the screen (layered)",
           Measure(40, [&] { b.host.Present(kResultBox); }), 0);

    const float page = b.edit.TextRect().height;
    const auto middle = [&] {
        b.edit.SetVerticalOffset(-float(b.edit.TextModel().Model().TotalHeight()) / 2);
    };
    // The same page each round, as a seller paging back and forth sees
    // pages again (the box keeps the lines it drew); then pages never shown.
    Report("page down",
           Measure(
               40, [&] { b.edit.SetVerticalOffset(b.edit.VerticalOffset() - page); }, middle),
           16);
    SystemShare(b, false);
    middle();
    Report("page down to a page not shown before",
           Measure(40, [&] { b.edit.SetVerticalOffset(b.edit.VerticalOffset() - page); }), 16);
    // A seller reading down the titles: a moment between two presses, in
    // which the box draws the next page ahead (six lines whenever nothing
    // else waits, so a key held down pages mostly as above).
    Report("page down through new pages, a moment between presses",
           Measure(
               40, [&] { b.edit.SetVerticalOffset(b.edit.VerticalOffset() - page); },
               [] {
                   for (int i = 0; i < 15; ++i) { // a third of a second
                       Sleep(20);
                       PumpMessages();
                   }
               }),
           16);

    Report("select all (Ctrl+A)",
           Measure(
               40,
               [&] {
                   HoldControl(true);
                   SendMessageW(b.window, WM_KEYDOWN, 'A', 0);
                   HoldControl(false);
               },
               [&] {
                   b.edit.Select({1, 0}, {1, 0});
               }),
           16);
    SystemShare(b, true);
    // Set again before each round, so that no line is kept from before.
    const std::string whole = b.edit.Text();
    Report("select all, every line drawn afresh",
           Measure(
               20,
               [&] {
                   HoldControl(true);
                   SendMessageW(b.window, WM_KEYDOWN, 'A', 0);
                   HoldControl(false);
               },
               [&] {
                   b.edit.SetText(whole);
                   PumpMessages();
               }),
           16);
}

void ReadBackFromAnotherThread(Bench& b) {
    const std::string text = ResultText();
    b.edit.SetText(text);
    std::vector<double> times;
    for (int run = 0; run < 10; ++run) {
        std::atomic<bool> done{false};
        double took = 0;
        std::size_t length = 0;
        std::thread reader([&] {
            const double start = NowMs();
            length = b.edit.Text().size();
            took = NowMs() - start;
            done = true;
        });
        while (!done) {
            PumpMessages();
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT | QS_SENDMESSAGE);
        }
        reader.join();
        if (length != text.size())
            std::printf("read back %zu bytes instead of %zu\n", length, text.size());
        times.push_back(took);
    }
    Report("Text from another thread (6 MB)", Summarise(times), 50);
}

} // namespace

int main() {
    if (!ToolkitStartup()) {
        std::printf("toolkit start-up failed\n");
        return 1;
    }
    Bench bench;
    const std::string text = ResultText();
    std::printf("%d lines, %zu bytes; result box %.0f x %.0f, lines wrap at %.0f pixels\n", kLines,
                text.size(), kResultBox.width, kResultBox.height, bench.edit.TextRect().width);
    SetTextAndPaint(bench, text);
    Editing(bench);
    ReadBackFromAnotherThread(bench);
    return 0;
}
