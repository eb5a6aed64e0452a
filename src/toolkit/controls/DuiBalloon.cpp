/*
 * Shows a help balloon built from three parts: a topmost popup window of the toolkit's class that
 * never activates, a DuiWindow host that paints it in a fixed light colour, and one label holding
 * the parsed markup's lines joined by CRLF. Show always removes any earlier balloon first. It then
 * sizes the popup from the label's measured text and pulls it back inside the work area. Hide
 * destroys the window and then drops the label and the host.
 */
#include "toolkit/controls/DuiBalloon.h"

#include "toolkit/core/ToolkitStartup.h"
#include "toolkit/layout/BalloonMarkup.h"

#include <algorithm>

namespace {

constexpr ColourRef kBalloonColour = MakeColourRef(255, 253, 238);
constexpr Argb kBalloonText = MakeArgb(235, 40, 40, 40);
constexpr int kPadding = 14; // around the text, the skin's 6-pixel margin included
constexpr int kLineGap = 4;

} // namespace

void DuiBalloon::Show(HWND owner, POINT screen, std::string_view gbkMarkup) {
    // Any balloon already shown goes first, so one object never owns two popups.
    Hide();
    const BalloonText text = ParseBalloonMarkup(gbkMarkup);
    std::string joined;
    for (std::size_t i = 0; i < text.lines.size(); ++i)
        joined += (i ? "\r\n" : "") + text.lines[i];

    // The 200x60 size is only a placeholder: the real size is known once the label has measured
    // its text.
    m_window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kToolkitWindowClass, L"",
                               WS_POPUP, screen.x, screen.y, 200, 60, owner, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (!m_window)
        return;
    m_host = std::make_unique<DuiWindow>();
    DuiWindowOptions options;
    options.backgroundColour = kBalloonColour;
    options.captionFlags = 0;
    options.alpha = 250;
    options.resizable = false;
    options.dragAnywhere = false;
    options.blur = false;
    // If the host fails, Hide destroys the half-built window and the balloon stays hidden.
    if (!m_host->Create(m_window, options)) {
        Hide();
        return;
    }
    m_text = std::make_unique<DuiLabel>();
    DuiLabelOptions label;
    label.textColour = kBalloonText;
    label.focusable = false;
    if (!text.face.empty())
        label.fontFace = text.face;
    label.fontSize = BalloonFontPixels(text.size);
    // 2000x600 is only a starting box for the label; Move below shrinks it to the measured text.
    m_text->Create(m_window, {float(kPadding), float(kPadding), 2000, 600}, joined, label);
    m_text->VerticalAlign(DuiVerticalAlign::Top);

    // The balloon takes the text's size and stays inside the work area.
    const int width = m_text->TextWidth() + 2 * kPadding + 6;
    const int height = m_text->TextHeight() + 2 * kPadding + kLineGap;
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    // Example: with the work area's right edge at 1920 and a width of 300, a point at x 1800
    // becomes 1620, and a point left of the area moves to its left edge.
    const int x = std::max<int>(area.left, std::min<int>(screen.x, area.right - width));
    const int y = std::max<int>(area.top, std::min<int>(screen.y, area.bottom - height));
    m_text->Move(float(kPadding), float(kPadding) - 2, float(m_text->TextWidth() + 8),
                 float(m_text->TextHeight() + kLineGap), false);
    SetWindowPos(m_window, HWND_TOPMOST, x, y, width, height, SWP_NOACTIVATE);
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
}

void DuiBalloon::Hide() {
    // IsWindow skips the destroy when the handle's window is already gone.
    if (m_window && IsWindow(m_window))
        DestroyWindow(m_window);
    m_window = nullptr;
    m_text.reset();
    m_host.reset();
}
