/*
 * Turns an existing Win32 window into a skinned host. Create strips the frame, makes the back
 * buffer and background copy, subclasses the window and builds the caption controls through a
 * process-wide factory; StaticWindowProc finds the host again through a window property.
 * WindowProc runs an optional hook first, then sends Win32 input to controls through DuiDispatch
 * and handles the private repaint, move and event messages that controls send or post. Controls
 * are composed into the back buffer, and Present copies it by BitBlt or, on a layered window, by
 * UpdateLayeredWindowIndirect. DuiPaintSuspension counts nested batches that put presenting off,
 * and OnDestroy undoes the install and frees the memory of posted messages still queued.
 */
#include "toolkit/core/DuiWindow.h"

#include "toolkit/core/Composition.h"
#include "toolkit/core/ToolkitStartup.h"
#include "util/CodePage.h"

#include <algorithm>
#include <cmath>

namespace {

// Posted invalidations and events carry memory that the message owns
// (DuiControl::Invalidate, DuiControl::PostEvent); sent ones point at the
// sender's own.
const DuiRect* OwnedRect(WPARAM wParam, LPARAM lParam) {
    // With kInvalidateOwnsRect set, lParam is a heap DuiRect the receiver must free; without it
    // the rect belongs to the sender and nullptr is returned, so nothing is freed.
    return (wParam & kInvalidateOwnsRect) ? reinterpret_cast<const DuiRect*>(lParam) : nullptr;
}

const DuiEventBlock* OwnedBlock(LPARAM lParam) {
    const auto* block = reinterpret_cast<const DuiEventBlock*>(lParam);
    // The ownership flag lives in the block itself; a null lParam yields nullptr.
    return block && block->ownedByMessage ? block : nullptr;
}

} // namespace

DuiWindow::~DuiWindow() {
    // Only a host still installed on a live window tears itself down here; after WM_DESTROY has
    // reached OnDestroy, m_installed is already false.
    if (m_installed && IsWindow(m_window))
        OnDestroy();
}

DuiWindow* DuiWindow::FromWindow(HWND window) {
    if (!window || !IsWindow(window))
        return nullptr;
    // Create sets the kHostProperty property and OnDestroy removes it, so a window never set up,
    // or already torn down, gives nullptr.
    return static_cast<DuiWindow*>(GetPropW(window, kHostProperty));
}

LRESULT CALLBACK DuiWindow::StaticWindowProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) noexcept {
    DuiWindow* host = FromWindow(window);
    // A window without a host gets default handling instead of a call through a missing object.
    if (!host)
        return DefWindowProcW(window, message, wParam, lParam);
    return host->WindowProc(message, wParam, lParam);
}

LRESULT DuiWindow::CallDefault(UINT message, WPARAM wParam, LPARAM lParam) {
    // Everything runs on the window thread, where the repaint queue is idle
    // whenever a message reaches this point from outside a drain.
    if (m_previousProc)
        return CallWindowProcW(m_previousProc, m_window, message, wParam, lParam);
    return DefWindowProcW(m_window, message, wParam, lParam);
}

int DuiWindow::ComputeCaptionFlags(std::optional<int> given) const {
    const LONG_PTR style = GetWindowLongPtrW(m_window, GWL_STYLE);
    // Icon, title and close are always automatic; maximize and minimize are added only when the
    // style has that box.
    int automatic = kCaptionIcon | kCaptionTitle | kCaptionClose;
    if (style & WS_MAXIMIZEBOX)
        automatic |= kCaptionMaximize;
    if (style & WS_MINIMIZEBOX)
        automatic |= kCaptionMinimize;
    if (!given)
        return automatic;
    // Given flags replace the automatic set unless they contain kCaptionFromStyles, which adds it.
    // Example: kCaptionFromStyles on a window with WS_MINIMIZEBOX only gives that bit plus icon,
    // title, close and minimize.
    return (*given & kCaptionFromStyles) ? (*given | automatic) : *given;
}

void DuiWindow::StoreOptions(const DuiWindowOptions& options) {
    const LONG_PTR style = GetWindowLongPtrW(m_window, GWL_STYLE);
    // -1 means no alpha was given; any other value keeps only its low byte, so 300 becomes 44.
    m_alpha = options.alpha.value_or(-1);
    if (m_alpha != -1)
        m_alpha &= 255;
    m_imageMode = options.imageMode.value_or(DuiImageMode::Natural);
    m_style = options.style.value_or(DuiSkinStyle::Rounded);
    // By default the window is resizable only if it had WS_THICKFRAME, which is read here before
    // AdjustStylesForFrame removes it.
    m_resizable = options.resizable.value_or((style & WS_THICKFRAME) != 0);
    m_minimumSize = options.minimumSize;
    m_dragAnywhere = options.dragAnywhere.value_or(true);
    m_edgeFade = options.edgeFade.value_or(true);
    // Blur that is asked for is granted only to a layered window; when it is not asked for, it
    // follows systemMajorVersion == 6 alone.
    if (options.blur)
        m_blur = Layered() && *options.blur;
    else
        m_blur = Toolkit().systemMajorVersion == 6;
    m_hasImageMargins = options.imageMargins.has_value();
    m_imageMargins = options.imageMargins.value_or(Margins{});
    m_skinOwner = options.skinOwner;
    m_shadowColour = 0;
    m_closeAnimation = DuiAnimation::None;
}

void DuiWindow::AdjustStylesForFrame() {
    LONG_PTR style = GetWindowLongPtrW(m_window, GWL_STYLE);
    // All three frame styles go so the system draws no border around the skin, and the minimize
    // and maximize boxes are kept only when the caption has that button.
    style &= ~LONG_PTR(WS_THICKFRAME | WS_DLGFRAME | WS_BORDER);
    if (!(m_captionFlags & kCaptionMinimize))
        style &= ~LONG_PTR(WS_MINIMIZEBOX);
    if (!(m_captionFlags & kCaptionMaximize))
        style &= ~LONG_PTR(WS_MAXIMIZEBOX);
    SetWindowLongPtrW(m_window, GWL_STYLE, style);
}

bool DuiWindow::CreateBuffers() {
    RECT r{};
    GetWindowRect(m_window, &r);
    // The sizes come from the window rect rather than the client rect: once WM_NCCALCSIZE answers
    // 1, the client area is the whole window.
    m_width = r.right - r.left;
    m_height = r.bottom - r.top;
    // Both buffers are needed; if either fails, both are reset so the host never keeps one without
    // the other.
    if (!m_backBuffer.Create(m_width, m_height) || !m_backgroundCopy.Create(m_width, m_height)) {
        m_backBuffer.Reset();
        m_backgroundCopy.Reset();
        return false;
    }
    ScratchBuffer(m_width, m_height);
    return true;
}

bool DuiWindow::Create(HWND window, const DuiWindowOptions& options) {
    // Refused for a null or dead window, for a host already installed, and for a window that
    // another host already holds through the property.
    if (!window || !IsWindow(window) || m_installed || FromWindow(window))
        return false;
    m_window = window;
    m_zoomed = IsZoomed(window) != 0;
    // The buffers are the one thing that can fail: made before the window changes.
    if (!CreateBuffers()) {
        // The window has not been touched yet, so clearing m_window undoes everything done so far.
        m_window = nullptr;
        return false;
    }
    StoreOptions(options);
    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    // WS_SYSMENU is added unless captionFlags was given as exactly 0; WS_POPUP is always added.
    if (!options.captionFlags || *options.captionFlags != 0)
        style |= WS_SYSMENU;
    SetWindowLongPtrW(window, GWL_STYLE, style | WS_POPUP);
    // OnDestroy sets the flags, kCaptionCreated included, back to 0.
    m_captionFlags = ComputeCaptionFlags(options.captionFlags) | kCaptionCreated;
    // The property is set before the window procedure is swapped, so the first message that
    // reaches StaticWindowProc already finds the host.
    SetPropW(window, kHostProperty, this);
    m_defaultCursor = Toolkit().arrowCursor;
    AdjustStylesForFrame();

    m_windowDc = UniqueWindowDc(window);
    if (Layered())
        SetWindowLongPtrW(window, GWL_EXSTYLE, GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
    m_repaintQueue.Init(this);
    // The returned procedure is kept: CallDefault passes unhandled messages on to it, and
    // OnDestroy puts it back.
    m_previousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DuiWindow::StaticWindowProc)));
    m_installed = true;
    // The frame is gone: let the system recompute the client area (all of the window).
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    {
        // The caption controls attach while painting is suspended, so moves they request during
        // the build are not painted one by one. SetBackground is told to present later, and a
        // layered window then gets its whole back buffer through Present.
        const DuiPaintSuspension building(*this);
        BuildCaption();
    }
    SetBackground(options.backgroundImage, options.backgroundColour, {DuiBackgroundPresent::Later});
    if (Layered())
        Present();
    // The tooltip window is made when a control first has a tip to show:
    // making it costs a popup (a message box, a menu) a good part of its
    // first frame, and most popups never show a tip.
    return true;
}

namespace {
// One factory for the process, set through SetCaptionFactory; with none set, BuildCaption makes no
// caption controls and OnSetText leaves the title alone.
DuiCaptionFactory* g_captionFactory = nullptr;
} // namespace

void SetCaptionFactory(DuiCaptionFactory* factory) {
    g_captionFactory = factory;
}

DuiCaptionFactory* CaptionFactory() {
    return g_captionFactory;
}

void DuiWindow::BuildCaption() {
    if (!g_captionFactory)
        return;
    DuiCaptionFactory& factory = *g_captionFactory;
    if (m_captionFlags & kCaptionIcon) {
        // The small icon is asked of the window first, then of its class.
        auto icon = reinterpret_cast<HICON>(SendMessageW(m_window, WM_GETICON, ICON_SMALL, 0));
        if (!icon)
            icon = reinterpret_cast<HICON>(GetClassLongPtrW(m_window, GCLP_HICONSM));
        m_iconPicture = factory.CreateIcon(m_window, {11, 11, 16, 16}, icon);
    }
    if (m_captionFlags & kCaptionTitle) {
        const int length = GetWindowTextLengthW(m_window);
        // The buffer has length + 1 characters for the terminator GetWindowTextW writes, and is
        // then cut to the count it returns.
        std::wstring text(std::size_t(length) + 1, L'\0');
        text.resize(std::size_t(GetWindowTextW(m_window, text.data(), length + 1)));
        m_captionLabel = factory.CreateTitle(m_window, {0, 9, 0, 18}, WideToGbk(text));
    }
    // Each button kind's value is also its bit in m_captionFlags; a factory that returns nothing
    // simply leaves that button out.
    for (DuiCaptionButtonKind kind : kCaptionButtonKinds) {
        if (!(m_captionFlags & int(kind)))
            continue;
        // The close button is 39 wide and the others 28; LayoutCaption sets their x positions
        // later.
        const float width = kind == DuiCaptionButtonKind::Close ? 39.f : 28.f;
        if (auto button = factory.CreateButton(m_window, {0, 7, width, 19}, kind))
            m_captionButtons.push_back(std::move(button));
    }
}

void DuiWindow::CreateToolTip() {
    // Not owned by the host window: a window that owns a popup cannot be made
    // top-most in some systems (Wine puts it under its popup instead). The
    // tooltip is top-most itself, and the host destroys it.
    m_toolTip.reset(CreateWindowExW(0, TOOLTIPS_CLASSW, L"", WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0,
                                    0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    if (!m_toolTip)
        return;
    // The tooltip is made top-most on its own because it has no owner. The 1024-pixel maximum
    // width lets a long tip wrap instead of staying on one line.
    SetWindowPos(m_toolTip.get(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    SendMessageW(m_toolTip.get(), TTM_SETMAXTIPWIDTH, 0, 1024);
}

void DuiWindow::LayoutCaption() {
    // Buttons are laid out right to left, starting 5 pixels in from the right edge (12 more with a
    // close button) and stepping 28. Example: width 400, close set, three buttons: x starts at
    // 383, the buttons go to 355, 327 and 299, and a title with an icon spans 28 to 299, width
    // 271.
    float x = float(m_width - 5);
    if (m_captionFlags & kCaptionClose)
        x -= 12;
    for (auto& button : m_captionButtons) {
        x -= 28;
        button->Move(x, 7.f);
    }
    if ((m_captionFlags & kCaptionTitle) && m_captionLabel) {
        const float left = (m_captionFlags & kCaptionIcon) ? 28.f : 11.f;
        // The trailing false moves the label without asking for a repaint.
        m_captionLabel->Move(left, 10.f, x - left, 20.f, false);
    }
}

void DuiWindow::OnGetMinMaxInfo(MINMAXINFO* info) const {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Seven pixels of the frame's margin lie outside the work area when maximized.
    info->ptMaxSize = {work.right - work.left + 14, work.bottom - work.top + 14};
    info->ptMaxPosition = {work.left - 7, work.top - 7};
    const int buttons = int(m_captionButtons.size());
    // The minimum width is 28 per button, 11 more with a close button, plus 36: three buttons with
    // close give 84 + 11 + 36 = 131, and the minimum height is 38. A given minimum size can only
    // raise these.
    info->ptMinTrackSize = {28 * buttons + ((m_captionFlags & kCaptionClose) ? 11 : 0) + 36, 38};
    if (m_minimumSize) {
        info->ptMinTrackSize.x = std::max(info->ptMinTrackSize.x, m_minimumSize->cx);
        info->ptMinTrackSize.y = std::max(info->ptMinTrackSize.y, m_minimumSize->cy);
    }
}

LRESULT DuiWindow::OnMoved(DuiControl* control, LPARAM flag) {
    // A control no longer live at that address is ignored, and the answer is still 1.
    if (!IsLive(control))
        return 1;
    // The control hears of its own move first; only a flag of 1 asks for a repaint.
    DuiDispatch(control, DuiMsgMoved, ToWParam(control), flag);
    if (flag != 1)
        return 1;
    // While painting is suspended nothing is painted and 0 is returned.
    if (PaintingSuspended())
        return 0;
    // A layered window is presented once for both rects.
    const bool present = !Layered();
    // Both the old and the new rect are repainted, so the area the control left shows what lies
    // beneath it.
    PaintRect(*this, control->PreviousRect(), present);
    PaintRect(*this, control->Rect(), present);
    if (!present)
        PresentComposed();
    return 1;
}

LRESULT DuiWindow::OnSetText(WPARAM wParam, LPARAM lParam) {
    // The default procedure stores the text first. The caption label follows only on TRUE, and
    // only when there is a title label, a factory and a string.
    const LRESULT result = CallDefault(WM_SETTEXT, wParam, lParam);
    if (!(m_captionFlags & kCaptionTitle) || result != TRUE || !m_captionLabel || !g_captionFactory || !lParam)
        return result;
    g_captionFactory->SetTitleText(*m_captionLabel, WideToGbk(reinterpret_cast<const wchar_t*>(lParam)));
    return result;
}

void DuiWindow::OnPaint() {
    // The back buffer holds the whole window: the system's invalid part is copied from it.
    PaintDc paint(m_window);
    const RECT& r = paint.Invalid();
    if (m_backBuffer)
        BitBlt(paint.get(), r.left, r.top, r.right - r.left, r.bottom - r.top, m_backBuffer.Dc(), r.left,
               r.top, SRCCOPY);
}

void DuiWindow::OnClose() {
    // The window is hidden after the close animation; WM_CLOSE then still goes on to CallDefault,
    // and the procedure there decides what follows.
    RunCloseAnimation();
    ShowWindow(m_window, SW_HIDE);
}

void DuiWindow::OnStyleChanged() {
    // A frame style set later would bring the system frame back around the skin.
    const LONG_PTR style = GetWindowLongPtrW(m_window, GWL_STYLE);
    if (style & (WS_DLGFRAME | WS_BORDER))
        SetWindowLongPtrW(m_window, GWL_STYLE, style & ~LONG_PTR(WS_DLGFRAME | WS_BORDER));
}

void DuiWindow::OnTimer(WPARAM wParam, LPARAM lParam) {
    // A control's timer is named by the control: it may be gone by now.
    if (IsLive(ControlFromParam(wParam)))
        DuiDispatch(ControlFromParam(wParam), WM_TIMER, wParam, lParam);
}

bool DuiWindow::OnInvalidateRequest(WPARAM wParam, LPARAM lParam) {
    auto* rect = reinterpret_cast<const DuiRect*>(lParam);
    // The ownership bit is masked off, leaving one of the three kInvalidate modes. Only
    // kInvalidateNow returns true, and WindowProc then answers 0 without calling the default
    // procedure.
    const int mode = int(wParam & ~kInvalidateOwnsRect);
    if (rect)
        AddDirtyRect(*rect, mode);
    return mode == int(kInvalidateNow);
}

LRESULT DuiWindow::OnEventBlock(DuiControl* control, const DuiEventBlock* block) {
    if (!block)
        return 0;
    // Exact: the live control at that address must be the attachment the
    // event was made for.
    if (!IsLive(control) || (block->serial != 0 && block->serial != control->Serial()))
        return 0;
    return DuiDispatch(control, block->code, block->wParam, block->lParam);
}

LRESULT DuiWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Freed on the way out, whether the hook consumes the message or not.
    std::unique_ptr<const DuiRect> ownedRect;
    std::unique_ptr<const DuiEventBlock> ownedBlock;
    if (message == DuiMsgInvalidate)
        ownedRect.reset(OwnedRect(wParam, lParam));
    else if (message == DuiMsgEvent)
        ownedBlock.reset(OwnedBlock(lParam));
    if (m_messageHook) {
        // A hook answer other than -1 consumes the message: the host's own handling and the
        // default procedure are both skipped.
        const LRESULT hooked = m_messageHook(m_window, message, wParam, lParam);
        if (hooked != -1)
            return hooked;
    }
    switch (message) {
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_SIZE:
        OnSize(UINT(wParam));
        break;
    case WM_ACTIVATE:
        OnActivate(wParam, lParam);
        break;
    case WM_SETTEXT:
        return OnSetText(wParam, lParam);
    case WM_PAINT:
        OnPaint();
        break;
    case WM_CLOSE:
        OnClose();
        break;
    case WM_SETCURSOR:
        if (OnSetCursor(reinterpret_cast<HWND>(wParam)))
            return TRUE;
        break;
    case WM_NCACTIVATE:
        // Answered TRUE without the default procedure, so the system draws no active or inactive
        // frame.
        return TRUE;
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_STYLECHANGED:
        OnStyleChanged();
        break;
    case WM_NCCALCSIZE:
        if (wParam == TRUE)
            return 1; // the client area is the whole window
        break;
    case WM_KEYDOWN:
        OnKeyDown(message, wParam, lParam);
        break;
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_IME_COMPOSITION:
    case WM_COMMAND:
        // Keyboard and command messages go to the focused control; DuiDispatch returns 0 for a
        // null one.
        DuiDispatch(m_focus, message, wParam, lParam);
        break;
    case WM_MOUSEWHEEL:
        OnWheel(wParam, lParam);
        break;
    case WM_SYSCHAR:
        if (OnSysChar(message, wParam, lParam))
            return 0;
        break;
    case WM_TIMER:
        OnTimer(wParam, lParam);
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, lParam);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        OnMouse(message, wParam, lParam);
        break;
    case WM_CAPTURECHANGED:
        OnCaptureLost(reinterpret_cast<HWND>(lParam));
        break;
    case WM_LBUTTONDBLCLK:
        // A double click is handled by OnDoubleClick alone and not passed on.
        OnDoubleClick(lParam);
        return 0;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        break;
    case DuiEvtFocusGained:
        SetFocus(ControlFromLParam(lParam)); // a control that is gone is refused there
        break;
    case DuiMsgAccelerator:
        return SetAccelerator(ControlFromParam(wParam), int(lParam));
    case DuiMsgPresent:
        Present();
        break;
    case DuiMsgInvalidate:
        if (OnInvalidateRequest(wParam, lParam))
            return 0;
        break;
    case DuiMsgMoved:
        return OnMoved(ControlFromParam(wParam), lParam);
    case DuiMsgEvent:
        return OnEventBlock(ControlFromParam(wParam), reinterpret_cast<const DuiEventBlock*>(lParam));
    default:
        break;
    }
    // Every message not returned above goes on to the original procedure, including the ones the
    // host has handled.
    return CallDefault(message, wParam, lParam);
}

void DuiWindow::AddDirtyRect(const DuiRect& rect, int mode) {
    m_repaintQueue.Add(rect, mode);
}

void DuiWindow::Present(std::optional<DuiRect> rect) {
    if (Layered()) {
        // On a layered window, the area (or the whole window) is merged in PresentLayeredArea with
        // what has been composed since the last present.
        PresentLayeredArea(rect ? PixelBounds(*rect) : RECT{0, 0, m_width, m_height});
        return;
    }
    if (!m_backBuffer || !m_window)
        return;
    // GdiFlush completes batched GDI drawing into the back buffer before it is copied.
    GdiFlush();
    const DuiRect r = rect.value_or(DuiRect{0, 0, float(m_width), float(m_height)});
    // The origin is truncated and the size rounded up: a rect at x 10.5 and 20.2 wide copies from
    // x 10 and 21 pixels wide.
    BitBlt(m_windowDc.get(), int(r.x), int(r.y), int(std::ceil(r.width)), int(std::ceil(r.height)),
           m_backBuffer.Dc(), int(r.x), int(r.y), SRCCOPY);
}

void DuiWindow::PresentComposed() {
    // Nothing is sent when no area has been composed since the last present.
    if (Layered() && !IsRectEmpty(&m_composed))
        PresentLayeredArea({});
}

void DuiWindow::PresentLayeredArea(RECT area) {
    if (!m_backBuffer || !m_window)
        return;
    GdiFlush();
    // m_composed is merged in and then emptied, so each composed area is sent once; an empty area
    // argument sends only the composed part.
    UnionRect(&area, &area, &m_composed);
    m_composed = {};
    PresentLayered(m_backBuffer.Dc(), area);
}

void DuiWindow::NoteComposed(const RECT& area) {
    if (Layered())
        UnionRect(&m_composed, &m_composed, &area);
}

void DuiWindow::PresentLayered(HDC source, RECT changed) {
    SIZE size{m_width, m_height};
    POINT origin{0, 0};
    // Per-pixel alpha is taken from the back buffer, at a constant opacity of 255.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // Only the changed part is sent to the screen; the system keeps the rest.
    const RECT whole{0, 0, m_width, m_height};
    IntersectRect(&changed, &changed, &whole);
    if (IsRectEmpty(&changed))
        return;
    UPDATELAYEREDWINDOWINFO info{};
    info.cbSize = sizeof info;
    info.psize = &size;
    info.hdcSrc = source;
    info.pptSrc = &origin;
    info.pblend = &blend;
    info.dwFlags = ULW_ALPHA;
    // For the whole window prcDirty stays null.
    info.prcDirty = EqualRect(&changed, &whole) ? nullptr : &changed;
    UpdateLayeredWindowIndirect(m_window, &info);
}

void DuiWindow::RepaintAll() {
    PaintRect(*this, {0, 0, float(m_width), float(m_height)}, true);
}

DuiPaintSuspension::DuiPaintSuspension(DuiWindow& host) noexcept : m_host(host) {
    ++m_host.m_paintSuspensions;
}

DuiPaintSuspension::~DuiPaintSuspension() {
    --m_host.m_paintSuspensions;
}

void DuiWindow::ChangeInOnePresent(const std::function<void()>& changes) {
    if (PaintingSuspended()) {
        changes(); // whoever suspended painting presents the window
        return;
    }
    {
        // The changes and the requests they post are handled under one suspension; a single full
        // repaint then shows the result.
        const DuiPaintSuspension oneChange(*this);
        changes();
        // Posted invalidations, moves and events are run now, while still suspended, so none of
        // them presents on its own.
        HandlePostedRequests();
    }
    RepaintAll();
}

void DuiWindow::HandlePostedRequests() {
    // Bounded: a control that posts itself a request from each one it
    // handles leaves the rest for the message loop.
    MSG message;
    // At most 256 per call; the message range covers DuiMsgInvalidate through DuiMsgEvent, which
    // includes DuiMsgMoved.
    for (int handled = 0; handled < 256; ++handled) {
        if (!PeekMessageW(&message, m_window, DuiMsgInvalidate, DuiMsgEvent, PM_REMOVE))
            return;
        DispatchMessageW(&message);
    }
}

void DuiWindow::OnSize(UINT sizeType) {
    // A minimized window keeps its size and its buffers.
    if (sizeType == SIZE_MINIMIZED)
        return;
    // A window can be maximized without changing its size (a system without
    // a window manager to grow it): the skin and the caption change all the same.
    const bool zoomChanged = m_zoomed != (sizeType == SIZE_MAXIMIZED);
    m_zoomed = sizeType == SIZE_MAXIMIZED;
    RECT r{};
    GetWindowRect(m_window, &r);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    // When neither the size nor the zoom state changed, there is nothing to redo.
    if (width == m_width && height == m_height && !zoomChanged)
        return;
    m_width = width;
    m_height = height;
    if (m_resizedHook) {
        // Controls the hook moves are drawn by the full repaint below, not
        // into buffers of the old size.
        const DuiPaintSuspension moving(*this);
        m_resizedHook(m_window, width, height);
    }
    if (!m_backBuffer.Create(width, height) || !m_backgroundCopy.Create(width, height))
        return;
    ScratchBuffer(width, height);
    if (zoomChanged)
        for (auto& button : m_captionButtons)
            button->Redraw(); // the maximize button shows restore while zoomed
    // SetBackground with DuiBackgroundPresent::Now redraws the window at its new size and shows it
    // at once.
    SetBackground({}, m_backgroundColour, {DuiBackgroundPresent::Now, false});
}

bool DuiWindow::DragAnywhere(std::optional<bool> value) {
    if (value)
        m_dragAnywhere = *value;
    return m_dragAnywhere;
}

DuiSkinStyle DuiWindow::Style(std::optional<DuiSkinStyle> value) {
    if (value)
        m_style = *value;
    return m_style;
}

void DuiWindow::ShadowColour(ColourRef colour) {
    m_shadowColour = colour;
}

void DuiWindow::DefaultCursor(HCURSOR cursor) {
    m_defaultCursor = cursor;
}

void DuiWindow::DefaultCursorById(LPCWSTR systemCursorId) {
    m_defaultCursor = LoadCursorW(nullptr, systemCursorId);
}

ColourRef DuiWindow::BackgroundColour() const {
    ColourRef colour = 0;
    // Both getters go through SkinImage, which returns the image and writes the colour through its
    // argument.
    SkinImage(colour);
    return colour;
}

GpBitmap* DuiWindow::BackgroundImage() const {
    ColourRef ignored = 0;
    return SkinImage(ignored);
}

void DuiWindow::Forget(DuiControl* control) {
    // A press on the departing control is ended through EndPress while the capture is held. Every
    // pointer to the control and its accelerators are then cleared, and it stops counting as live.
    if (m_pressed == control) {
        if (m_capture)
            EndPress();
        m_pressed = nullptr;
    }
    if (m_focus == control)
        m_focus = nullptr;
    if (m_hover == control)
        m_hover = nullptr;
    if (m_keyboardFocus == control)
        m_keyboardFocus = nullptr;
    std::erase_if(m_accelerators, [control](const auto& entry) { return entry.first == control; });
    m_live.erase(control);
}

void DuiWindow::DrainPostedMessages() {
    // Posted events and invalidations own memory; free what can no longer arrive.
    MSG message;
    // Each message is removed, and its owned rect or block is freed when the unique_ptr leaves the
    // loop body; messages that own nothing free nothing.
    while (PeekMessageW(&message, m_window, DuiMsgInvalidate, DuiMsgInvalidate, PM_REMOVE)) {
        const std::unique_ptr<const DuiRect> owned(OwnedRect(message.wParam, message.lParam));
    }
    while (PeekMessageW(&message, m_window, DuiMsgEvent, DuiMsgEvent, PM_REMOVE)) {
        const std::unique_ptr<const DuiEventBlock> owned(OwnedBlock(message.lParam));
    }
}

void DuiWindow::OnDestroy() {
    if (!m_installed)
        return;
    // The teardown order is: the timer (its id is the host's address) and the fade state, the
    // original window procedure, the queued repaints, then the top-level controls one by one. The
    // loop relies on each Destroy taking its control off the list.
    const DuiPaintSuspension destroying(*this);
    KillTimer(m_window, reinterpret_cast<UINT_PTR>(this));
    m_fadeSuspension.reset();
    SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previousProc));
    m_repaintQueue.Clear();
    while (m_firstTop)
        m_firstTop->Destroy();
    m_captionButtons.clear();
    m_captionLabel.reset();
    m_iconPicture.reset();
    m_clipRegion.reset();
    m_clipGpRegion.reset();
    m_ownImage.reset();
    RemoveTool();
    m_toolTip.reset();
    if (m_capture || m_trackingLeave)
        ReleaseCapture();
    m_focus = m_hover = m_pressed = m_keyboardFocus = nullptr;
    m_capture = m_trackingLeave = false;
    m_firstTop = m_lastTop = nullptr;
    m_captionFlags = 0;
    m_backBuffer.Reset();
    m_backgroundCopy.Reset();
    m_fadeBuffer.Reset();
    m_windowDc.reset();
    m_accelerators.clear();
    m_live.clear();
    // Posted messages are drained after the controls are gone, so their owned memory is freed
    // before the host forgets the window.
    DrainPostedMessages();
    RemovePropW(m_window, kHostProperty);
    // With m_installed false, later calls to OnDestroy, such as the destructor's, return at once.
    m_installed = false;
}

bool HostFrameIsRounded(DuiOwner owner) {
    HWND window = owner.control ? owner.control->GetHostWindow() : owner.window;
    DuiWindow* host = DuiWindow::FromWindow(window);
    // No host counts as rounded; only DuiSkinStyle::Square is not rounded.
    return !host || host->Style() != DuiSkinStyle::Square;
}

void DuiWindow::CallHook(const DuiMouseHook& hook, DuiControl* control, WPARAM wParam, LPARAM lParam) {
    // The hook receives the control's kind, or 0 when there is no control.
    if (hook)
        hook(m_window, control, wParam, lParam, control ? control->Kind() : 0);
}
