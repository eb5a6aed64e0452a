/*
 * Turns an animation kind and a window size into a list of frames the caller plays in order. Each
 * frame is either a whole-window target rect or a wipe extent from one side, with an alpha and a
 * sleep in milliseconds. Showing takes 10 frames with alpha rising; closing takes 15, or 20 for
 * SwellThenShrink, with alpha falling. None gives an empty list, and every kind not handled by
 * name is treated as a wipe.
 */
#include "toolkit/layout/WindowAnimationPlan.h"

#include <algorithm>

namespace {

// Reached only from the wipe branches; any kind not named maps to Bottom.
WipeSide SideOf(DuiAnimation animation) {
    switch (animation) {
    case DuiAnimation::WipeFromLeft:
        return WipeSide::Left;
    case DuiAnimation::WipeFromRight:
        return WipeSide::Right;
    case DuiAnimation::WipeFromTop:
        return WipeSide::Top;
    default:
        return WipeSide::Bottom;
    }
}

bool Horizontal(WipeSide side) {
    return side == WipeSide::Left || side == WipeSide::Right;
}

AnimationFrame Whole(const DuiRect& target, int alpha, int sleepMs) {
    AnimationFrame f;
    f.kind = AnimationFrame::Kind::Whole;
    f.target = target;
    f.alpha = alpha;
    f.sleepMs = sleepMs;
    return f;
}

AnimationFrame Wipe(WipeSide side, int extent, int alpha, bool reveal, int sleepMs) {
    AnimationFrame f;
    f.kind = AnimationFrame::Kind::Wipe;
    f.side = side;
    f.extent = extent;
    f.alpha = alpha;
    f.reveal = reveal;
    f.sleepMs = sleepMs;
    return f;
}

// A rect shrunk by dx and dy on each side: w 200 with dx 10 gives x 10 and width 180.
DuiRect Inset(int w, int h, int dx, int dy) {
    return {float(dx), float(dy), float(w - 2 * dx), float(h - 2 * dy)};
}

} // namespace

std::vector<AnimationFrame> ShowAnimationFrames(DuiAnimation animation, int w, int h, int durationMs) {
    std::vector<AnimationFrame> frames;
    if (animation == DuiAnimation::None)
        return frames;
    // Integer division: a duration of 250 gives 25 ms a frame.
    const int step = durationMs / 10;
    const DuiRect whole{0, 0, float(w), float(h)};
    for (int i = 1; i <= 10; ++i) {
        // Alpha runs 0, 25, … 225, so the last frame is not fully opaque.
        const int a = 25 * (i - 1);
        if (animation == DuiAnimation::Fade) {
            frames.push_back(Whole(whole, a, step));
        } else if (animation == DuiAnimation::Zoom) {
            // A step is int(w / 100): w 300 gives 3, so the inset is 27 at i = 1 and 0 at i = 10.
            // The sleep, 10 down to 1, ignores durationMs.
            const int dx = int(w * 0.1 / 10) * (10 - i);
            const int dy = int(h * 0.1 / 10) * (10 - i);
            frames.push_back(Whole(Inset(w, h, dx, dy), a, std::min(11 - i, 10)));
        } else {
            const WipeSide side = SideOf(animation);
            // w 305 gives 30 a step: extent 0 at i = 1 and 270 at i = 10.
            const int extent = (Horizontal(side) ? w / 10 : h / 10) * (i - 1);
            frames.push_back(Wipe(side, extent, a, true, step));
        }
    }
    return frames;
}

std::vector<AnimationFrame> CloseAnimationFrames(DuiAnimation kind, int w, int h) {
    std::vector<AnimationFrame> frames;
    if (kind == DuiAnimation::None)
        return frames;
    const DuiRect whole{0, 0, float(w), float(h)};
    if (kind == DuiAnimation::Fade) {
        for (int i = 1; i <= 15; ++i)
            frames.push_back(Whole(whole, 255 - 17 * i, 10));
    } else if (kind == DuiAnimation::SwellThenShrink) {
        for (int i = 1; i <= 20; ++i) {
            DuiRect target;
            if (i <= 3) {
                // The swell adds 1.5, 3 and 4.5 pixels in total, split evenly between the two
                // sides.
                const float grow = 1.5f * i; // a short swell before the shrink
                target = {-grow / 2, -grow / 2, w + grow, h + grow};
            } else {
                const int m = 2 * i - 2; // continues the swell's size at i = 4, then 2 px less a step
                target = {m / 2.f - 5, m / 2.f - 5, float(w + 10 - m), float(h + 10 - m)};
            }
            // Alpha falls from 243 to 15 at i = 20; the sleep falls from 15 to 10 by i = 6 and
            // stays there. At i = 20, m is 38 and the width is w - 28.
            frames.push_back(Whole(target, 255 - 12 * i, std::max(16 - i, 10)));
        }
    } else if (kind == DuiAnimation::Zoom) {
        for (int i = 1; i <= 15; ++i) {
            // w 300 gives 2 a step, from inset 0 at i = 1 to 28 at i = 15; the sleep falls from 12
            // to 1 by i = 12.
            const int dx = int(w * 0.1 / 15) * (i - 1);
            const int dy = int(h * 0.1 / 15) * (i - 1);
            frames.push_back(Whole(Inset(w, h, dx, dy), 255 - 17 * i, std::max(13 - i, 1)));
        }
    } else {
        const WipeSide side = SideOf(kind);
        for (int i = 1; i <= 15; ++i) {
            // The last extent is 15 * (w / 15), which reaches w only when w divides by 15; at that
            // frame the alpha has reached 0.
            const int extent = (Horizontal(side) ? w / 15 : h / 15) * i;
            frames.push_back(Wipe(side, extent, 255 - 17 * i, false, 8));
        }
    }
    return frames;
}
