/*
 * Sets up the Win32 scaffolding for toolkit tests. TestWindow creates a window of a class
 * registered once per process and destroys it on exit. TestHost attaches a Dui host to such a
 * window. TestControl logs every message it receives and answers toolkit queries with values the
 * test sets. PumpMessages dispatches whatever is queued, and PumpMessagesFor keeps doing so for a
 * given time.
 */
#include "toolkit/TestHost.h"

#include "toolkit/core/DrawHelpers.h"

#include <algorithm>

namespace {

constexpr wchar_t kTestClass[] = L"TcToolkitTestWindow";

void RegisterTestClass() {
    // The static initialiser runs the registration once per process, so every TestWindow reuses
    // one class; the result is kept only to force that single run.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kTestClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

DuiControl* TestControl::Create(DuiOwner owner, const DuiRect& rect, bool focusable, int kind) {
    return Attach(owner, {.rect = rect, .kind = kind, .focusable = focusable});
}

LRESULT TestControl::HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) {
    // Logging comes before the callback and the switch, so every code, handled or not, is recorded
    // in arrival order.
    log.push_back({code, wParam, lParam});
    if (onMessage)
        onMessage(code);
    switch (code) {
    case WM_PAINT:
        if (fill)
            Paint(fill);
        return -1;
    case DuiEvtWantsCapture:
        return wantsCapture;
    case DuiEvtDisabledLook:
        return disabledLook;
    case DuiEvtFocusQuery:
        return focusQuery;
    case DuiEvtTransitionPaint:
        return transitionPaint;
    case WM_KEYDOWN:
        return keyDown;
    default:
        return -1;
    }
}

void TestControl::Paint(Argb colour) {
    // The colour is stored first, so a later WM_PAINT repaints with it; SourceCopy overwrites
    // alpha instead of blending, and the mode is restored for later drawing.
    fill = colour;
    DuiPaintScope paint(*this);
    if (!paint)
        return;
    GdipSetCompositingMode(paint.Surface(), Gdiplus::CompositingModeSourceCopy);
    FillRect(paint.Surface(), paint.Bounds(), colour);
    GdipSetCompositingMode(paint.Surface(), Gdiplus::CompositingModeSourceOver);
}

std::vector<UINT> TestControl::Codes(std::initializer_list<UINT> only) const {
    std::vector<UINT> codes;
    // An empty list keeps every code; Codes({WM_PAINT}) keeps only paint codes, in order.
    for (const LoggedMessage& m : log)
        if (only.size() == 0 || std::find(only.begin(), only.end(), m.code) != only.end())
            codes.push_back(m.code);
    return codes;
}

std::vector<LoggedMessage> TestControl::Messages(UINT code) const {
    std::vector<LoggedMessage> result;
    for (const LoggedMessage& m : log)
        if (m.code == code)
            result.push_back(m);
    return result;
}

TestWindow::TestWindow(int width, int height, DWORD style, DWORD exStyle, const wchar_t* title) {
    RegisterTestClass();
    m_window = CreateWindowExW(exStyle, kTestClass, title, style, 40, 40, width, height, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
}

TestWindow::~TestWindow() {
    if (IsWindow(m_window))
        DestroyWindow(m_window);
    // Pumping after destruction dispatches messages that destruction queued, before the next test
    // runs.
    PumpMessages();
}

DuiWindowOptions TestHost::NoCaption() {
    DuiWindowOptions options;
    options.captionFlags = 0;
    options.backgroundColour = MakeColourRef(255, 255, 255);
    return options;
}

TestHost::TestHost(const DuiWindowOptions& options, int width, int height, DWORD style)
    : window(width, height, style) {
    host.Create(window.get(), options);
}

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void PumpMessagesFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    // Unsigned subtraction keeps the elapsed time right even when GetTickCount wraps around.
    while (GetTickCount() - start < milliseconds) {
        PumpMessages();
        Sleep(5);
    }
    // A final drain handles messages that arrived during the last sleep.
    PumpMessages();
}
