// The shared modal loop: which windows' messages it serves, that keys come
// translated, and how a quit ends it. Messages are posted before the loop
// runs; the last one makes the modal window close itself.
#include "toolkit/core/ModalLoop.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// Registered once per process by RegisterRecordingClass.
constexpr wchar_t kRecordingClass[] = L"TcModalLoopTestWindow";
// Posted last: the modal window closes itself with a post of its own, which
// comes after whatever the loop posted while it served the earlier messages.
constexpr UINT kFinish = WM_APP + 1;

// Compared with the defaulted operator==; PrintTo lets gtest show mismatched entries readably.
struct Received {
    HWND window;
    UINT message;
    bool operator==(const Received&) const = default;
};
void PrintTo(const Received& received, std::ostream* out) {
    *out << "message 0x" << std::hex << received.message << " to window " << received.window;
}
// Global because RecordingProc is a plain callback. Windows clears it after creating its windows,
// so nothing sent during creation is counted.
std::vector<Received> g_received;

// Records only the three input messages and WM_USER. kFinish posts WM_CLOSE, and DefWindowProcW
// destroys the window when it handles that; the tests expect RunModalLoop to have returned with
// the modal window gone.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kFinish:
        PostMessageW(window, WM_CLOSE, 0, 0);
        return 0;
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_USER:
        g_received.push_back({window, message});
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void RegisterRecordingClass() {
    // The function-local static runs the registration once, however many tests build Windows.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = RecordingProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kRecordingClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    ASSERT_TRUE(registered);
}

enum class Target { Modal, Child, Other };

// A modal window with a child, and another top-level window of the thread.
class Windows {
public:
    // The child is parented to the modal window, so the loop's ModalWindowOnly filter is tested
    // against a descendant as well.
    Windows() {
        RegisterRecordingClass();
        modal = Create(WS_POPUP, nullptr);
        child = Create(WS_CHILD, modal);
        other = Create(WS_POPUP, nullptr);
        g_received.clear();
    }
    ~Windows() {
        // The child is destroyed with its parent. IsWindow skips windows the loop has already
        // destroyed.
        for (HWND window : {other, modal})
            if (IsWindow(window))
                DestroyWindow(window);
    }
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // Target::Other falls out of the switch to the final return.
    HWND Of(Target target) const {
        switch (target) {
        case Target::Modal:
            return modal;
        case Target::Child:
            return child;
        case Target::Other:
            break;
        }
        return other;
    }

    HWND modal = nullptr;
    HWND child = nullptr;
    HWND other = nullptr;

private:
    static HWND Create(DWORD style, HWND parent) {
        return CreateWindowExW(0, kRecordingClass, L"", style, 0, 0, 50, 50, parent, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }
};

// Each case posts one message to a target and then kFinish to the modal window, and runs the loop.
// ModalWindowOnly drops keys and clicks meant for other windows but still dispatches their
// WM_USER. Everywhere dispatches all of them.
TEST(ModalLoop, ServesTheInputOfTheWindowsItLetsThrough) {
    struct Case {
        const char* name;
        DuiModalInput input;
        Target target;
        UINT message;
        bool delivered;
    };
    const Case cases[] = {
        {"keys of the modal window", DuiModalInput::ModalWindowOnly, Target::Modal, WM_KEYDOWN, true},
        {"a click on its child", DuiModalInput::ModalWindowOnly, Target::Child, WM_LBUTTONDOWN, true},
        {"keys of another window", DuiModalInput::ModalWindowOnly, Target::Other, WM_KEYDOWN, false},
        {"a click on another window", DuiModalInput::ModalWindowOnly, Target::Other, WM_LBUTTONDOWN, false},
        {"another window's own message", DuiModalInput::ModalWindowOnly, Target::Other, WM_USER, true},
        {"everywhere: keys of another window", DuiModalInput::Everywhere, Target::Other, WM_KEYDOWN, true},
        {"everywhere: a click on another window", DuiModalInput::Everywhere, Target::Other, WM_LBUTTONDOWN,
         true},
    };
    for (const Case& c : cases) {
        Windows w;
        const HWND target = w.Of(c.target);
        // Not a character key: nothing is translated.
        PostMessageW(target, c.message, c.message == WM_KEYDOWN ? VK_F5 : 0, 0);
        PostMessageW(w.modal, kFinish, 0, 0);
        RunModalLoop(w.modal, c.input);
        EXPECT_FALSE(IsWindow(w.modal)) << c.name;
        const std::vector<Received> expected =
            c.delivered ? std::vector<Received>{{target, c.message}} : std::vector<Received>{};
        EXPECT_EQ(g_received, expected) << c.name;
    }
}

// TranslateMessage posts WM_CHAR while WM_KEYDOWN is served, ahead of the WM_CLOSE that kFinish
// posts later. The record is therefore exactly keydown, then char, in both modes.
TEST(ModalLoop, KeysComeTranslatedIntoCharacters) {
    for (DuiModalInput input : {DuiModalInput::ModalWindowOnly, DuiModalInput::Everywhere}) {
        Windows w;
        PostMessageW(w.modal, WM_KEYDOWN, 'A', 1);
        PostMessageW(w.modal, kFinish, 0, 0);
        RunModalLoop(w.modal, input);
        const std::vector<Received> expected{{w.modal, WM_KEYDOWN}, {w.modal, WM_CHAR}};
        EXPECT_EQ(g_received, expected) << int(input);
    }
}

// A quit posted before the loop starts makes it destroy the modal window and leave WM_QUIT, with
// exit code 7 unchanged, in the queue for the caller's loop.
TEST(ModalLoop, AQuitDestroysTheWindowAndReachesTheLoopBeforeIt) {
    for (DuiModalInput input : {DuiModalInput::ModalWindowOnly, DuiModalInput::Everywhere}) {
        Windows w;
        PostQuitMessage(7);
        RunModalLoop(w.modal, input);
        EXPECT_FALSE(IsWindow(w.modal)) << int(input);
        MSG quit{};
        ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << int(input);
        EXPECT_EQ(quit.wParam, 7u) << int(input);
    }
}

} // namespace
