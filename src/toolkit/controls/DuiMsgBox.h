// The toolkit's message box: a small window in its owner's skin with an
// optional icon, the message, a row of buttons at the bottom right and a
// modal message loop on the calling thread. It returns which button was
// pressed.
//
// The calling thread may be a worker: the box is then a window of that
// thread, and the owner (a window of another thread) stays usable. Posting
// WM_CLOSE to the box's window closes it from any thread, with the result
// of Esc (Cancel).
#pragma once

#include "toolkit/core/DuiWindow.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The button sets, rightmost button first: Ok; Cancel, Ok; Ignore, Retry,
// Abort; Cancel, No, Yes; No, Yes; Cancel, Retry.
enum class DuiMsgBoxButtons {
    Ok = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5
};

// What the box returns; closing it any other way than by a button (Esc, the
// close button, WM_CLOSE) returns Cancel.
enum class DuiMsgBoxResult { Ok = 0, Cancel = 1, Abort = 2, Retry = 3, Ignore = 4, Yes = 5, No = 6 };

// The icon, which is also the sound the box makes: the type goes to
// MessageBeep as it is, and to the window property kMessageBoxProperty. The
// two notices have no picture of their own: they show the error picture, with
// the sound of their own type.
enum class DuiMsgBoxIcon {
    None = 0,
    FailureNotice = 1,      // something could not be done
    MissingInputNotice = 2, // something must be given first
    Error = 16,
    Question = 32,
    Warning = 48,
    Information = 64,
    Success = 128
};

// "提示："
inline constexpr char kMsgBoxDefaultTitle[] = "\xCC\xE1\xCA\xBE\xA3\xBA";

struct DuiMsgBoxOptions {
    DuiMsgBoxButtons buttons = DuiMsgBoxButtons::Ok;
    std::string title = kMsgBoxDefaultTitle; // GBK
    DuiMsgBoxIcon icon = DuiMsgBoxIcon::None;
    // Runs once the box is laid out, before it is shown: (window, width, height).
    std::function<void(HWND window, int width, int height)> created{};
    bool mute = false;
    bool centreOnOwner = true; // else on the work area
    int captionFlags = kCaptionTitle | kCaptionClose;
    std::vector<std::string> buttonTexts{};       // GBK; replace the set's texts one for one, rightmost first
    int defaultButton = 1;                        // from the right, 1-based: gets the focus
    std::optional<DuiWindowOptions> customSkin{}; // else the owner's skin (or a blue one)
    DuiAnimation showAnimation = DuiAnimation::None;
    std::optional<DuiAnimation> closeAnimation{};
    bool shineButtons = false;
};

DuiMsgBoxResult DuiMsgBox(HWND owner, std::string_view gbkText, const DuiMsgBoxOptions& options = {});

// The painter of the box's body (a background-painted hook): the translucent
// white panel and, on a message box with an icon, the icon.
void PaintMessageBoxBody(HWND window, GpGraphics* surface, int width, int height);
