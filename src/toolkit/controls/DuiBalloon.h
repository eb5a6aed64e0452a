// A help balloon: a small popup of the toolkit's own beside the pointer,
// showing a text in the balloon markup (BalloonMarkup.h). It never takes the
// activation or the focus, and goes when Hide is called or another one shows.
#pragma once

#include "toolkit/controls/DuiLabel.h"
#include "toolkit/core/DuiWindow.h"

#include <memory>
#include <string_view>

class DuiBalloon {
public:
    DuiBalloon() = default;
    DuiBalloon(const DuiBalloon&) = delete;
    DuiBalloon& operator=(const DuiBalloon&) = delete;
    ~DuiBalloon() { Hide(); }

    // Shows the markup (GBK) with the balloon's top-left corner at the screen
    // point, moved left or up when it would leave the work area.
    void Show(HWND owner, POINT screen, std::string_view gbkMarkup);
    void Hide();
    HWND Window() const { return m_window; }

private:
    HWND m_window = nullptr;
    std::unique_ptr<DuiWindow> m_host;
    std::unique_ptr<DuiLabel> m_text;
};
