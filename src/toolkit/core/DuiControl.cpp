/*
 * Implements the node behind every windowless control. Once attached, a control is registered with
 * the DuiWindow of its host window and linked into a sibling list: its parent's children or the
 * host's top-level controls. It also owns a DibSurface it paints into. Until Attach, and after
 * Destroy or destruction reset the node, most calls return early. Events reach the host as
 * DuiMsgEvent messages whose block carries the attachment's serial; the host hands them to
 * DuiDispatch. Painting runs between BeginControlPaint and EndControlPaint, paired by
 * DuiPaintScope. These keep the previous image for a transition stepped by a timer.
 */
#include "toolkit/core/DuiControl.h"

#include "toolkit/core/Composition.h"
#include "toolkit/core/DuiWindow.h"

#include <atomic>
#include <cmath>

namespace {

// The transition timer of a control uses the identifier handle + 1, so that it
// never collides with the control's own timer (identifier = handle).
UINT_PTR TransitionTimerId(const DuiControl* control) {
    // Example: a control at address 0x1000 uses timer 0x1000 for itself and 0x1001 for
    // transitions. TransitionTimerProc subtracts 1 to get the control back.
    return reinterpret_cast<UINT_PTR>(control) + 1;
}

// Serials of attachments, shared by all hosts and threads; never reused.
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> last{0};
    // Atomic, so attachments on different threads get distinct serials. It starts at 0, so it
    // never returns the 0 that ResetNode leaves.
    return ++last;
}

bool OnWindowThread(HWND window) {
    // Move uses this to choose between waiting for the host and giving up.
    return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

} // namespace

void DuiEventRoutine::Call(DuiControl* parent, DuiControl* control, UINT code, WPARAM wParam,
                           LPARAM lParam) const {
    // The routine holds one of two shapes. An empty routine of either shape does nothing, and a
    // top-level routine gets no parent.
    if (const auto* topLevel = std::get_if<DuiTopLevelRoutine>(&m_routine)) {
        if (*topLevel)
            (*topLevel)(control, code, wParam, lParam);
    } else if (const auto* child = std::get_if<DuiChildRoutine>(&m_routine)) {
        if (*child)
            (*child)(parent, control, code, wParam, lParam);
    }
}

LRESULT DuiDispatch(DuiControl* control, UINT code, WPARAM wParam, LPARAM lParam) {
    if (!control)
        return 0;
    // HandleMessage always runs first, and its result is returned whatever the table does.
    const LRESULT result = control->HandleMessage(code, wParam, lParam);
    const auto& table = control->EventTable();
    for (const auto& [entryCode, routine] : table) {
        // A WM_LBUTTONDOWN marked with DuiDoubleClickMark also matches a WM_LBUTTONDBLCLK entry.
        // Whichever matching entry comes first in the table is the one that runs.
        const bool doubleClick =
            entryCode == WM_LBUTTONDBLCLK && code == WM_LBUTTONDOWN && wParam == DuiDoubleClickMark;
        if (entryCode != code && !doubleClick)
            continue;
        // A copy: the routine may destroy the control and with it the table.
        const DuiEventRoutine call = routine;
        call.Call(control->GetParent(), control, code, wParam, lParam);
        // At most one routine runs per message.
        break;
    }
    return result;
}

DuiControl::~DuiControl() {
    // A derived class has already released its own resources; take the node
    // out of its host without asking the (no longer complete) object anything.
    if (!IsAttached())
        return;
    Invalidate(); // its place shows what lies behind it from now on
    // Each Destroy unlinks the child from m_firstChild, so the loop ends once the list is empty.
    while (m_firstChild)
        m_firstChild->Destroy();
    // Both timers are killed: a tick after destruction would reach a freed object.
    KillTimer(m_hostWindow, TransitionTimerId(this));
    KillTimer(m_hostWindow, reinterpret_cast<UINT_PTR>(this));
    if (m_root)
        m_root->Forget(this);
    // Unlink needs m_root and m_parent to find the list, so it must come before ResetNode clears
    // them.
    Unlink();
    ResetNode();
}

DuiControl* DuiControl::Attach(DuiOwner owner, const DuiAttachParams& params) {
    // Attaching twice returns the control unchanged.
    if (IsAttached())
        return this;
    // A parent's host window wins over owner.window.
    HWND hostWindow = owner.control ? owner.control->m_hostWindow : owner.window;
    DuiWindow* root = DuiWindow::FromWindow(hostWindow);
    if (!root)
        return nullptr;
    // A parent must belong to the host its window names.
    if (owner.control && owner.control->m_root != root)
        return nullptr;

    m_hostWindow = hostWindow;
    // Each attachment gets a new serial, which every event block carries.
    m_serial = NextSerial();
    m_rect = params.rect;
    m_previousRect = params.rect;
    m_tipText.clear();
    // Nulling the parent first keeps SetParent below from returning early on an unchanged parent.
    m_parent = nullptr;
    m_alpha = 255;
    m_kind = params.kind;
    // cursorId, when given, takes precedence over cursor.
    m_cursor = params.cursorId ? LoadCursorW(nullptr, params.cursorId) : params.cursor;
    m_visible = params.visible;
    m_focusable = params.focusable.value_or(true);
    m_disabled = false;
    m_redrawEnabled = true;
    m_root = root;
    m_previousSibling = m_nextSibling = nullptr;
    root->Register(this);
    // SetParent appends the control to the parent's children and invalidates; otherwise it goes
    // last among the host's top-level controls.
    if (owner.control)
        SetParent(owner.control);
    else
        LinkLast(root->FirstTopLevelRef(), root->LastTopLevelRef());

    m_image = std::make_unique<DibSurface>();
    // The tiny-image kind keeps a 1x1 surface whatever its rect, and Move never resizes it.
    if (m_kind == kDuiKindTinyImage)
        m_image->Create(1, 1);
    else
        m_image->Create(int(m_rect.width), int(m_rect.height));
    m_transitionInterval = params.transitionInterval;
    m_transitionFrames = params.transitionFrames;
    m_transitionKind = params.transitionKind;
    m_transitionPosition = 0;

    // Both events are sent synchronously, so the control has been created and painted once before
    // Attach returns.
    SendEvent(WM_CREATE, reinterpret_cast<WPARAM>(m_image->Bitmap()), reinterpret_cast<LPARAM>(Surface()));
    SendEvent(WM_PAINT, reinterpret_cast<WPARAM>(m_image->Bitmap()), reinterpret_cast<LPARAM>(Surface()));
    return this;
}

DuiControl* DuiControl::GetHandle() const {
    // Null when detached, so callers can test the handle.
    return IsAttached() ? const_cast<DuiControl*>(this) : nullptr;
}

HWND DuiControl::GetHostWindow() const {
    return m_hostWindow;
}

DuiControl* DuiControl::GetParent() const {
    return m_parent;
}

void DuiControl::ListEnds(DuiControl**& first, DuiControl**& last) {
    // Picks the list this node lives in. A top-level control needs m_root for this.
    if (m_parent) {
        first = &m_parent->m_firstChild;
        last = &m_parent->m_lastChild;
    } else {
        first = &m_root->FirstTopLevelRef();
        last = &m_root->LastTopLevelRef();
    }
}

void DuiControl::LinkLast(DuiControl*& first, DuiControl*& last) {
    // Appends to the list. On an empty list, first and last both become this.
    m_previousSibling = last;
    m_nextSibling = nullptr;
    if (last)
        last->m_nextSibling = this;
    last = this;
    if (!first)
        first = this;
}

void DuiControl::LinkFirst(DuiControl*& first, DuiControl*& last) {
    // Mirrors LinkLast at the front of the list.
    m_previousSibling = nullptr;
    m_nextSibling = first;
    if (first)
        first->m_previousSibling = this;
    first = this;
    if (!last)
        last = this;
}

bool DuiControl::IsAncestorOf(const DuiControl* other) const {
    // The walk starts at other itself, so a control counts as its own ancestor. That makes
    // SetParent(this) fail.
    for (const DuiControl* c = other; c; c = c->m_parent)
        if (c == this)
            return true;
    return false;
}

void DuiControl::Unlink() {
    if (!m_root)
        return;
    DuiControl** first = nullptr;
    DuiControl** last = nullptr;
    ListEnds(first, last);
    if (m_previousSibling)
        m_previousSibling->m_nextSibling = m_nextSibling;
    else if (*first == this)
        *first = m_nextSibling;
    if (m_nextSibling)
        m_nextSibling->m_previousSibling = m_previousSibling;
    else if (*last == this)
        *last = m_previousSibling;
    m_previousSibling = m_nextSibling = nullptr;
}

void DuiControl::SetParent(DuiControl* newParent) {
    if (!IsAttached() || newParent == m_parent)
        return;
    // A parent of another host, or one inside this control, would break the tree.
    if (newParent && (newParent->m_root != m_root || IsAncestorOf(newParent)))
        return;
    // Unlinking has to happen before m_parent changes, because ListEnds reads it.
    Unlink();
    m_parent = newParent;
    DuiControl** first = nullptr;
    DuiControl** last = nullptr;
    ListEnds(first, last);
    LinkLast(*first, *last);
    Invalidate();
}

void DuiControl::ZOrder(DuiZOrder where, bool invalidate) {
    if (!IsAttached())
        return;
    Unlink();
    DuiControl** first = nullptr;
    DuiControl** last = nullptr;
    ListEnds(first, last);
    // HitTest walks from the last sibling backwards, so First puts the control behind its siblings
    // for mouse hits.
    if (where == DuiZOrder::First)
        LinkFirst(*first, *last);
    else
        LinkLast(*first, *last);
    if (invalidate)
        Invalidate();
}

void DuiControl::ResetNode() {
    m_hostWindow = nullptr;
    m_root = nullptr;
    m_parent = nullptr;
    m_visible = m_disabled = m_focusable = m_redrawEnabled = false;
    m_cursor = nullptr;
    m_events.clear();
    m_rect = m_previousRect = {};
    m_tipText.clear();
    m_tag.clear();
    m_kind = 0;
    m_firstChild = m_lastChild = m_previousSibling = m_nextSibling = nullptr;
    m_transitionPosition = m_transitionInterval = m_transitionFrames = 0;
    m_transitionKind = DuiTransition::CrossFade;
    m_serial = 0;
    m_image.reset();
    m_previousImage.reset();
    m_alpha = 0;
}

// Unlike the destructor, this tells the control itself through HandleMessage. It does so directly,
// so table routines never see WM_DESTROY.
void DuiControl::Destroy() {
    if (!IsAttached())
        return;
    // Hiding before invalidating lets the repaint show what lies behind the control.
    m_visible = false;
    Invalidate();
    while (m_firstChild)
        m_firstChild->Destroy();
    HandleMessage(WM_DESTROY, 0, 0);
    KillTimer(m_hostWindow, TransitionTimerId(this));
    // The control's own timer too: a tick for a destroyed control has nowhere to go.
    KillTimer(m_hostWindow, reinterpret_cast<UINT_PTR>(this));
    m_root->Forget(this);
    Unlink();
    ResetNode();
}

// When a rect is given, the control is moved first and the new rect is returned.
DuiRect DuiControl::GetRect(std::optional<DuiRect> moveFirst) {
    if (moveFirst)
        Move(moveFirst->x, moveFirst->y, moveFirst->width, moveFirst->height);
    return m_rect;
}

bool DuiControl::Visible(std::optional<bool> value) {
    if (value && *value != m_visible) {
        m_visible = *value;
        // A control resized while hidden (see Move) paints at its size now.
        if (m_visible && m_drawWhenShown && IsAttached()) {
            m_drawWhenShown = false;
            SendEvent(WM_PAINT, WPARAM(m_rect.width), LPARAM(m_rect.height));
        }
        if (IsAttached()) {
            SendEvent(m_visible ? DuiEvtShown : DuiEvtHidden, 0, 0);
            Invalidate();
        }
    }
    return m_visible;
}

bool DuiControl::Disabled(std::optional<bool> value) {
    if (value && *value != m_disabled) {
        m_disabled = *value;
        if (IsAttached()) {
            // Any change, enabling or disabling, drops the focus if this control holds it. The
            // events are posted, not sent.
            if (m_root->Focus() == this) {
                m_root->m_focus = nullptr;
                PostEvent(DuiEvtFocusLost, 0, 0);
            }
            PostEvent(DuiEvtMouseLeave, 0, 0);
            Invalidate();
        }
    }
    return m_disabled;
}

bool DuiControl::Focusable(std::optional<bool> value) {
    if (value)
        m_focusable = *value;
    return m_focusable;
}

bool DuiControl::IsFocused() {
    if (!IsAttached())
        return false;
    const LRESULT answer = DuiDispatch(this, DuiEvtFocusQuery, 0, 0);
    // A handler answers 1 or 0 to decide. Any other answer defers to the host's focus.
    if (answer == 1)
        return true;
    if (answer == 0)
        return false;
    return m_root->Focus() == this;
}

void DuiControl::Redraw() {
    if (IsAttached())
        SendEvent(WM_PAINT, 0, 0);
}

void DuiControl::Invalidate() {
    if (!IsAttached())
        return;
    // Posted: the control may be gone when the message arrives, so the message
    // carries its own copy of the rect.
    auto rect = std::make_unique<DuiRect>(m_rect);
    // kInvalidateOwnsRect tells the host to free the rect. If the post fails, the unique_ptr frees
    // it here.
    if (PostMessageW(m_hostWindow, DuiMsgInvalidate, kInvalidateNow | kInvalidateOwnsRect,
                     reinterpret_cast<LPARAM>(rect.get())))
        rect.release(); // the host frees it
}

void DuiControl::ShiftDescendants(float dx, float dy) {
    // Child rects are in the same coordinates as the parent's, so each descendant moves by the
    // same amount.
    for (DuiControl* child = m_firstChild; child; child = child->m_nextSibling) {
        child->m_rect.x += dx;
        child->m_rect.y += dy;
        child->ShiftDescendants(dx, dy);
    }
}

void DuiControl::ResizeImage() {
    m_image = std::make_unique<DibSurface>();
    m_image->Create(int(m_rect.width), int(m_rect.height));
}

void DuiControl::Move(std::optional<float> x, std::optional<float> y, std::optional<float> width,
                      std::optional<float> height, bool repaint) {
    const DuiRect old = m_rect;
    const DuiRect next{x.value_or(old.x), y.value_or(old.y), width.value_or(old.width),
                       height.value_or(old.height)};
    // Values are compared with DuiDiffers rather than with !=.
    const bool sized = DuiDiffers(next.width, old.width) || DuiDiffers(next.height, old.height);
    if (!DuiDiffers(next.x, old.x) && !DuiDiffers(next.y, old.y) && !sized)
        return;
    m_previousRect = old;
    m_rect = next;
    // Children keep their offsets in whole pixels.
    ShiftDescendants(std::trunc(next.x - old.x), std::trunc(next.y - old.y));
    if (!IsAttached())
        return;
    if (sized && m_kind != kDuiKindTinyImage) {
        // A hidden control is drawn at its new size when it is shown: a
        // window being resized does not draw what nobody sees.
        ResizeImage();
        // The flag is set on a hidden control and cleared on a visible one, so only the latest
        // resize counts.
        m_drawWhenShown = !m_visible;
        SendEvent(DuiEvtResized, WPARAM(next.width), LPARAM(next.height));
        if (m_visible)
            SendEvent(WM_PAINT, WPARAM(next.width), LPARAM(next.height));
    }
    const LPARAM flag = m_visible && repaint ? 1 : 0;
    // The host refuses the repaint while its painting is suspended. Another
    // thread waits for the end of the suspension; the window thread itself
    // cannot (the suspension ends further up its own stack) and leaves the
    // repaint to the full repaint that ends every suspension.
    const bool windowThread = OnWindowThread(m_hostWindow);
    // The loop ends when the host accepts (returns 1) or the window is gone.
    while (IsWindow(m_hostWindow) && SendMessageW(m_hostWindow, DuiMsgMoved, ToWParam(this), flag) != 1) {
        if (windowThread)
            break;
        // Yields the thread while another thread waits out the suspension.
        Sleep(1);
    }
}

std::string DuiControl::TipText(std::optional<std::string_view> text, bool update) {
    if (text) {
        m_tipText = std::string(*text);
        // The text is stored either way; update also sends it to the host's tooltip.
        if (update)
            UpdateTip(m_tipText);
    }
    return m_tipText;
}

void DuiControl::UpdateTip(std::string_view text) {
    if (IsAttached())
        m_root->SetToolTip(this, text);
}

void DuiControl::SetEventHandler(UINT code, DuiEventRoutine routine) {
    // One entry per code: a new routine replaces the old one in place, keeping its table position.
    for (auto& entry : m_events)
        if (entry.first == code) {
            entry.second = std::move(routine);
            return;
        }
    m_events.emplace_back(code, std::move(routine));
}

int DuiControl::Alpha(std::optional<int> value, bool invalidate) {
    // Masked into 0..255: 256 becomes 0 and -1 becomes 255. The event's lParam carries the new
    // value.
    if (value && (*value & 255) != m_alpha) {
        m_alpha = *value & 255;
        if (IsAttached()) {
            SendEvent(DuiEvtAlphaChanged, 0, m_alpha);
            if (invalidate)
                Invalidate();
        }
    }
    return m_alpha;
}

int DuiControl::TransitionFrames(std::optional<int> frames, std::optional<int> interval) {
    if (frames)
        m_transitionFrames = *frames;
    if (interval)
        m_transitionInterval = *interval;
    return m_transitionFrames;
}

int DuiControl::TransitionInterval(std::optional<int> value) {
    if (value)
        m_transitionInterval = *value;
    return m_transitionInterval;
}

DuiTransition DuiControl::TransitionKind(std::optional<DuiTransition> value) {
    if (value)
        m_transitionKind = *value;
    return m_transitionKind;
}

LRESULT DuiControl::SendEvent(UINT code, WPARAM wParam, LPARAM lParam) {
    if (!IsAttached() || !IsWindow(m_hostWindow))
        return 0;
    DuiEventBlock block{code, wParam, lParam, false, m_serial};
    return SendMessageW(m_hostWindow, DuiMsgEvent, ToWParam(this), reinterpret_cast<LPARAM>(&block));
}

void DuiControl::PostEvent(UINT code, WPARAM wParam, LPARAM lParam) {
    if (!IsAttached())
        return;
    auto block = std::make_unique<DuiEventBlock>(DuiEventBlock{code, wParam, lParam, true, m_serial});
    if (PostMessageW(m_hostWindow, DuiMsgEvent, ToWParam(this), reinterpret_cast<LPARAM>(block.get())))
        block.release(); // the host frees it after dispatching
}

HCURSOR DuiControl::Cursor(std::optional<HCURSOR> cursor) {
    if (cursor)
        m_cursor = *cursor;
    return m_cursor;
}

HCURSOR DuiControl::CursorById(LPCWSTR systemCursorId) {
    m_cursor = LoadCursorW(nullptr, systemCursorId);
    return m_cursor;
}

std::string DuiControl::Tag(std::optional<std::string_view> text) {
    if (text)
        m_tag = std::string(*text);
    return m_tag;
}

float DuiControl::Left(std::optional<float> value) {
    if (value && DuiDiffers(*value, m_rect.x))
        Move(*value);
    return m_rect.x;
}

float DuiControl::Top(std::optional<float> value) {
    if (value && DuiDiffers(*value, m_rect.y))
        Move(std::nullopt, *value);
    return m_rect.y;
}

float DuiControl::Width(std::optional<float> value) {
    if (value && DuiDiffers(*value, m_rect.width))
        Move(std::nullopt, std::nullopt, *value);
    return m_rect.width;
}

float DuiControl::Height(std::optional<float> value) {
    if (value && DuiDiffers(*value, m_rect.height))
        Move(std::nullopt, std::nullopt, std::nullopt, *value);
    return m_rect.height;
}

int DuiControl::Kind(std::optional<int> value) {
    if (value)
        m_kind = *value;
    return m_kind;
}

bool DuiControl::TransitionPending() const {
    // A transition is pending only with a running timer setting and frame count, frames left to
    // show, and a saved previous image.
    return m_transitionInterval != 0 && m_transitionFrames != 0 &&
           m_transitionPosition != m_transitionFrames && m_previousImage;
}

void DuiControl::StartTimer(UINT milliseconds) {
    if (IsAttached())
        SetTimer(m_hostWindow, reinterpret_cast<UINT_PTR>(this), milliseconds, nullptr);
}

void DuiControl::StopTimer() {
    if (IsAttached())
        KillTimer(m_hostWindow, reinterpret_cast<UINT_PTR>(this));
}

bool DuiControl::BeginControlPaint(DuiPaintContext& context, std::optional<DuiRect> area, bool clear) {
    // A false return makes DuiPaintScope skip EndControlPaint.
    if (!IsAttached() || !m_image || !*m_image)
        return false;
    context = {};
    context.window = m_hostWindow;
    context.surface = Surface();
    // By default the whole image is painted.
    context.area = area.value_or(DuiRect{0, 0, float(m_image->Width()), float(m_image->Height())});
    context.clear = clear;
    context.root = m_root;
    context.windowDc = m_root->WindowDc();
    context.backBufferDc = m_root->BackBuffer().Dc();
    context.backBufferSurface = m_root->BackBuffer().Graphics();
    context.image = m_image.get();
    if (clear) {
        // The snapshot is dropped on every clearing paint. It is rebuilt only when transitions are
        // set and the host is not suspended.
        m_previousImage.reset();
        if (!m_root->PaintingSuspended() && m_transitionFrames > 0 && m_transitionInterval > 0) {
            // Finish a transition still running, so the old look is what fades out.
            KillTimer(m_hostWindow, TransitionTimerId(this));
            // Position equals frames, so TransitionPending is false during this repaint.
            m_transitionPosition = m_transitionFrames;
            PaintRect(*m_root, m_rect, true);
            m_previousImage = std::make_unique<DibSurface>();
            // If the copy cannot be made, no transition runs from it.
            if (m_previousImage->Create(m_image->Width(), m_image->Height()))
                m_previousImage->CopyFrom(*m_image);
            else
                m_previousImage.reset();
        }
        // Only the area is cleared; pixels outside it keep their last paint.
        m_image->Clear(context.area);
    }
    BeforePaint(context);
    return true;
}

void DuiControl::EndControlPaint(DuiPaintContext& context) {
    if (!IsAttached())
        return;
    AfterPaint(context);
    // The flush puts the pixels in the DIB before anyone reads it.
    if (context.surface)
        GdipFlush(context.surface, Gdiplus::FlushIntentionSync);
    // Only clearing paints of visible controls with redraw enabled reach the screen from here.
    if (!context.clear || !m_redrawEnabled || !m_visible)
        return;
    if (m_transitionFrames > 0 && m_transitionInterval > 0) {
        m_transitionPosition = 0;
        DuiDispatch(this, DuiEvtTransitionStarted, 0, 0);
        SetTimer(m_hostWindow, TransitionTimerId(this), UINT(m_transitionInterval), TransitionTimerProc);
    } else {
        DuiRect rect = m_rect;
        // Sent, not posted, so a rect on the stack is enough and the host does not free it.
        SendMessageW(m_hostWindow, DuiMsgInvalidate, kInvalidateQueue, reinterpret_cast<LPARAM>(&rect));
    }
}

DuiPaintScope::DuiPaintScope(DuiControl& control, std::optional<DuiRect> area, bool clear)
    : m_control(control) {
    // Records whether Begin succeeded, so the destructor calls End only then.
    m_begun = control.BeginControlPaint(m_context, area, clear);
}

DuiPaintScope::~DuiPaintScope() {
    if (m_begun)
        m_control.EndControlPaint(m_context);
}

DuiRect DuiPaintScope::Bounds() const {
    const DibSurface* image = m_context.image;
    // An empty rect when no image was prepared.
    return image ? DuiRect{0, 0, float(image->Width()), float(image->Height())} : DuiRect{};
}

void CALLBACK DuiControl::TransitionTimerProc(HWND window, UINT, UINT_PTR id, DWORD) noexcept {
    DuiWindow* host = DuiWindow::FromWindow(window);
    // Inverse of TransitionTimerId.
    auto* control = reinterpret_cast<DuiControl*>(id - 1);
    // The host checks the pointer is a live control before it is used. A stale timer is killed.
    if (!host || !host->IsLive(control)) {
        KillTimer(window, id);
        return;
    }
    control->TransitionTick();
}

void DuiControl::TransitionTick() {
    // Each tick repaints once. For 5 frames, the fifth tick repaints and then finishes.
    ++m_transitionPosition;
    PaintRect(*m_root, m_rect, true);
    if (m_transitionPosition < m_transitionFrames)
        return;
    KillTimer(m_hostWindow, TransitionTimerId(this));
    // The snapshot is dropped and the position reset, so TransitionPending is false afterwards.
    m_previousImage.reset();
    m_transitionPosition = 0;
    DuiDispatch(this, DuiEvtTransitionFinished, 0, 0);
}

DuiControl* HitTest(DuiControl* last, float x, float y) {
    // Later siblings are checked first, so the topmost control wins.
    for (DuiControl* c = last; c; c = c->PreviousSibling()) {
        if (!c->Visible() || c->Disabled() || c->LetsMouseThrough() || !RectContains(c->Rect(), x, y))
            continue;
        // A child is found only inside a parent that was hit, and the deepest hit is returned.
        DuiControl* deeper = HitTest(c->LastChild(), x, y);
        return deeper ? deeper : c;
    }
    return nullptr;
}
