/*
 * Makes a label into a link through the label's hooks. AfterCreate resets the link's state and
 * forces a one-line, centred look. PreHandle underlines and recolours the text on mouse enter and
 * leave, and opens the target on click. It returns -1 every time, so the label's own handling
 * still follows. The normal, hover and visited colours are kept apart from the label's text
 * colour, which always shows whichever of them applies now.
 */
#include "toolkit/controls/DuiLinkLabel.h"

#include "util/CodePage.h"

#include <shellapi.h>

void DuiLinkLabel::AfterCreate() {
    // The normal colour is the text colour the label was created with.
    m_normalColour = TextColour();
    m_target.clear();
    m_webTarget = true;
    m_visitedColour = 0xD2800000;
    m_hoverColour = 0xD20060C0;
    m_visited = false;
    WordWrap(false);
    VerticalAlign(DuiVerticalAlign::Centre);
    FormatObject().Create(Gdiplus::StringFormatFlagsNoWrap);
    FormatObject().HotkeyPrefix(Gdiplus::HotkeyPrefixNone);
    Kind(kDuiKindLinkLabel);
    Focusable(true);
}

LRESULT DuiLinkLabel::PreHandle(UINT code, WPARAM, LPARAM) {
    switch (code) {
    case DuiEvtMouseEnter:
        // FontStyle remeasures and repaints, so the underline shows at once; only the underline
        // bit changes.
        FontStyle(FontStyle() | Gdiplus::FontStyleUnderline);
        TextColour(m_hoverColour);
        break;
    case DuiEvtMouseLeave:
        FontStyle(FontStyle() & ~Gdiplus::FontStyleUnderline);
        // Leaving restores the visited colour once the link has been clicked, the normal one
        // before that.
        TextColour(m_visited ? m_visitedColour : m_normalColour);
        break;
    case DuiEvtClick:
        OnClick();
        break;
    case WM_DESTROY:
        m_visited = false;
        m_target.clear();
        break;
    default:
        break;
    }
    return -1; // the label's own handling and the registered routines follow
}

void DuiLinkLabel::OnClick() {
    m_visited = true;
    if (!m_target.empty()) {
        // A non-web target gets "mailto:" in front before it is converted from GBK to UTF-16; an
        // empty target opens nothing.
        const std::wstring target = GbkToWide(m_webTarget ? m_target : "mailto:" + m_target);
        // A target that cannot be opened is not the user's data: nothing to report.
        ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, L"", SW_SHOWNORMAL);
    }
    // The link counts as visited and turns the visited colour even when it has no target.
    TextColour(m_visitedColour);
}

std::string DuiLinkLabel::Target(std::optional<std::string_view> value) {
    if (value)
        m_target = std::string(*value);
    return m_target;
}

bool DuiLinkLabel::WebTarget(std::optional<bool> value) {
    if (value)
        m_webTarget = *value;
    return m_webTarget;
}

Argb DuiLinkLabel::NormalColour(std::optional<Argb> value) {
    if (value) {
        m_normalColour = *value;
        TextColour(m_normalColour);
    }
    return m_normalColour;
}

Argb DuiLinkLabel::HoverColour(std::optional<Argb> value) {
    if (value)
        m_hoverColour = *value;
    return m_hoverColour;
}

Argb DuiLinkLabel::VisitedColour(std::optional<Argb> value) {
    // A new visited colour shows at once only on a visited link; a new hover colour waits for the
    // next mouse enter.
    if (value) {
        m_visitedColour = *value;
        if (m_visited)
            TextColour(m_visitedColour);
    }
    return m_visitedColour;
}
