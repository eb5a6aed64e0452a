// Buttons and shine buttons on a real host window, driven through window
// messages: accelerators, the hover cross-fade, the running light and the
// focus rectangle.
#include "toolkit/controls/DuiButton.h"
#include "toolkit/TestHost.h"
#include "toolkit/ToolkitTestSupport.h"
#include "toolkit/controls/DuiShineButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A button that records the codes it receives.
template <typename Base> class Recording : public Base {
public:
    std::vector<UINT> codes;
    int Count(UINT code) const { return int(std::count(codes.begin(), codes.end(), code)); }

protected:
    LRESULT PreHandle(UINT code, WPARAM wParam, LPARAM lParam) override {
        codes.push_back(code);
        return Base::PreHandle(code, wParam, lParam);
    }
};

class Buttons : public ::testing::Test {
protected:
    TestHost h;
    int clicks = 0;
    DuiTopLevelRoutine CountClicks() {
        return [this](DuiControl*, UINT, WPARAM, LPARAM) { ++clicks; };
    }
};

TEST_F(Buttons, AltAcceleratorsFollowTheText) {
    DuiButton button;
    button.Create(h.hwnd(), {10, 10, 80, 26}, "\xCA\xC7(&Y)"); // 是(&Y)
    button.SetEventHandler(DuiEvtClick, CountClicks());
    const struct {
        const char* step;
        const char* text; // nullptr: keep the text
        WPARAM key;
        int clicks;
    } steps[] = {
        {"Alt+Y", nullptr, 'Y', 1},
        {"Alt+y", nullptr, 'y', 1},
        {"Alt+N does nothing", nullptr, 'N', 0},
        {"new text: Alt+n", "\xB7\xF1(&N)", 'n', 1}, // 否(&N)
        {"the old key is gone", nullptr, 'y', 0},
        {"no accelerator left", "\xC8\xB7\xC8\xCF", 'n', 0}, // 确认
    };
    for (const auto& s : steps) {
        if (s.text)
            button.SetText(s.text);
        clicks = 0;
        SendMessageW(h.hwnd(), WM_SYSCHAR, s.key, 0);
        EXPECT_EQ(clicks, s.clicks) << s.step;
    }
}

TEST_F(Buttons, HoverCrossFadesInFourFramesPressIsImmediate) {
    Recording<DuiButton> button;
    button.Create(h.hwnd(), {10, 10, 80, 26}, "A");
    PumpMessages();
    button.codes.clear();
    SendMessageW(h.hwnd(), WM_MOUSEMOVE, 0, Point(30, 20));
    EXPECT_EQ(button.State(), DuiButtonState::Hover);
    EXPECT_EQ(button.TransitionFrames(), 4);
    EXPECT_TRUE(button.TransitionPending()); // the normal look is kept to fade from
    PumpMessagesFor(500);
    EXPECT_EQ(button.Count(DuiEvtTransitionStarted), 1);
    // Frames 1 to 3 blend the two looks; the fourth is the hover look itself.
    EXPECT_EQ(button.Count(DuiEvtTransitionPaint), 3);
    EXPECT_EQ(button.Count(DuiEvtTransitionFinished), 1);
    EXPECT_EQ(button.TransitionFrames(), 0);

    button.codes.clear();
    SendMessageW(h.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Point(30, 20));
    EXPECT_EQ(button.State(), DuiButtonState::Pressed);
    EXPECT_FALSE(button.TransitionPending());
    SendMessageW(h.hwnd(), WM_LBUTTONUP, 0, Point(30, 20));
    EXPECT_EQ(button.State(), DuiButtonState::Hover);
    EXPECT_EQ(button.Count(DuiEvtTransitionStarted), 0);

    SendMessageW(h.hwnd(), WM_MOUSEMOVE, 0, Point(300, 200)); // leaves: fades back
    EXPECT_EQ(button.State(), DuiButtonState::Normal);
    EXPECT_EQ(button.TransitionFrames(), 4);
    PumpMessagesFor(400);
}

TEST_F(Buttons, TheFacesDifferByState) {
    // The gradient in the window's colour: the pressed face is darker at the
    // top than the normal face, which is clear there.
    DuiButton button;
    button.Create(h.hwnd(), {10, 10, 80, 30}, "");
    std::vector<std::uint32_t> tops;
    for (DuiButtonState state : {DuiButtonState::Normal, DuiButtonState::Hover, DuiButtonState::Pressed}) {
        button.Paint(state);
        tops.push_back(button.Image()->Pixel(40, 3));
    }
    EXPECT_NE(tops[0], tops[1]);
    EXPECT_NE(tops[0], tops[2]);
    EXPECT_NE(tops[1], tops[2]);
}

// Dark pixels on the row where the dashed focus rectangle runs.
int DarkPixelsOnRow(const DibSurface& image, int y) {
    int dark = 0;
    for (int x = 4; x < image.Width() - 4; ++x) {
        const std::uint32_t p = image.Pixel(x, y);
        if (PixelAlpha(p) > 100 && PixelRed(p) < 120)
            ++dark;
    }
    return dark;
}

TEST_F(Buttons, DashedFocusRectangleOnlyAfterTab) {
    DuiButton first;
    DuiButton second;
    first.Create(h.hwnd(), {10, 10, 80, 30}, "");
    second.Create(h.hwnd(), {100, 10, 80, 30}, "");
    // Focused with the mouse: no rectangle.
    SendMessageW(h.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Point(130, 20));
    SendMessageW(h.hwnd(), WM_LBUTTONUP, 0, Point(130, 20));
    ASSERT_EQ(h.host.Focus(), &second);
    EXPECT_EQ(DarkPixelsOnRow(*second.Image(), 2), 0);
    // Tab moves the focus to the first button and marks it.
    SendMessageW(h.hwnd(), WM_KEYDOWN, VK_TAB, 0);
    ASSERT_EQ(h.host.Focus(), &first);
    EXPECT_EQ(h.host.KeyboardFocusMarker(), &first);
    EXPECT_GT(DarkPixelsOnRow(*first.Image(), 2), 15); // dashes, not a line
    EXPECT_LT(DarkPixelsOnRow(*first.Image(), 2), 70);
}

TEST_F(Buttons, ShineButtonLightStartsOnFocusAndSteps) {
    DuiShineButton button;
    button.Create(h.hwnd(), {10, 10, 90, 55}, "");
    EXPECT_EQ(button.Kind(), kDuiKindShineButton);
    EXPECT_FALSE(button.LightRunning());
    h.host.SetFocus(&button, DuiFocusSource::Keyboard);
    EXPECT_TRUE(button.LightRunning());
    EXPECT_EQ(button.LightX(), 6);
    EXPECT_EQ(button.LightY(), 0);
    EXPECT_NE(h.host.KeyboardFocusMarker(), nullptr);
    SendMessageW(h.hwnd(), WM_TIMER, reinterpret_cast<WPARAM>(&button), 0); // the 100 ms tick
    EXPECT_EQ(button.LightX(), 12);
    EXPECT_EQ(button.LightY(), 0);

    DuiButton other;
    other.Create(h.hwnd(), {200, 10, 80, 30}, "");
    h.host.SetFocus(&other, DuiFocusSource::Keyboard);
    EXPECT_FALSE(button.LightRunning());
}

TEST_F(Buttons, ShineButtonLightRunsAroundTheBorder) {
    // On a 90 x 55 button the light turns down at x = 88, runs to y = 51,
    // back to x = 0 and up to y = 0.
    DuiShineButton button;
    button.Create(h.hwnd(), {10, 10, 90, 55}, "");
    h.host.SetFocus(&button, DuiFocusSource::Keyboard);
    using Direction = DuiShineButton::Direction;
    const struct {
        float x, y;
        Direction next;
        int steps; // from the previous corner
    } corners[] = {
        {88, 0, Direction::Down, 14}, // 6 + 13 x 6 = 84, then 90 is cut to 88
        {88, 51, Direction::Left, 9},
        {0, 51, Direction::Up, 15},
        {0, 0, Direction::Right, 9},
    };
    for (const auto& c : corners) {
        int steps = 0;
        const Direction from = button.LightDirection();
        while (button.LightDirection() == from && steps < 100) {
            button.AdvanceLight();
            ++steps;
        }
        EXPECT_EQ(button.LightX(), c.x);
        EXPECT_EQ(button.LightY(), c.y);
        EXPECT_EQ(button.LightDirection(), c.next);
        EXPECT_EQ(steps, c.steps) << c.x << "," << c.y;
    }
}

TEST_F(Buttons, ShineButtonFaceComesFromTheSpriteAndTheLightBrightensTheEdge) {
    DuiShineButton button;
    button.Create(h.hwnd(), {10, 10, 90, 55}, "");
    const std::uint32_t edgeBefore = button.Image()->Pixel(6, 0);
    EXPECT_GT(PixelAlpha(button.Image()->Pixel(45, 27)), 200); // an opaque face
    h.host.SetFocus(&button, DuiFocusSource::Keyboard);
    const std::uint32_t edgeLit = button.Image()->Pixel(6, 0);
    EXPECT_GT(PixelRed(edgeLit) + PixelGreen(edgeLit), PixelRed(edgeBefore) + PixelGreen(edgeBefore));
}

} // namespace
