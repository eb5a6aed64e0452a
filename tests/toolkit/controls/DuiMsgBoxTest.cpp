// The message box: return codes of every button set, keys, its size and place,
// and its modal loop on the owner's thread and on a worker thread. Each box is
// driven by messages posted from its `created` routine, which runs before the
// box's modal loop starts.
#include "toolkit/controls/DuiMsgBox.h"
#include "toolkit/TestHost.h"
#include "toolkit/ToolkitTestSupport.h"
#include "toolkit/controls/DuiButton.h"
#include "toolkit/core/PopupWindow.h"
#include "toolkit/core/TextHelpers.h"
#include "toolkit/core/ToolkitStartup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Posts a left click at a client point of the box.
void PostClick(HWND window, int x, int y) {
    PostMessageW(window, WM_MOUSEMOVE, 0, Point(x, y));
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, Point(x, y));
    PostMessageW(window, WM_LBUTTONUP, 0, Point(x, y));
}

// The centre of button i (1: the rightmost) of a box of that size.
POINT ButtonCentre(int width, int height, int i) {
    // Button i's left edge sits 75 * i + 8 pixels in from the right and its centre 35 further in;
    // the button row's top is 35 above the bottom and its centre 12 below that. For example, a 320
    // x 150 box with i = 1 gives (320 - 75 - 8 + 35, 150 - 35 + 12) = (272, 127).
    return {width - 75 * i - 8 + 35, height - 35 + 12};
}

TEST(MessageBoxes, EachButtonReturnsItsCode) {
    TestHost owner;
    using R = DuiMsgBoxResult;
    const struct {
        DuiMsgBoxButtons set;
        std::vector<R> fromTheRight;
    } cases[] = {
        {DuiMsgBoxButtons::Ok, {R::Ok}},
        {DuiMsgBoxButtons::OkCancel, {R::Cancel, R::Ok}},
        {DuiMsgBoxButtons::AbortRetryIgnore, {R::Ignore, R::Retry, R::Abort}},
        {DuiMsgBoxButtons::YesNoCancel, {R::Cancel, R::No, R::Yes}},
        {DuiMsgBoxButtons::YesNo, {R::No, R::Yes}},
        {DuiMsgBoxButtons::RetryCancel, {R::Cancel, R::Retry}},
    };
    // One box per button: i counts from the right, as ButtonCentre does, so the answer expected
    // for a click on button i is fromTheRight[i - 1].
    for (const auto& c : cases)
        for (std::size_t i = 1; i <= c.fromTheRight.size(); ++i) {
            DuiMsgBoxOptions options;
            options.buttons = c.set;
            options.mute = true;
            // The created routine runs before the modal loop, so the posted click waits in the
            // queue and reaches the box once its loop starts. Because i is captured by value, each
            // box clicks its own button.
            options.created = [i](HWND box, int width, int height) {
                const POINT at = ButtonCentre(width, height, int(i));
                PostClick(box, at.x, at.y);
            };
            EXPECT_EQ(DuiMsgBox(owner.hwnd(), "text", options), c.fromTheRight[i - 1])
                << int(c.set) << " button " << i;
        }
}

// Each box is YesNoCancel. Given texts replace the set's texts from the rightmost button on, texts
// that are not given keep the set's text, and surplus texts add buttons.
TEST(MessageBoxes, CustomTextsReplaceTheSetsTextsOneForOneAndKeepTheRest) {
    TestHost owner;
    using R = DuiMsgBoxResult;
    // Yes, No, Cancel from the right: 取消 (Cancel), 否(&N), 是(&Y).
    const std::vector<std::string> defaults{"\xC8\xA1\xCF\xFB", "\xB7\xF1(&N)", "\xCA\xC7(&Y)"};
    const struct {
        const char* name;
        std::vector<std::string> given;
        std::vector<std::string> shown; // rightmost first
        std::vector<R> results;         // of a click on each
    } cases[] = {
        {"none", {}, defaults, {R::Cancel, R::No, R::Yes}},
        {"fewer", {"stop"}, {"stop", defaults[1], defaults[2]}, {R::Cancel, R::No, R::Yes}},
        {"as many", {"x", "y", "z"}, {"x", "y", "z"}, {R::Cancel, R::No, R::Yes}},
        {"more: a fourth button answers Cancel",
         {"a", "b", "c", "d"},
         {"a", "b", "c", "d"},
         {R::Cancel, R::No, R::Yes, R::Cancel}},
    };
    for (const auto& c : cases)
        for (std::size_t i = 1; i <= c.results.size(); ++i) {
            DuiMsgBoxOptions options;
            options.buttons = DuiMsgBoxButtons::YesNoCancel;
            options.buttonTexts = c.given;
            options.mute = true;
            // Declared for each box, so each comparison with c.shown sees only the texts of that
            // box.
            std::vector<std::string> shown;
            options.created = [&](HWND box, int width, int height) {
                const DuiWindow* host = DuiWindow::FromWindow(box);
                // Probes one place past the expected count. An extra button would lengthen shown
                // and fail the comparison below, while a missing one would shorten it.
                for (std::size_t place = 1; place <= c.shown.size() + 1; ++place) {
                    const POINT at = ButtonCentre(width, height, int(place));
                    // HitTest picks the element under each button centre. The cast skips anything
                    // that is not a button, so an empty place adds nothing.
                    const auto* button = dynamic_cast<const DuiButton*>(
                        HitTest(host->LastTopLevel(), float(at.x), float(at.y)));
                    if (button)
                        shown.push_back(button->Text());
                }
                const POINT at = ButtonCentre(width, height, int(i));
                // If the button to be clicked was not found, the box is closed instead so that the
                // modal loop still ends. A close answers Cancel.
                if (i <= shown.size())
                    PostClick(box, at.x, at.y);
                else
                    PostMessageW(box, WM_CLOSE, 0, 0); // no such button
            };
            EXPECT_EQ(DuiMsgBox(owner.hwnd(), "text", options), c.results[i - 1])
                << c.name << " button " << i;
            EXPECT_EQ(shown, c.shown) << c.name;
        }
}

TEST(MessageBoxes, KeysAnswerTheBox) {
    TestHost owner;
    using R = DuiMsgBoxResult;
    const struct {
        const char* name;
        UINT message;
        WPARAM key;
        int defaultButton;
        R expected;
    } cases[] = {
        {"Alt+Y", WM_SYSCHAR, 'Y', 1, R::Yes},
        {"Alt+y", WM_SYSCHAR, 'y', 1, R::Yes},
        {"Alt+n", WM_SYSCHAR, 'n', 1, R::No},
        {"Esc", WM_KEYDOWN, VK_ESCAPE, 1, R::Cancel},
        {"Enter on the default button (rightmost)", WM_KEYDOWN, VK_RETURN, 1, R::Cancel},
        {"Enter on the default button (third)", WM_KEYDOWN, VK_RETURN, 3, R::Yes},
        {"Space on the default button (second)", WM_KEYDOWN, VK_SPACE, 2, R::No},
    };
    // defaultButton counts from the right like ButtonCentre: 1 is Cancel, 2 is No and 3 is Yes.
    // Enter and Space press the default button, while Alt with a letter, in either case, picks
    // that button by its mnemonic.
    for (const auto& c : cases) {
        DuiMsgBoxOptions options;
        options.buttons = DuiMsgBoxButtons::YesNoCancel;
        options.defaultButton = c.defaultButton;
        options.icon = DuiMsgBoxIcon::Question;
        options.mute = true;
        // c is captured by reference, which holds because the routine only runs inside the
        // DuiMsgBox call of this iteration.
        options.created = [&c](HWND box, int, int) { PostMessageW(box, c.message, c.key, 0); };
        EXPECT_EQ(DuiMsgBox(owner.hwnd(), "text", options), c.expected) << c.name;
    }
}

TEST(MessageBoxes, SizeFollowsTheTextAndTheBoxIsCentredOnItsOwner) {
    // The owner is 800 x 600 and placed at (100, 50), so the centred position of every box can be
    // worked out exactly.
    TestHost owner(TestHost::NoCaption(), 800, 600);
    SetWindowPos(owner.hwnd(), nullptr, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // 34 Chinese characters in the 12-pixel default font: about 400 pixels.
    std::string wide;
    for (int i = 0; i < 34; ++i)
        wide += "\xD6\xD0"; // 中
    DibSurface scratch;
    scratch.Create(1, 1);
    DuiRect measured;
    // The width expected for the wide text comes from measuring it with the same font, rather than
    // from a fixed number. A box with an icon adds 120 pixels to the text width and one without
    // adds 60. A short line stays at the 320-pixel width.
    ASSERT_TRUE(MeasureText(scratch.Graphics(), ToWide(wide), DefaultFont(), {}, nullptr, measured));
    const struct {
        const char* name;
        std::string text;
        DuiMsgBoxIcon icon;
        int width, height;
    } cases[] = {
        {"one short line with an icon", "\xD6\xD0", DuiMsgBoxIcon::Information, 320, 150},
        {"a wide line with an icon", wide, DuiMsgBoxIcon::Error, int(measured.width + 120), 150},
        {"a wide line without an icon", wide, DuiMsgBoxIcon::None, int(measured.width + 60), 150},
    };
    for (const auto& c : cases) {
        RECT box{};
        DuiMsgBoxOptions options;
        options.icon = c.icon;
        options.mute = true;
        options.created = [&box](HWND window, int, int) {
            GetWindowRect(window, &box);
            PostMessageW(window, WM_CLOSE, 0, 0);
        };
        // Closing the box rather than pressing a button answers Cancel.
        EXPECT_EQ(DuiMsgBox(owner.hwnd(), c.text, options), DuiMsgBoxResult::Cancel) << c.name;
        EXPECT_EQ(box.right - box.left, c.width) << c.name;
        EXPECT_EQ(box.bottom - box.top, c.height) << c.name;
        // Centred on the owner: a 320 x 150 box gets left 100 + (800 - 320) / 2 = 340 and top 50 +
        // (600 - 150) / 2 = 275.
        EXPECT_EQ(box.left, 100 + (800 - c.width) / 2) << c.name;
        EXPECT_EQ(box.top, 50 + (600 - c.height) / 2) << c.name;
    }
}

TEST(MessageBoxes, TheBoxIsAPopupOfItsOwnKindWithTheIconType) {
    TestHost owner;
    DuiMsgBoxOptions options;
    options.icon = DuiMsgBoxIcon::Warning;
    options.mute = true;
    DuiPopupKind kind = DuiPopupKind::None;
    INT_PTR icon = 0;
    std::wstring title;
    options.created = [&](HWND box, int, int) {
        kind = PopupKindOf(box);
        // The box keeps its icon type as a window property, which is read back here as an integer.
        icon = reinterpret_cast<INT_PTR>(GetPropW(box, kMessageBoxProperty));
        wchar_t text[32] = {};
        GetWindowTextW(box, text, 32);
        title = text;
        PostMessageW(box, WM_CLOSE, 0, 0);
    };
    DuiMsgBox(owner.hwnd(), "text", options);
    EXPECT_EQ(kind, DuiPopupKind::MessageBox);
    EXPECT_EQ(icon, 48);
    EXPECT_EQ(title, L"\u63d0\u793a\uff1a"); // 提示：
}

void CALLBACK CloseBox(HWND box, UINT, UINT_PTR, DWORD) {
    PostMessageW(box, WM_CLOSE, 0, 0);
}

TEST(MessageBoxes, OnTheOwnersThreadTheOwnerGetsNoInput) {
    TestHost owner;
    TestControl control;
    control.Create(owner.hwnd(), {0, 0, 100, 100});
    control.ClearLog();
    DuiMsgBoxOptions options;
    options.mute = true;
    options.created = [&](HWND box, int, int) {
        // This click and key are queued for the owner while the box's modal loop runs. That loop
        // must keep them from the owner's control.
        PostClick(owner.hwnd(), 50, 50);
        PostMessageW(owner.hwnd(), WM_KEYDOWN, 'A', 0);
        // Closed by a timer: it fires once the queued input has met the box's loop.
        SetTimer(box, 1, 50, CloseBox);
    };
    DuiMsgBox(owner.hwnd(), "text", options);
    // Pumping after the box has returned delivers anything still queued, so input that was only
    // held back would still show up in the control's log.
    PumpMessages();
    EXPECT_TRUE(control.Messages(WM_LBUTTONDOWN).empty());
    EXPECT_TRUE(control.Messages(DuiEvtClick).empty());
}

TEST(MessageBoxes, FromAWorkerTheOwnerStaysUsableAndAnotherThreadCanCloseTheBox) {
    TestHost owner;
    TestControl control;
    control.Create(owner.hwnd(), {0, 0, 100, 100});
    control.ClearLog();
    std::atomic<HWND> box{nullptr};
    std::atomic<int> result{-1};
    std::atomic<DWORD> workerThread{0};
    // The box is made and run on the worker, so its modal loop belongs to that thread and this
    // thread stays free to pump.
    std::thread worker([&] {
        workerThread = GetCurrentThreadId();
        DuiMsgBoxOptions options;
        options.mute = true;
        options.created = [&](HWND window, int, int) { box = window; };
        result = int(DuiMsgBox(owner.hwnd(), "\xB4\xED\xCE\xF3", options)); // 错误
        // Frees the toolkit's per-thread state before the worker ends.
        ReleaseThreadResources();
    });
    // Waits, pumping this thread's messages, until the worker's created routine has published the
    // box.
    while (!box)
        PumpMessagesFor(10);
    PumpMessagesFor(100);
    // The owner's own window answers while the worker's box is open.
    SendMessageW(owner.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Point(50, 50));
    SendMessageW(owner.hwnd(), WM_LBUTTONUP, 0, Point(50, 50));
    EXPECT_EQ(control.Messages(DuiEvtClick).size(), 1u);
    EXPECT_EQ(GetWindowThreadProcessId(box, nullptr), workerThread.load()); // a window of the worker
    // Posted from this thread: the worker's loop receives the close and answers Cancel.
    PostMessageW(box, WM_CLOSE, 0, 0); // as a stop from the window thread does it
    // -1 means the worker has not stored an answer yet.
    while (result == -1)
        PumpMessagesFor(10);
    worker.join();
    EXPECT_EQ(result, int(DuiMsgBoxResult::Cancel));
}

TEST(MessageBoxes, AQuitEndsTheBoxAndReachesTheLoopBeforeIt) {
    TestHost owner;
    DuiMsgBoxOptions options;
    options.mute = true;
    HWND window = nullptr;
    options.created = [&](HWND box, int, int) {
        window = box;
        // A quit posted inside the box ends its loop with Cancel. The quit must stay in the queue,
        // with its exit code, for the loop around the box.
        PostQuitMessage(3);
    };
    EXPECT_EQ(DuiMsgBox(owner.hwnd(), "text", options), DuiMsgBoxResult::Cancel);
    EXPECT_FALSE(IsWindow(window));
    MSG quit{};
    // PM_REMOVE takes the quit out so that it does not end anything after this test.
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 3u);
}

TEST(MessageBoxes, TheBodyAndTheIconArePainted) {
    // The notices have no picture of their own: they show the error picture.
    for (DuiMsgBoxIcon icon :
         {DuiMsgBoxIcon::Error, DuiMsgBoxIcon::FailureNotice, DuiMsgBoxIcon::MissingInputNotice}) {
        TestHost owner;
        DuiMsgBoxOptions options;
        options.icon = icon;
        options.mute = true;
        std::uint32_t iconPixel = 0;
        std::uint32_t bodyPixel = 0;
        options.created = [&](HWND box, int, int) {
            DuiWindow* host = DuiWindow::FromWindow(box);
            // Both pixels are read from the box's painted background copy before it closes.
            iconPixel = host->BackgroundCopy().Pixel(50, 44); // in the red disc, above the cross
            bodyPixel = host->BackgroundCopy().Pixel(200, 20);
            PostMessageW(box, WM_CLOSE, 0, 0);
        };
        DuiMsgBox(owner.hwnd(), "text", options);
        // The red channel must exceed the blue by more than 60, for each of the three icon types.
        EXPECT_GT(PixelRed(iconPixel), PixelBlue(iconPixel) + 60) << int(icon);
        EXPECT_GT(PixelAlpha(bodyPixel), 0) << int(icon);
    }
}

} // namespace
