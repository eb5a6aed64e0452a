// A picture: an image held as bytes (PNG, JPEG, BMP, ICO or an animated GIF)
// or made from an icon, drawn stretched, centred, nine-grid or at natural
// size over an optional background colour and under an optional border. A
// multi-frame image plays by itself with its own frame delays; a new image
// can come in through a transition.
#pragma once

#include "toolkit/core/DrawHelpers.h"
#include "toolkit/core/DuiControl.h"
#include "toolkit/core/ImageLoad.h"

#include <cstdint>
#include <optional>
#include <vector>

enum class DuiDrawMode {
    TopLeft = 0,   // natural size at the top-left corner
    Stretched = 1, // over the whole picture
    Centred = 2,   // natural size, centred
    NineGrid = 3,  // corners kept, edges and centre stretched (TopLeft without margins)
};

// The margins of the nine-grid mode, as the rectangle (left, top, right,
// bottom) they are given as; an empty one means no margins.
struct DuiNineGridRect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool Empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

struct DuiPictureOptions {
    bool playing = true;        // a multi-frame image advances by itself
    Argb backgroundColour = 0;  // 0: none
    bool fixZeroDelays = false; // frames with delay 0 show for 100 ms
    DuiDrawMode drawMode = DuiDrawMode::Stretched;
    DuiNineGridRect margins{};
    DuiBorder border = DuiBorder::None;
    bool visible = true;
    bool focusable = true;
};

// How SetImage brings a new image in.
struct DuiImageTransition {
    DuiTransition kind = DuiTransition::CrossFade;
    int frames = 5;
    int interval = 60; // ms
};

class DuiPicture : public DuiControl {
public:
    DuiControl* Create(DuiOwner owner, const DuiRect& rect, ImageBytes image,
                       const DuiPictureOptions& options = {});
    // The icon's colours with its alpha channel; the picture keeps no icon handle.
    DuiControl* CreateFromIcon(DuiOwner owner, const DuiRect& rect, HICON icon,
                               const DuiPictureOptions& options = {});
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    bool Playing(std::optional<bool> value = std::nullopt);
    // Replaces the image (bytes that do not decode leave none); with a
    // transition the change is animated. repaint false: only stored.
    void SetImage(ImageBytes image, std::optional<DuiImageTransition> transition = std::nullopt,
                  bool repaint = true);
    void SetIcon(HICON icon);
    const std::vector<std::uint8_t>& ImageData() const { return m_bytes; }
    Argb BackgroundColour(std::optional<Argb> value = std::nullopt) {
        return RedrawnProperty(m_background, value);
    }

    // ---- State, for the owner and tests ----
    int CurrentFrame() const { return m_currentFrame; } // 1-based; 0 without an image
    int FrameCount() const { return m_frameCount; }
    const std::vector<int>& FrameDelays() const { return m_delays; } // hundredths of a second
    // How long the frame on show stays, in ms; 0 while nothing plays.
    int ShownFrameMs() const { return m_shownFrameMs; }
    GpImage* Picture() const { return m_image.image.get(); }

protected:
    virtual void Paint();

private:
    void StoreOptions(const DuiPictureOptions& options);
    void ReadFrames();
    void ReleaseImage();
    void DrawImage(GpGraphics* g, const DuiRect& client);

    std::vector<std::uint8_t> m_bytes;
    StreamImage m_image; // an image made from an icon has no stream behind it
    bool m_playing = true;
    DuiBorder m_border = DuiBorder::None;
    int m_currentFrame = 0;
    int m_frameCount = 0;
    Argb m_background = 0;
    std::vector<int> m_delays;
    DuiDrawMode m_drawMode = DuiDrawMode::Stretched;
    bool m_fixZeroDelays = false;
    DuiNineGridRect m_margins;
    std::optional<DuiTransition> m_pendingTransition;
    int m_shownFrameMs = 0;
};
