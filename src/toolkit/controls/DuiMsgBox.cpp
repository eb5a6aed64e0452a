/*
 * Builds and runs a modal message box on a toolkit popup window: a skinned body, an optional icon,
 * a wrapped label and a row of buttons. DuiMsgBox sizes the box to fit the text and centres it. It
 * makes one button per entry of the set or of the given texts, tagging each with its result and
 * its place from the right. The click hook reads the tag back to set the result and close the box,
 * and RunModalLoop blocks until it has closed. The state the hooks write lives in one heap object
 * that stays alive until the result is read.
 */
#include "toolkit/controls/DuiMsgBox.h"

#include "toolkit/controls/DuiButton.h"
#include "toolkit/controls/DuiLabel.h"
#include "toolkit/controls/DuiShineButton.h"
#include "toolkit/core/ModalLoop.h"
#include "toolkit/core/PopupWindow.h"
#include "toolkit/core/TextHelpers.h"
#include "toolkit/core/ToolkitStartup.h"
#include "util/CodePage.h"
#include "util/TextSplit.h"

#include <algorithm>
#include <charconv>
#include <memory>

namespace {

// The default box size. DuiMsgBox enlarges it when the measured text does not fit.
constexpr int kWidth = 320;
constexpr int kHeight = 150;
// The skin used when the owner is not a toolkit window.
constexpr ColourRef kPlainSkinColour = MakeColourRef(0, 136, 255);
constexpr int kPlainSkinAlpha = 210;

struct ButtonEntry {
    const char* text; // GBK
    DuiMsgBoxResult result;
};

// Rightmost first.
std::vector<ButtonEntry> ButtonsOf(DuiMsgBoxButtons set) {
    static constexpr ButtonEntry kOk{"\xC8\xB7\xC8\xCF", DuiMsgBoxResult::Ok};         // 确认
    static constexpr ButtonEntry kCancel{"\xC8\xA1\xCF\xFB", DuiMsgBoxResult::Cancel}; // 取消
    static constexpr ButtonEntry kAbort{"\xB7\xC5\xC6\xFA", DuiMsgBoxResult::Abort};   // 放弃
    static constexpr ButtonEntry kRetry{"\xD6\xD8\xCA\xD4", DuiMsgBoxResult::Retry};   // 重试
    static constexpr ButtonEntry kIgnore{"\xBA\xF6\xC2\xD4", DuiMsgBoxResult::Ignore}; // 忽略
    static constexpr ButtonEntry kYes{"\xCA\xC7(&Y)", DuiMsgBoxResult::Yes};           // 是(&Y)
    static constexpr ButtonEntry kNo{"\xB7\xF1(&N)", DuiMsgBoxResult::No};             // 否(&N)
    switch (set) {
    case DuiMsgBoxButtons::OkCancel:
        return {kCancel, kOk};
    case DuiMsgBoxButtons::AbortRetryIgnore:
        return {kIgnore, kRetry, kAbort};
    case DuiMsgBoxButtons::YesNoCancel:
        return {kCancel, kNo, kYes};
    case DuiMsgBoxButtons::YesNo:
        return {kNo, kYes};
    case DuiMsgBoxButtons::RetryCancel:
        return {kCancel, kRetry};
    case DuiMsgBoxButtons::Ok:
        break;
    }
    // The Ok set, and any set value not listed above, gives a single button.
    return {kOk};
}

// A button's tag: "msgbox|result|place", place 1 for the rightmost button. A
// text the box made itself, so it is read back without any trust in it.
constexpr std::string_view kTagPrefix = "msgbox";

struct ButtonTag {
    int result = -1; // -1: a button beyond the set, without a result
    int place = 0;
};

// The result is only valid with exactly three "|"-separated parts that begin with the prefix.
std::optional<ButtonTag> ReadTag(const std::string& tag) {
    const std::vector<std::string> parts = SplitText(tag, "|");
    if (parts.size() != 3 || parts[0] != kTagPrefix)
        return std::nullopt;
    ButtonTag read;
    // A part that does not parse leaves its default: result -1 (no result) or place 0.
    std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), read.result);
    std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), read.place);
    return read;
}

bool IsButtonKind(int kind) {
    return kind == kDuiKindButton || kind == kDuiKindShineButton;
}

// Where the box goes: centred on the owner's window, or on the work area.
RECT ReferenceRect(HWND owner, bool centreOnOwner) {
    RECT reference{};
    // Falls back to the work area when centring on the owner is off, or when the owner is missing
    // or gone.
    if (centreOnOwner && owner && IsWindow(owner) && GetWindowRect(owner, &reference))
        return reference;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &reference, 0);
    return reference;
}

// Integer halving of the spare space. For example, a 1920-wide reference and a 320-wide box give
// left + 800.
POINT CentredOn(const RECT& reference, int width, int height) {
    return {reference.left + (reference.right - reference.left - width) / 2,
            reference.top + (reference.bottom - reference.top - height) / 2};
}

DuiWindowOptions SkinFor(HWND owner, const DuiMsgBoxOptions& options) {
    if (options.customSkin)
        return *options.customSkin;
    DuiWindowOptions skin;
    skin.captionFlags = options.captionFlags;
    if (DuiWindow* ownerHost = DuiWindow::FromWindow(owner)) {
        skin.skinOwner = owner; // its background image and colour are shared
        // The box follows the owner's layering: the owner's alpha when it is layered, otherwise
        // none.
        skin.alpha = ownerHost->Layered() ? std::optional(ownerHost->Alpha()) : std::nullopt;
        skin.imageMode = ownerHost->ImageMode();
        const DuiSkinStyle style = ownerHost->Style();
        // A Plain owner style becomes Rounded. Every other style is copied as it is.
        skin.style = style == DuiSkinStyle::Plain ? DuiSkinStyle::Rounded : style;
        skin.imageMargins = ownerHost->ImageMargins();
        skin.edgeFade = ownerHost->EdgeFade();
        skin.blur = ownerHost->Blur();
    } else {
        skin.backgroundColour = kPlainSkinColour;
        skin.alpha = kPlainSkinAlpha;
    }
    return skin;
}

// The icon's cell in the strip of message-box icons.
float IconCellX(INT_PTR type) {
    switch (type) {
    case INT_PTR(DuiMsgBoxIcon::Warning):
        // The icon strip is laid out in 40 px cells. Error, the notices and unknown types all use
        // the cell at 0.
        return 40;
    case INT_PTR(DuiMsgBoxIcon::Question):
        return 80;
    case INT_PTR(DuiMsgBoxIcon::Information):
        return 120;
    case INT_PTR(DuiMsgBoxIcon::Success):
        return 160;
    default:
        return 0; // Error, the notices and any other type
    }
}

void DrawStripRows(GpGraphics* g, GpBitmap* strip, float firstRow, float rows, const DuiRect& to) {
    // The source is a single pixel column, from firstRow for rows pixels, stretched over the whole
    // destination. A negative destination height draws it upside down.
    GdipDrawImageRectRect(g, strip, to.x, to.y, to.width, to.height, 0, firstRow, 1, rows, Gdiplus::UnitPixel,
                          nullptr, nullptr, nullptr);
}

// Everything the box owns while it is open; the hooks reach it by reference.
struct MessageBoxState {
    HWND window = nullptr;
    // The box returns this when it is closed by anything other than a button with a result.
    int result = int(DuiMsgBoxResult::Cancel);
    DuiWindow host;
    std::vector<std::unique_ptr<DuiButton>> buttons;
    DuiLabel label;
};

void PlaceButtons(HWND window, int width, int height) {
    DuiWindow* host = DuiWindow::FromWindow(window);
    if (!host)
        return;
    // Only tagged buttons are moved, keeping place 1 at the right edge as the box is resized.
    for (DuiControl* c = host->FirstTopLevel(); c; c = c->NextSibling())
        if (IsButtonKind(c->Kind()))
            if (const auto tag = ReadTag(c->Tag()))
                c->Move(float(width - tag->place * 75 - 10), float(height - 35));
}

void MakeButtons(MessageBoxState& box, const DuiMsgBoxOptions& options, int width, int height) {
    const std::vector<ButtonEntry> set = ButtonsOf(options.buttons);
    // Given texts replace the set's one for one; the set's other buttons keep
    // their own, and texts beyond the set make buttons without a result.
    const std::vector<std::string>& given = options.buttonTexts;
    // There is one button for each set entry or given text, whichever list is longer. For example,
    // the YesNo set with three texts gives three buttons, and the third one has result -1.
    const std::size_t count = std::max(set.size(), given.size());
    for (std::size_t i = 1; i <= count; ++i) {
        const std::string text = i <= given.size() ? given[i - 1] : set[i - 1].text;
        const int result = i <= set.size() ? int(set[i - 1].result) : -1;
        std::unique_ptr<DuiButton> button =
            options.shineButtons ? std::make_unique<DuiShineButton>() : std::make_unique<DuiButton>();
        // Buttons are 75 px apart from the right edge, so place 1 of a 320-wide box is at x 237
        // and place 2 is at x 162.
        const float x = float(width - 75 * int(i) - 8);
        const float buttonHeight = options.shineButtons ? 26.f : 24.f;
        // A button that fails to create is skipped, and its place is left as a gap.
        if (!button->Create(box.window, {x, float(height - 35), 70, buttonHeight}, text))
            continue;
        if (!options.shineButtons)
            button->OffsetY(-1);
        // The tag is the only link from a click back to the button's result and place.
        button->Tag(std::string(kTagPrefix) + "|" + std::to_string(result) + "|" + std::to_string(i));
        box.buttons.push_back(std::move(button));
    }
}

} // namespace

void PaintMessageBoxBody(HWND window, GpGraphics* g, int width, int height) {
    GpBitmap* strip = Artwork(DuiArtwork::MessageBoxBody);
    if (strip) {
        const float w = float(width - 14);
        // The top band, rows 0 to 96 of the strip, fills y 7 to 103, and the bottom band starts 42
        // px above the box's lower edge.
        DrawStripRows(g, strip, 0, 96, {7, 7, w, 96});
        // The middle band is the top band's last rows turned upside down.
        DrawStripRows(g, strip, 76, 22, {7, float(103 + height - 145), w, -float(height - 145)});
        // For a 200-high box, the middle band runs flipped from y 158 up to 103, and the bottom
        // band fills y 158 to 193. At the default height of 150 the middle band covers y 103 to
        // 108.
        DrawStripRows(g, strip, 129, 31, {7, float(height - 42), w, 35});
    }
    // The icon type is the one DuiMsgBox stored on the window. Zero, or a window that is not a
    // message box, draws no icon.
    const INT_PTR type = reinterpret_cast<INT_PTR>(GetPropW(window, kMessageBoxProperty));
    if (PopupKindOf(window) != DuiPopupKind::MessageBox || type == 0)
        return;
    if (GpBitmap* icons = Artwork(DuiArtwork::MessageBoxIcons))
        GdipDrawImageRectRect(g, icons, 30, 40, 40, 40, IconCellX(type), 0, 40, 40, Gdiplus::UnitPixel,
                              nullptr, nullptr, nullptr);
}

DuiMsgBoxResult DuiMsgBox(HWND owner, std::string_view gbkText, const DuiMsgBoxOptions& options) {
    const bool hasIcon = options.icon != DuiMsgBoxIcon::None;
    int width = kWidth;
    int height = kHeight;
    // With an icon, the text starts after it at x 85, otherwise at x 30. For example, the default
    // box gives a text area 200 or 260 wide and 50 high.
    DuiRect textArea{hasIcon ? 85.f : 30.f, 43, float(width - (hasIcon ? 120 : 60)), float(height - 100)};
    const RECT reference = ReferenceRect(owner, options.centreOnOwner);
    POINT at = CentredOn(reference, width, height);

    // The state lives on the heap, so the references held by the click hook stay valid until this
    // function returns after the modal loop.
    auto box = std::make_unique<MessageBoxState>();
    const std::wstring title = GbkToWide(options.title);
    box->window =
        CreateWindowExW(WS_EX_LEFT, kToolkitWindowClass, title.c_str(),
                        WS_POPUP | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX | WS_CLIPCHILDREN, at.x, at.y,
                        width, height, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND window = box->window;
    // Failing to create the window counts as Cancel.
    if (!window)
        return DuiMsgBoxResult::Cancel;
    SendMessageW(window, WM_SETICON, ICON_SMALL, GetClassLongPtrW(window, GCLP_HICONSM));
    SendMessageW(window, WM_SETICON, ICON_BIG, GetClassLongPtrW(window, GCLP_HICON));
    SetPopupKind(window, DuiPopupKind::MessageBox);
    // The icon type goes on the window, so PaintMessageBoxBody can choose the icon cell.
    SetPropW(window, kMessageBoxProperty, reinterpret_cast<HANDLE>(INT_PTR(options.icon)));

    DuiWindow& host = box->host;
    host.SetBackgroundPaintedHook(PaintMessageBoxBody);
    host.SetMessageHook(PopupMessageHook);
    host.SetResizedHook(PlaceButtons);
    // A button without a result (-1) still closes the box, keeping whatever result was already
    // set.
    host.SetClickHook([&box = *box](HWND, DuiControl* control, WPARAM, LPARAM, int kind) {
        if (!IsButtonKind(kind))
            return;
        const auto tag = ReadTag(control->Tag());
        if (!tag)
            return;
        if (tag->result >= 0)
            box.result = tag->result;
        PostMessageW(box.window, WM_CLOSE, 0, 0);
    });
    // The window is destroyed here because no modal loop will run to close it.
    if (!host.Create(window, SkinFor(owner, options))) {
        DestroyWindow(window);
        return DuiMsgBoxResult::Cancel;
    }

    const std::wstring text = GbkToWide(gbkText);
    DuiRect measured;
    if (MeasureText(host.BackBuffer().Graphics(), text, DefaultFont(), {}, nullptr, measured)) {
        if (measured.width > textArea.width) {
            // The box grows by exactly the overflow, so the margins stay the same. For example,
            // text 300 wide in a 260-wide area makes the box 360 wide and the area 310 wide.
            width = int(measured.width + float(width) - textArea.width);
            textArea.width = measured.width + 10;
        }
        if (measured.height > textArea.height) {
            height = int(measured.height + float(height) - textArea.height);
            textArea.height = measured.height + 5;
        }
        // The box is centred again only if it changed size, and it is not repainted yet because it
        // is still hidden.
        if (width != kWidth || height != kHeight) {
            at = CentredOn(reference, width, height);
            MoveWindow(window, at.x, at.y, width, height, FALSE);
        }
        // A one-line text is moved down 4 px.
        if (measured.height < 30)
            textArea.y += 4;
    }

    MakeButtons(*box, options, width, height);
    // Values of 1 or less select the rightmost button, and 2 selects the one left of it. A number
    // beyond the buttons made focuses none.
    const std::size_t focus = std::size_t(std::max(options.defaultButton, 1)) - 1;
    if (focus < box->buttons.size())
        host.SetFocus(box->buttons[focus].get());
    DuiLabelOptions labelOptions;
    labelOptions.focusable = false;
    box->label.Create(window, textArea, gbkText, labelOptions);

    // The created routine sees the final size, after the buttons are placed and before the box is
    // shown.
    if (options.created)
        options.created(window, width, height);
    if (hasIcon && !options.mute)
        MessageBeep(UINT(options.icon));
    if (options.closeAnimation)
        host.CloseAnimation(*options.closeAnimation);
    host.Show(options.showAnimation);
    SetForegroundWindow(window);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

    // The owner is not disabled (it may be a window of another thread): on
    // this thread the other windows' input is dropped instead.
    RunModalLoop(window, DuiModalInput::ModalWindowOnly);
    // The stored int is cast back to the result enum: a button's result, or Cancel.
    return DuiMsgBoxResult(box->result);
}
