/*
 * Keeps a picture's image as a byte copy, decodes it into a GDI+ image and draws it on each paint
 * or shown event. SetImage and SetIcon both run ReleaseImage and then ReadFrames, which counts the
 * frames, rewinds to frame 1 and reads the per-frame delays. For a multi-frame image that is
 * playing, Paint draws the current frame and then arms the control's timer for that frame's delay,
 * so the next WM_TIMER paints the following frame. A pending transition holds the frame timer back
 * until DuiEvtTransitionFinished clears it.
 */
#include "toolkit/controls/DuiPicture.h"

#include "toolkit/core/DuiWindow.h"

#include <algorithm>

namespace {

// FrameDimensionTime: the frames of an animation.
const GUID kFrameDimensionTime = {
    0x6AEDBD6D, 0x3FB5, 0x418A, {0x83, 0xA6, 0x7F, 0x45, 0x22, 0x9D, 0xC8, 0x72}};
constexpr PROPID kPropertyFrameDelay = 0x5100; // one 32-bit delay per frame, in 1/100 s
// Hundredths of a second, so 100 ms. It is used when the image carries no delays, for frames past
// the end of the delay list and, with fixZeroDelays, in place of a zero delay.
constexpr int kDefaultDelay = 10;

// Returns at most frames delays, read from the image's frame-delay property. A missing image, a
// failed query, a property smaller than its header, a null value or zero frames all give the
// single default delay. For example, an 8-frame image whose property holds 32 bytes yields 8
// delays, and with frames 3 it yields the first 3.
std::vector<int> ReadDelays(GpImage* image, int frames) {
    UINT size = 0;
    if (!image || GdipGetPropertyItemSize(image, kPropertyFrameDelay, &size) != Gdiplus::Ok ||
        size < sizeof(Gdiplus::PropertyItem))
        return {kDefaultDelay};
    std::vector<std::uint8_t> buffer(size);
    auto* item = reinterpret_cast<Gdiplus::PropertyItem*>(buffer.data());
    if (GdipGetPropertyItem(image, kPropertyFrameDelay, size, item) != Gdiplus::Ok || !item->value)
        return {kDefaultDelay};
    // A negative frame count counts as 0, which falls through to the default delay.
    const std::size_t count =
        std::min<std::size_t>(item->length / sizeof(LONG), std::size_t(std::max(frames, 0)));
    if (count == 0)
        return {kDefaultDelay};
    const auto* values = static_cast<const LONG*>(item->value);
    return std::vector<int>(values, values + count);
}

} // namespace

// Both creators call this before setting the image, so the frame reading that follows already sees
// fixZeroDelays.
void DuiPicture::StoreOptions(const DuiPictureOptions& options) {
    m_playing = options.playing;
    m_background = options.backgroundColour;
    m_fixZeroDelays = options.fixZeroDelays;
    m_drawMode = options.drawMode;
    m_margins = options.margins;
    m_border = options.border;
    m_pendingTransition.reset();
}

DuiControl* DuiPicture::Create(DuiOwner owner, const DuiRect& rect, ImageBytes image,
                               const DuiPictureOptions& options) {
    StoreOptions(options);
    // repaint is false because the control is not attached yet.
    SetImage(image, std::nullopt, false);
    DuiAttachParams params{.rect = rect, .kind = kDuiKindPicture, .focusable = options.focusable};
    params.visible = options.visible;
    return Attach(owner, params);
}

DuiControl* DuiPicture::CreateFromIcon(DuiOwner owner, const DuiRect& rect, HICON icon,
                                       const DuiPictureOptions& options) {
    StoreOptions(options);
    SetIcon(icon);
    DuiAttachParams params{.rect = rect, .kind = kDuiKindPicture, .focusable = options.focusable};
    params.visible = options.visible;
    return Attach(owner, params);
}

void DuiPicture::ReleaseImage() {
    StopTimer();
    m_shownFrameMs = 0;
    m_image = {};
    m_bytes.clear();
    m_frameCount = 0;
    m_currentFrame = 0;
    m_delays.clear();
}

// An image always has at least one frame, even when GDI+ reports no time frames, as for a still
// image or a failed query. Without an image, both the frame count and the current frame are 0.
// Frames are counted from 1.
void DuiPicture::ReadFrames() {
    GpImage* image = m_image.image.get();
    UINT frames = 0;
    if (image && GdipImageGetFrameCount(image, &kFrameDimensionTime, &frames) != Gdiplus::Ok)
        frames = 0;
    m_frameCount = image ? std::max<int>(int(frames), 1) : 0;
    m_currentFrame = m_frameCount > 0 ? 1 : 0;
    m_delays = ReadDelays(image, m_frameCount);
    if (m_fixZeroDelays)
        std::replace(m_delays.begin(), m_delays.end(), 0, kDefaultDelay);
}

void DuiPicture::SetImage(ImageBytes image, std::optional<DuiImageTransition> transition, bool repaint) {
    // Keeping the kind makes WM_TIMER skip frame steps until the transition finishes.
    m_pendingTransition = transition ? std::optional(transition->kind) : std::nullopt;
    if (transition)
        TransitionKind(transition->kind);
    ReleaseImage();
    // The image is decoded from the stored copy, not from the caller's buffer.
    m_bytes.assign(image.begin(), image.end());
    m_image = LoadImageKeepDecoded(m_bytes);
    ReadFrames();
    if (!repaint)
        return;
    if (transition)
        TransitionFrames(transition->frames, transition->interval);
    Redraw();
}

void DuiPicture::SetIcon(HICON icon) {
    ReleaseImage();
    // m_bytes stays empty, so ImageData is empty for a picture made from an icon.
    m_image.image.reset(BitmapFromIcon(icon).release()); // a bitmap is an image
    ReadFrames();
    Redraw();
}

// Any set, even to the same value, rewinds to the first frame and repaints. The paint that follows
// starts the frame timer when a multi-frame image plays.
bool DuiPicture::Playing(std::optional<bool> value) {
    if (value) {
        m_currentFrame = m_frameCount > 0 ? 1 : 0;
        m_playing = *value;
        Redraw();
    }
    return m_playing;
}

LRESULT DuiPicture::HandleMessage(UINT code, WPARAM, LPARAM) {
    switch (code) {
    case WM_DESTROY:
        ReleaseImage();
        m_playing = false;
        m_pendingTransition.reset();
        m_fixZeroDelays = false;
        break;
    case WM_TIMER:
        if (m_pendingTransition)
            break; // frames wait for the image change to finish
        // A tick while stopped or without an image ends the timer. Otherwise the paint shows the
        // next frame and rearms the timer.
        if (!m_playing || m_frameCount == 0) {
            StopTimer();
            m_shownFrameMs = 0;
        } else
            Paint();
        break;
    case WM_PAINT:
    case DuiEvtShown:
        Paint();
        break;
    case DuiEvtTransitionFinished:
        TransitionFrames(0);
        m_pendingTransition.reset();
        break;
    default:
        break;
    }
    return -1; // clicks, enter and leave reach the application's routines
}

void DuiPicture::DrawImage(GpGraphics* g, const DuiRect& client) {
    GpImage* image = m_image.image.get();
    // GDI+ counts frames from 0, hence the minus one.
    if (m_frameCount >= 2)
        GdipImageSelectActiveFrame(image, &kFrameDimensionTime, UINT(m_currentFrame - 1));
    switch (m_drawMode) {
    case DuiDrawMode::Stretched:
        GdipDrawImageRect(g, image, 0, 0, client.width, client.height);
        break;
    case DuiDrawMode::Centred:
        DrawImageNaturalSize(g, image, client, DuiImagePlace::Centred);
        break;
    case DuiDrawMode::NineGrid:
        // For example, the rectangle (4, 4, 12, 12) gives margins of left 4, top 4, right 8 and
        // bottom 8.
        if (!m_margins.Empty()) {
            // The rectangle's right and bottom become the right and bottom margins.
            const Margins margins{m_margins.left, m_margins.top, m_margins.right - m_margins.left,
                                  m_margins.bottom - m_margins.top};
            DrawNineGrid(g, image, client, margins);
            break;
        }
        [[fallthrough]];
    default:
        DrawImageNaturalSize(g, image, client, DuiImagePlace::TopLeft);
        break;
    }
}

void DuiPicture::Paint() {
    // While the picture is disabled, nothing is drawn but the frame still counts up. The next
    // enabled paint wraps a frame past the count back to 1.
    if (Disabled()) {
        ++m_currentFrame;
        return;
    }
    // A stopped picture always shows frame 1.
    if ((m_currentFrame != 0 && m_currentFrame > m_frameCount) || !m_playing)
        m_currentFrame = m_frameCount > 0 ? 1 : 0;
    {
        DuiPaintScope paint(*this);
        if (!paint)
            return;
        GpGraphics* g = paint.Surface();
        const DuiRect client = paint.Bounds();
        if (m_background)
            FillRect(g, AdjustRect(client, 0, 0, -1, -1), m_background);
        if (m_image)
            DrawImage(g, client);
        if (m_border != DuiBorder::None)
            DrawBorder(g, client, m_border);
        if (Root()->KeyboardFocusMarker() == this)
            DrawBorder(g, client, DuiBorder::Dashed);
    }
    // A still or stopped image moves the counter past the frame just drawn, which the next paint
    // wraps back to 1. The timer is left running here for WM_TIMER to stop.
    if (m_frameCount < 2 || !m_playing) {
        ++m_currentFrame;
        m_shownFrameMs = 0;
        return;
    }
    // The frame just drawn stays for its own delay.
    const int shown = m_currentFrame;
    ++m_currentFrame;
    if (m_currentFrame > m_frameCount)
        m_currentFrame = 1;
    // The delay lookup uses the frame just drawn, not the next one. For example, a delay of 7
    // gives 70 ms, and an unfixed delay of 0 is raised to 1, giving 10 ms.
    const int delay = shown - 1 < int(m_delays.size()) ? m_delays[std::size_t(shown - 1)] : kDefaultDelay;
    m_shownFrameMs = std::max(delay, 1) * 10;
    StartTimer(UINT(m_shownFrameMs));
}
