// Measures the toolkit's painter on a window of the main window's size:
//   1. full recomposition of a 650 x 537 layered window with 30 controls
//      (goal: under 4 ms), without and with putting it on the screen;
//   2. one control repainting its image and presenting it (goal: under 1 ms),
//      for a layered and for an ordinary window;
//   3. the cost of one frame of a hover cross-fade;
//   4. the controls: a message box with a two-line text from the call to its
//      first complete frame (goal: under 30 ms) and until it is closed again, a
//      popup menu of 8 rows with icons (goal: opened in under 20 ms), and one
//      hover frame of a shine button (goal: under 1 ms of the toolkit's own work);
//   5. the list view with 200,000 rows: appending them through the row table
//      and the first complete frame (goal: under 1 s), a wheel step, a row hover
//      and a click (goal: under 16 ms each), and deleting 1,000 selected rows
//      (goal: under 100 ms).
// Prints the median and the mean of many runs and the ratio to each goal.
#include "WineBench.h"
#include "toolkit/controls/DuiListView.h"
#include "toolkit/controls/DuiMenu.h"
#include "toolkit/controls/DuiMsgBox.h"
#include "toolkit/controls/DuiShineButton.h"
#include "toolkit/controls/DuiToolkit.h"
#include "toolkit/core/Composition.h"
#include "toolkit/core/DibSurface.h"
#include "toolkit/core/DrawHelpers.h"
#include "toolkit/core/DuiWindow.h"
#include "toolkit/core/ImageLoad.h"
#include "toolkit/core/TextHelpers.h"
#include "toolkit/core/ToolkitStartup.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 650;
constexpr int kHeight = 537;
constexpr int kControls = 30;

// A control that paints like a push button: rounded face, gradient, border, text.
class BenchButton : public DuiControl {
public:
    DuiControl* Create(HWND host, const DuiRect& rect) {
        return Attach(host,
                      {.rect = rect, .kind = kDuiKindButton, .focusable = true, .transitionInterval = 60});
    }
    LRESULT HandleMessage(UINT code, WPARAM, LPARAM) override {
        if (code == WM_PAINT)
            Paint();
        else if (code == DuiEvtTransitionFinished)
            TransitionFrames(0);
        return -1;
    }
    void Paint() {
        DuiPaintScope paint(*this);
        if (!paint)
            return;
        const DuiRect face = paint.Bounds();
        FillRoundRect(paint.Surface(), face, 4, m_hover ? 0xD8FFFFFF : 0xB0FFFFFF);
        FillGradient(paint.Surface(), AdjustRect(face, 1, 1, -2, -2), 0x000088FF, 0x660088FF);
        DrawRoundRect(paint.Surface(), face, 4, 0x50000000);
        DrawTextEffect(paint.Surface(), face, L"\u5f00\u59cb\u7ec4\u5408", DefaultFont(), 0xD2000000,
                       m_format.get(), DuiTextEffect::None);
    }
    void SetHover(bool hover) { m_hover = hover; }

private:
    bool m_hover = false;
    UniqueGpStringFormat m_format = [] {
        UniqueGpStringFormat format;
        GdipCreateStringFormat(Gdiplus::StringFormatFlagsNoWrap, 0, format.put());
        GdipSetStringFormatAlign(format.get(), Gdiplus::StringAlignmentCenter);
        GdipSetStringFormatLineAlign(format.get(), Gdiplus::StringAlignmentCenter);
        return format;
    }();
};

// Warmed up first, untimed: caches and lazily made objects.
Figures MeasureWarm(int runs, const std::function<void()>& work, const std::function<void()>& setup = {}) {
    if (setup)
        setup();
    work();
    return Measure(runs, work, setup);
}

HWND MakeWindow() {
    return MakeBenchWindow(WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, kWidth, kHeight);
}

// A 681 x 550 background image, as the main window has.
std::vector<std::uint8_t> BackgroundBmp() {
    const int w = 681;
    const int h = 550;
    const int stride = (w * 3 + 3) & ~3;
    std::vector<std::uint8_t> file(54 + std::size_t(stride) * h, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = std::uint8_t(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, std::uint32_t(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, std::uint32_t(w));
    put32(22, std::uint32_t(-h));
    file[26] = 1;
    file[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &file[54 + std::size_t(y) * stride + std::size_t(x) * 3];
            p[0] = std::uint8_t(150 + x / 8);
            p[1] = std::uint8_t(90 + y / 8);
            p[2] = 40;
        }
    return file;
}

struct BenchWindow {
    explicit BenchWindow(bool layered) : window(MakeWindow()) {
        DuiWindowOptions options;
        options.backgroundImage = image;
        if (layered)
            options.alpha = 255;
        options.blur = false;
        host.Create(window, options);
        for (int i = 0; i < kControls; ++i) {
            auto button = std::make_unique<BenchButton>();
            button->Create(window, {float(20 + (i % 5) * 122), float(50 + (i / 5) * 75), 110, 30});
            buttons.push_back(std::move(button));
        }
        host.Show(DuiAnimation::None);
    }
    ~BenchWindow() { DestroyWindow(window); }
    std::vector<std::uint8_t> image = BackgroundBmp();
    HWND window;
    DuiWindow host;
    std::vector<std::unique_ptr<BenchButton>> buttons;
};

// Starts a 4-frame hover cross-fade whose ticks the benchmark drives itself.
void StartHoverFade(HWND window, BenchButton& button) {
    static bool hover = false;
    hover = !hover; // alternate between entering and leaving
    button.TransitionFrames(4);
    button.SetHover(hover);
    button.Paint();
    KillTimer(window, reinterpret_cast<UINT_PTR>(&button) + 1);
}

// The second frame: composes the control's rect with the blend and presents.
void Tick(HWND window, BenchButton& button) {
    DuiControl::TransitionTimerProc(window, WM_TIMER, reinterpret_cast<UINT_PTR>(&button) + 1, 0);
}

// Opening and closing a popup: `open` runs it and returns when it has closed;
// the popup's created routine calls `created`, which records the time and asks
// for Esc (left queued by the opening for the popup's own loop).
struct PopupTimes {
    Figures created;
    Figures closed;
};

PopupTimes MeasurePopup(int runs, const std::function<void(std::function<void(HWND)>)>& open) {
    std::vector<double> created, closed;
    for (int i = 0; i <= runs; ++i) {
        double atCreated = 0;
        const double start = NowMs();
        open([&](HWND popup) {
            atCreated = NowMs();
            PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
        });
        const double end = NowMs();
        if (i == 0)
            continue; // warm-up
        created.push_back(atCreated - start);
        closed.push_back(end - start);
    }
    return {Summarise(created), Summarise(closed)};
}

// The time from a call to the moment the thread's loop takes its first input
// message: a WH_GETMESSAGE hook notes it.
thread_local double t_firstInputAt = 0;
LRESULT CALLBACK NoteFirstInput(int code, WPARAM wParam, LPARAM lParam) {
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if (code >= 0 && wParam == PM_REMOVE && message->message == WM_KEYDOWN && t_firstInputAt == 0)
        t_firstInputAt = NowMs();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

Figures TimeToLoop(int runs, const std::function<void(std::function<void(HWND)>)>& open) {
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, NoteFirstInput, nullptr, GetCurrentThreadId());
    std::vector<double> times;
    for (int i = 0; i <= runs; ++i) {
        t_firstInputAt = 0;
        const double start = NowMs();
        open([](HWND popup) { PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0); });
        if (i > 0 && t_firstInputAt > 0)
            times.push_back(t_firstInputAt - start);
    }
    UnhookWindowsHookEx(hook);
    return Summarise(times);
}

// The floor beneath a popup's first frame: a bare layered popup window of the
// message box's size, shown with one UpdateLayeredWindow of a blank bitmap,
// then its own loop until the first input. None of the toolkit is in it.
void EmptyLayeredPopup(HWND owner, const std::function<void(HWND)>& created) {
    constexpr int kWidth = 320;
    constexpr int kHeight = 160;
    HWND popup = CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 100, 100, kWidth,
                                 kHeight, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!popup)
        return;
    DibSurface blank;
    blank.Create(kWidth, kHeight);
    POINT origin{0, 0};
    POINT place{100, 100};
    SIZE size{kWidth, kHeight};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ShowWindow(popup, SW_SHOWNOACTIVATE);
    UpdateLayeredWindow(popup, nullptr, &place, &size, blank.Dc(), &origin, 0, &blend, ULW_ALPHA);
    created(popup);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        const bool key = message.message == WM_KEYDOWN;
        DispatchMessageW(&message);
        if (key)
            break;
    }
    DestroyWindow(popup);
}

void MeasureControls() {
    BenchWindow owner(true);
    Report("empty layered popup window: first frame (the floor)",
           TimeToLoop(30, [&](std::function<void(HWND)> created) { EmptyLayeredPopup(owner.window, created); }),
           0);
    const auto messageBox = [&](std::function<void(HWND)> created) {
        DuiMsgBoxOptions options;
        options.icon = DuiMsgBoxIcon::Information;
        options.buttons = DuiMsgBoxButtons::OkCancel;
        options.mute = true;
        options.created = [created](HWND window, int, int) { created(window); };
        // 本次共生成 100 个标题。 / 保存成功。
        DuiMsgBox(owner.window,
                  "\xB1\xBE\xB4\xCE\xB9\xB2\xC9\xFA\xB3\xC9 100 \xB8\xF6\xB1\xEA\xCC\xE2\xA1\xA3\r\n"
                  "\xB1\xA3\xB4\xE6\xB3\xC9\xB9\xA6\xA1\xA3",
                  options);
    };
    const PopupTimes box = MeasurePopup(30, messageBox);
    Report("message box, two lines: laid out (created routine)", box.created, 0);
    Report("message box, two lines: first complete frame", TimeToLoop(30, messageBox), 30);
    Report("message box, two lines: opened and closed by Esc", box.closed, 0);

    DuiMenu menu;
    const ImageBytes icon = ResourceBytes(ArtworkResource(DuiArtwork::MenuCheck));
    for (int i = 0; i < 8; ++i)
        menu.AddCommand("\xB4\xCA\xB8\xF9\xD3\xC5\xBB\xAF", UINT(100 + i), icon); // 词根优化
    const auto popup = [&](std::function<void(HWND)> created) {
        menu.SetCreatedRoutine([created](HWND window, bool) { created(window); });
        menu.Popup(owner.window, 100, 100);
    };
    const PopupTimes opened = MeasurePopup(30, popup);
    Report("popup menu, 8 rows with icons: rows made (created routine)", opened.created, 0);
    Report("popup menu, 8 rows with icons: opened", TimeToLoop(30, popup), 20);
    Report("popup menu, 8 rows with icons: opened and closed by Esc", opened.closed, 0);

    for (bool layered : {false, true}) {
        BenchWindow window(layered);
        DuiShineButton shine;
        shine.Create(window.window, {20, 470, 110, 32}, "\xBF\xAA\xCA\xBC\xD7\xE9\xBA\xCF"); // 开始组合
        bool inside = false;
        // Entering and leaving in turn: the button paints its new look and
        // starts its 4-frame cross-fade; the timer is driven by hand.
        Report(layered ? "shine button hover: new look painted, layered"
                       : "shine button hover: new look painted, ordinary",
               MeasureWarm(100,
                       [&] {
                           inside = !inside;
                           DuiDispatch(&shine, inside ? DuiEvtMouseEnter : DuiEvtMouseLeave, 0, 0);
                           KillTimer(window.window, reinterpret_cast<UINT_PTR>(&shine) + 1);
                       }),
               1);
        Report(layered ? "shine button hover: one cross-fade frame, layered"
                       : "shine button hover: one cross-fade frame, ordinary",
               MeasureWarm(
                   100,
                   [&] {
                       DuiControl::TransitionTimerProc(window.window, WM_TIMER,
                                                       reinterpret_cast<UINT_PTR>(&shine) + 1, 0);
                   },
                   [&] {
                       inside = !inside;
                       DuiDispatch(&shine, inside ? DuiEvtMouseEnter : DuiEvtMouseLeave, 0, 0);
                       KillTimer(window.window, reinterpret_cast<UINT_PTR>(&shine) + 1);
                   }),
               1);
    }
}

// As the program's 删除选中 does it: the selected rows go, the rest are numbered again.
void DeleteRowsOf(DuiListView& table) {
    table.DeleteRows(table.SelectedRows());
    for (int row = 1; row <= table.RowCount(); ++row)
        table.SetCellText(row, 1, std::to_string(row));
}

// Processes what the list posted to itself: its drawing is done then.
void Settle() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

double Once(const std::function<void()>& work) {
    const double start = NowMs();
    work();
    GdiFlush();
    return NowMs() - start;
}

void MeasureListView() {
    constexpr int kRows = 200000;
    for (bool layered : {false, true}) {
        BenchWindow window(layered);
        for (auto& button : window.buttons)
            button->Visible(false);
        DuiListView list;
        DuiListViewOptions options;
        options.singleSelection = false;
        list.Create(window.window, {6, 60, 330, 400}, options);
        list.InsertColumn(0, "ID", 50);
        list.InsertColumn(0, "\xC9\xCC\xC6\xB7\xB4\xCA\xB8\xF9", 150,
                          Gdiplus::StringAlignmentCenter);                            // 商品词根
        list.InsertColumn(0, "\xC8\xA8\xD6\xD8", 60, Gdiplus::StringAlignmentCenter); // 权重
        list.InsertColumn(0, "\xBC\xB8\xC2\xCA", 60, Gdiplus::StringAlignmentCenter); // 几率
        Settle();
        DuiListView& table = list;
        const char* suffix = layered ? ", layered" : ", ordinary";
        const double append = Once([&] {
            for (int i = 1; i <= kRows; ++i) {
                const int row = table.InsertRow();
                table.SetCellText(row, 1, std::to_string(i));
                table.SetCellText(row, 2, "\xC1\xAC\xD2\xC2\xC8\xB9" + std::to_string(i)); // 连衣裙
                table.SetCellText(row, 3, std::to_string(1 + i % 100));
            }
        });
        const double frame = Once(Settle);
        std::printf("%-58s %9.1f ms\n", (std::string("list view: 200,000 rows appended") + suffix).c_str(),
                    append);
        std::printf("%-58s %9.1f ms  (%.2f x the 1000 ms goal with the appending)\n",
                    (std::string("list view: then its first complete frame") + suffix).c_str(), frame,
                    (append + frame) / 1000);
        const DuiRect area = list.RowsArea();
        const auto rowPoint = [&](int row) {
            const DuiRect r = list.RowRect(row);
            return MAKELPARAM(int(list.Rect().x + area.x + 100),
                              int(list.Rect().y + area.y + r.y + r.height / 2));
        };
        window.host.SetFocus(&list);
        bool down = true;
        Report((std::string("list view: a wheel step at 200,000 rows") + suffix).c_str(),
               MeasureWarm(50,
                       [&] {
                           SendMessageW(window.window, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(down ? -120 : 120)),
                                        0);
                           down = !down;
                           Settle();
                       }),
               16);
        int hover = 3;
        Report((std::string("list view: a row hover at 200,000 rows") + suffix).c_str(),
               MeasureWarm(50,
                       [&] {
                           hover = hover == 3 ? 4 : 3;
                           SendMessageW(window.window, WM_MOUSEMOVE, 0, rowPoint(hover));
                           Settle();
                       }),
               16);
        Report((std::string("list view: a click at 200,000 rows") + suffix).c_str(),
               MeasureWarm(50,
                       [&] {
                           hover = hover == 3 ? 4 : 3;
                           SendMessageW(window.window, WM_LBUTTONDOWN, MK_LBUTTON, rowPoint(hover));
                           SendMessageW(window.window, WM_LBUTTONUP, 0, rowPoint(hover));
                           Settle();
                       }),
               16);
        for (int i = 0; i < 1000; ++i)
            list.SelectRow(1 + i * 199);
        const double removal = Once([&] {
            DeleteRowsOf(table);
            Settle();
        });
        std::printf("%-58s %9.1f ms  (%.2f x the 100 ms goal)\n",
                    (std::string("list view: deleting 1,000 selected rows of 200,000") + suffix).c_str(),
                    removal, removal / 100);
        list.Destroy();
    }
}

} // namespace

int main() {
    if (!ToolkitStartup())
        return 1;
    const DuiRect whole{0, 0, float(kWidth), float(kHeight)};
    std::printf("Composition of a %d x %d window with %d controls (QueryPerformanceCounter)\n\n", kWidth,
                kHeight, kControls);
    {
        BenchWindow layered(true);
        Report("full recomposition, layered (restore + compose)",
               MeasureWarm(200, [&] { PaintRect(layered.host, whole, false); }), 4);
        Report("full recomposition, layered, presented (UpdateLayeredWindow)",
               MeasureWarm(50, [&] { PaintRect(layered.host, whole, true); }), 4);
        Report("  of which UpdateLayeredWindow alone", MeasureWarm(50, [&] { layered.host.Present(); }), 0);
        BenchButton& one = *layered.buttons[7];
        Report("one control repaint, layered, without presenting",
               MeasureWarm(200,
                       [&] {
                           {
                               const DuiPaintSuspension imageOnly(layered.host);
                               one.Paint();
                           }
                           PaintRect(layered.host, one.Rect(), false);
                       }),
               1);
        Report("one control repaint and present, layered", MeasureWarm(50, [&] { one.Paint(); }), 1);
        // A hover cross-fade: each frame recomposes the control's rect and presents.
        Report("hover cross-fade frame, layered (one tick)",
               MeasureWarm(
                   50, [&] { Tick(layered.window, one); }, [&] { StartHoverFade(layered.window, one); }),
               0);
    }
    {
        BenchWindow plain(false);
        Report("full recomposition, ordinary window, presented (BitBlt)",
               MeasureWarm(200, [&] { PaintRect(plain.host, whole, true); }), 4);
        BenchButton& one = *plain.buttons[7];
        Report("one control repaint and present, ordinary window", MeasureWarm(200, [&] { one.Paint(); }), 1);
        Report("hover cross-fade frame, ordinary window (one tick)",
               MeasureWarm(
                   200, [&] { Tick(plain.window, one); }, [&] { StartHoverFade(plain.window, one); }),
               0);
    }
    std::printf("\nControls\n\n");
    MeasureControls();
    std::printf("\nList view\n\n");
    MeasureListView();
    return 0;
}
