/*
 * Registers the standard makers of a host window's caption parts: an icon picture, a title label
 * and the caption buttons. ToolkitStartup starts the core first and registers them only when that
 * succeeds. It then builds the edit boxes' context menu.
 */
#include "toolkit/controls/DuiToolkit.h"

#include "toolkit/controls/DuiCaptionButton.h"
#include "toolkit/controls/DuiLabel.h"
#include "toolkit/controls/DuiMenu.h"
#include "toolkit/controls/DuiPicture.h"
#include "toolkit/core/DuiWindow.h"
#include "toolkit/core/ToolkitStartup.h"

namespace {

class StandardCaptionFactory : public DuiCaptionFactory {
public:
    std::unique_ptr<DuiControl> CreateIcon(HWND host, const DuiRect& rect, HICON icon) override {
        auto picture = std::make_unique<DuiPicture>();
        DuiPictureOptions options;
        options.focusable = false;
        // When a control's Create fails, the control is dropped and nullptr is returned, so the
        // host gets no part rather than a half-made one.
        return picture->CreateFromIcon(host, rect, icon, options) ? std::move(picture) : nullptr;
    }

    std::unique_ptr<DuiControl> CreateTitle(HWND host, const DuiRect& rect,
                                            std::string_view gbkText) override {
        auto label = std::make_unique<DuiLabel>();
        DuiLabelOptions options;
        options.textColour = MakeArgb(250, 255, 255, 255);
        options.trimming = Gdiplus::StringTrimmingEllipsisCharacter;
        // Not focusable: a press on the title moves the window, a double click zooms it.
        options.focusable = false;
        return label->Create(host, rect, gbkText, options) ? std::move(label) : nullptr;
    }

    void SetTitleText(DuiControl& title, std::string_view gbkText) override {
        // A title that is not a DuiLabel is left unchanged.
        if (auto* label = dynamic_cast<DuiLabel*>(&title))
            label->SetText(gbkText);
    }

    std::unique_ptr<DuiControl> CreateButton(HWND host, const DuiRect& rect,
                                             DuiCaptionButtonKind kind) override {
        auto button = std::make_unique<DuiCaptionButton>();
        return button->Create(host, rect, kind) ? std::move(button) : nullptr;
    }
};

} // namespace

bool ToolkitStartup() {
    if (!ToolkitCoreStartup())
        return false;
    // A function-local static lives until the program ends, so the pointer given to
    // SetCaptionFactory stays valid. A second call registers the same object again.
    static StandardCaptionFactory standard;
    SetCaptionFactory(&standard);
    // Made now, on the main thread, so that its first use is as quick as the rest.
    EditContextMenu();
    return true;
}
