/*
 * Implements a text box on the toolkit's control base. It owns a text model and its layout
 * (m_text), optional scroll bars, a blinking caret it draws itself, and a hidden system caret for
 * input methods. While the box is attached, reading and replacing its whole text go through the
 * kDuiEditGetText and kDuiEditSetText events handled in HandleMessage. LayOut computes the text
 * rect, wraps or measures the lines, places the bars and keeps both scroll offsets between minus
 * their limit and zero. Edits and caret moves then refresh either one line's band or the whole
 * box, and report through the change handler.
 */
#include "toolkit/controls/DuiEdit.h"

#include "toolkit/core/DuiWindow.h"

#include <imm.h>

#include <algorithm>
#include <cmath>

namespace {

// Bar thickness, also the width the vertical bar takes from the text rect and the height the
// horizontal bar takes when shown.
constexpr float kBarThickness = 10;
// Measured and drawn alike: trailing spaces count, no other font stands in
// for a missing glyph, and nothing is cut at the layout box.
constexpr int kFormatFlags = Gdiplus::StringFormatFlagsNoFontFallback |
                             Gdiplus::StringFormatFlagsMeasureTrailingSpaces |
                             Gdiplus::StringFormatFlagsNoClip;
// Spaces are drawn as TABs: each advances to the next stop 8 pixels on.
constexpr float kFirstTabOffset = 1.0f;
constexpr float kTabStep = 8.0f;

} // namespace

DuiEdit::~DuiEdit() {
    // The input method and the system caret belong to the window, which
    // outlives the box.
    if (IsAttached())
        Destroy();
}

DuiControl* DuiEdit::Create(DuiOwner owner, const DuiRect& rect, const DuiEditOptions& options) {
    m_multiLine = options.multiLine;
    m_scrollBars =
        m_multiLine ? options.scrollBars.value_or(DuiEditScrollBars::Both) : DuiEditScrollBars::None;
    m_textColour = options.textColour;
    m_backColour = options.backgroundColour;
    m_border = options.border;
    m_font = DuiFont(options.fontFace, options.fontSize, options.fontStyle);
    m_textBrush = MakeSolidBrush(m_textColour);
    // LineLimit is added only when lines wrap, so the wrapping layout shows whole lines only.
    m_format.Create(kFormatFlags | (Wraps() ? Gdiplus::StringFormatFlagsLineLimit : 0));
    GdipSetStringFormatTabStops(m_format.Handle(), kFirstTabOffset, 1, &kTabStep);
    // The model gets its text, line mode, input mode and mask here, and the layout gets its font
    // and format, so LayOut in OnCreate has what it measures.
    m_text.SetText(options.text, m_multiLine, options.inputMode, options.mask);
    m_text.SetFont(m_font.Get(), m_format.Handle());
    // Each Create starts at the top with the caret at the start and no selection.
    m_caret = m_anchor = {};
    m_verticalOffset = m_horizontalOffset = 0;
    m_dragging = m_doubleClicked = false;
    DuiAttachParams params{.rect = rect, .kind = kDuiKindEdit, .focusable = true};
    params.cursorId = IDC_IBEAM;
    params.visible = options.visible;
    return Attach(owner, params);
}

LRESULT DuiEdit::HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) {
    if (const LRESULT pre = PreHandle(code, wParam, lParam); pre != -1)
        return pre;
    switch (code) {
    case WM_CREATE:
        OnCreate();
        break;
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_PAINT:
        Paint();
        break;
    case kDuiEditSetText:
        // lParam is the sender's std::string and its text is moved from it; wParam carries the
        // caret placement.
        SetTextNow(std::move(*reinterpret_cast<std::string*>(lParam)), DuiCaretPlacement(wParam));
        return 1;
    case kDuiEditGetText:
        *reinterpret_cast<std::string*>(lParam) = m_text.Model().Text();
        return 1;
    case DuiEvtFocusGained:
        OnFocusGained();
        break;
    case DuiEvtFocusLost:
        OnFocusLost();
        break;
    case DuiEvtAlphaChanged:
        if (m_verticalBar.IsAttached())
            m_verticalBar.Alpha(int(lParam));
        if (m_horizontalBar.IsAttached())
            m_horizontalBar.Alpha(int(lParam));
        break;
    case DuiEvtResized:
        HideCaret();
        LayOut();
        break;
    case WM_TIMER:
        // Each timer tick flips the caret between shown and hidden, which makes it blink; the
        // timer starts on focus gained.
        if (m_caretShown)
            HideCaret();
        else
            ShowCaret();
        break;
    case WM_LBUTTONDOWN:
        OnButtonDown(wParam, lParam);
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(lParam);
        break;
    case WM_LBUTTONUP:
        m_dragging = false;
        break;
    case WM_RBUTTONUP:
        OnContextMenu();
        break;
    case WM_MOUSEWHEEL:
        // 0 when OnWheel used the wheel, -1 to leave it unhandled; keys return 1 when OnKey
        // handled them.
        return OnWheel(wParam) ? 0 : -1;
    case WM_KEYDOWN:
        return OnKey(UINT(wParam), KeyModifiers()) ? 1 : -1;
    case WM_CHAR:
        OnCharacter(wParam);
        break;
    case WM_IME_COMPOSITION:
        OnComposition(lParam);
        break;
    case WM_COMMAND:
        if (OnCommand(wParam))
            return 0;
        break;
    default:
        break;
    }
    return -1;
}

void DuiEdit::OnCreate() {
    if (m_multiLine) {
        // report makes one scroll handler per orientation: a bar position p becomes the offset -p,
        // since offsets are zero or negative.
        const auto report = [this](bool vertical) {
            return [this, vertical](DuiControl*, int position) {
                if (vertical)
                    SetVerticalOffset(-float(position));
                else
                    SetHorizontalOffset(-float(position));
            };
        };
        const struct {
            DuiScrollBar& bar;
            DuiOrientation orientation;
            DuiEditScrollBars flag;
        } bars[] = {{m_verticalBar, DuiOrientation::Vertical, DuiEditScrollBars::Vertical},
                    {m_horizontalBar, DuiOrientation::Horizontal, DuiEditScrollBars::Horizontal}};
        for (const auto& b : bars) {
            // Both bars are created, but only the vertical one starts visible, and only when the
            // options ask for it; UpdateScrollBars shows the horizontal one when a line is too
            // wide.
            DuiScrollBarOptions options{.maximum = 0,
                                        .lineStep = std::max(1, int(m_text.LineHeight())),
                                        .orientation = b.orientation,
                                        .visible = b.flag == DuiEditScrollBars::Vertical &&
                                                   HasScrollBar(m_scrollBars, b.flag)};
            // A small square at the box's corner is only a starting place; LayOut at the end moves
            // both bars.
            const DuiRect place{Rect().x, Rect().y, kBarThickness, kBarThickness};
            // A bar that fails to create is skipped; every later use checks IsAttached.
            if (!b.bar.Create(this, place, options))
                continue;
            b.bar.TransitionInterval(0);
            // A press on a bar must not take the focus from the box it scrolls.
            b.bar.Focusable(false);
            b.bar.SetScrollHandler(report(b.orientation == DuiOrientation::Vertical));
        }
    }
    LayOut();
}

void DuiEdit::OnDestroy() {
    // The draw-ahead timer is killed only if one was posted.
    if (m_drawAheadPosted)
        KillTimer(GetHostWindow(), DrawAheadTimer());
    m_drawAheadPosted = false;
    // A box destroyed while it has focus still runs the focus-lost path: the input method comes
    // back, the timer stops and the caret goes.
    if (HasFocus())
        OnFocusLost();
    // Restores a detached input context even when the box no longer had the focus.
    AttachInputMethod();
    if (m_systemCaret) {
        DestroyCaret();
        m_systemCaret = false;
    }
    m_caretShown = false;
    m_caretSaved.clear();
    m_caretDrawn.clear();
    m_text.Clear();
    m_lineCache.Release();
    m_frame.Reset();
    // The text layout drops its font and format pointers before the format and the font are
    // deleted, so it never holds freed handles.
    m_text.SetFont(nullptr, nullptr);
    m_format.Delete();
    m_font.Reset();
    m_textBrush.reset();
    m_verticalOffset = m_horizontalOffset = 0;
    m_horizontalBarShown = false;
    m_caret = m_anchor = {};
    // With the handler dropped, a destroyed box reports no more changes.
    m_changeHandler = nullptr;
}

bool DuiEdit::HasFocus() const {
    return IsAttached() && Root()->Focus() == this;
}

bool DuiEdit::Wraps() const {
    // Only a multi-line box without a horizontal bar wraps; a one-line box never does.
    return m_multiLine && !HasScrollBar(m_scrollBars, DuiEditScrollBars::Horizontal);
}

void DuiEdit::OnFocusGained() {
    StartTimer(kDuiEditBlinkMs);
    DetachInputMethod();
    // The system caret is never shown; it only tells an input method where
    // to put its composition window. There is one per thread, so the box
    // with the focus holds it.
    float fontHeight = 0;
    GdipGetFontHeight(m_font.Get(), m_text.MeasuringSurface(), &fontHeight);
    // One pixel wide and as high as the one-line text rect in LayOut: a font height of 16.2 gives
    // 17 + 3 = 20.
    m_systemCaret = CreateCaret(GetHostWindow(), nullptr, 1, int(std::ceil(fontHeight)) + 3) != FALSE;
    // Tab into a one-line box selects its text, as in any Windows dialog, so
    // that what is typed replaces it instead of being added to it.
    if (!m_multiLine && !Masked() && Root() && Root()->KeyboardFocusMarker() == this) {
        m_anchor = {};
        m_caret = m_text.Model().End();
    }
    UpdateCaretRect();
    Refresh();
}

void DuiEdit::OnFocusLost() {
    AttachInputMethod();
    StopTimer();
    // The selection collapses to the caret.
    m_anchor = m_caret;
    HideCaret();
    if (m_systemCaret) {
        DestroyCaret();
        m_systemCaret = false;
    }
    Redraw();
}

void DuiEdit::DetachInputMethod() {
    // Read-only, masked and digit boxes take no composed text.
    const DuiEditInputMode mode = m_text.Model().Mode();
    // Returns early when already detached too, so the saved context is never overwritten with the
    // null one; an unfocused box leaves the window's context alone.
    if (mode == DuiEditInputMode::Normal || m_imeDetached || !HasFocus())
        return;
    // ImmAssociateContext with null takes the context off the window and returns the previous one,
    // which AttachInputMethod puts back.
    m_savedContext = ImmAssociateContext(GetHostWindow(), nullptr);
    m_imeDetached = true;
}

void DuiEdit::AttachInputMethod() {
    if (!m_imeDetached)
        return;
    ImmAssociateContext(GetHostWindow(), m_savedContext);
    m_savedContext = nullptr;
    m_imeDetached = false;
}

DuiEditInputMode DuiEdit::InputMode(std::optional<DuiEditInputMode> value) {
    // A mode change checks the input method again: Attach restores the saved context, then Detach
    // removes it once more if the new mode is not Normal and the box has the focus.
    if (value && *value != m_text.Model().Mode()) {
        m_text.Model().SetMode(*value);
        AttachInputMethod();
        DetachInputMethod();
        m_anchor = m_caret;
        HideCaret();
        LayOut(); // a masked box measures its mask
        Refresh();
    }
    return m_text.Model().Mode();
}

Argb DuiEdit::TextColour(std::optional<Argb> value) {
    if (value && *value != m_textColour) {
        m_textColour = *value;
        m_textBrush = MakeSolidBrush(m_textColour);
        // Cached lines are dropped so the text is drawn again with the new brush.
        m_lineCache.Clear();
        Refresh();
    }
    return m_textColour;
}

DuiRect DuiEdit::TextRect() const {
    // m_textRect is relative to the control; this adds the control's origin, and CaretRect does
    // the same.
    return {Rect().x + m_textRect.x, Rect().y + m_textRect.y, m_textRect.width, m_textRect.height};
}

DuiRect DuiEdit::CaretRect() const {
    return {Rect().x + m_caretRect.x, Rect().y + m_caretRect.y, m_caretRect.width, m_caretRect.height};
}

void DuiEdit::LayOut() {
    float fontHeight = 0;
    GdipGetFontHeight(m_font.Get(), m_text.MeasuringSurface(), &fontHeight);
    // Two pixels in from every edge.
    DuiRect r = AdjustRect({0, 0, Rect().width, Rect().height}, 2, 2, -4, -4);
    if (!m_multiLine) {
        // One line high, centred.
        const float height = std::ceil(fontHeight) + 3;
        r.y += std::trunc((r.height - height) / 2);
        r.height = height;
    }
    // Every box moves one pixel down, and a multi-line box also gives up that pixel at the bottom.
    r.y += 1;
    if (m_multiLine)
        r.height -= 1;
    if (HasScrollBar(m_scrollBars, DuiEditScrollBars::Vertical))
        r.width -= kBarThickness;
    r.width = std::max(r.width, 0.0f);
    // The height without the horizontal bar is kept so UpdateScrollBars can show or hide the bar
    // without laying out again.
    m_heightWithoutBar = std::max(r.height, 0.0f);
    r.height = std::max(r.height - (m_horizontalBarShown ? kBarThickness : 0.0f), 0.0f);
    m_textRect = r;
    // A width of 0 is passed when the box does not wrap; a box that wraps gets at least 1 even
    // when its rect has collapsed to 0.
    m_text.SetWrapWidth(Wraps() ? std::max(r.width, 1.0f) : 0.0f);
    // The order matters: the layout gives the line heights, the bars follow the new rect, the
    // offsets are clamped to the new limits, and then the bar ranges and the caret follow.
    m_text.Layout();
    PlaceScrollBars();
    ClampOffsets();
    UpdateScrollBars();
    UpdateCaretRect();
}

void DuiEdit::PlaceScrollBars() {
    const DuiRect t = TextRect();
    if (m_verticalBar.IsAttached())
        m_verticalBar.Move(t.Right(), t.y, kBarThickness, std::max(t.height, kBarThickness));
    if (m_horizontalBar.IsAttached())
        m_horizontalBar.Move(t.x, t.Bottom(), std::max(t.width, kBarThickness), kBarThickness);
}

float DuiEdit::VerticalLimit() const {
    // Example: a total height of 300 in a 120-high rect gives 180, so the vertical offset runs
    // from -180 to 0.
    return std::max(0.0f, float(m_text.Model().TotalHeight()) - m_textRect.height);
}

float DuiEdit::HorizontalLimit() const {
    // Room for the caret after the end of the widest line.
    return Wraps() ? 0.0f : std::max(0.0f, m_text.Model().WidestLine() + 2 - m_textRect.width);
}

void DuiEdit::ClampOffsets() {
    // Vertical first: MeasureShownLines needs the clamped vertical offset to find the lines in
    // view, and their widths set the horizontal limit.
    m_verticalOffset = std::clamp(m_verticalOffset, -VerticalLimit(), 0.0f);
    MeasureShownLines();
    m_horizontalOffset = std::clamp(m_horizontalOffset, -HorizontalLimit(), 0.0f);
}

// Lines that do not wrap are measured as they come into view (and the
// caret's, which the view follows), so the widest line, and with it the
// horizontal bar, is that of the lines seen so far.
void DuiEdit::MeasureShownLines() {
    const EditTextModel& model = m_text.Model();
    const double top = -double(m_verticalOffset);
    // From the line at the top edge of the view to the line at its bottom edge, both included.
    m_text.MeasureLines(model.LineAtHeight(top), model.LineAtHeight(top + m_textRect.height));
    m_text.MeasureLines(m_caret.line, m_caret.line);
}

void DuiEdit::UpdateScrollBars() {
    // The horizontal bar comes and goes with a line wider than the text; its
    // room is the text's when it is hidden. The width, which decides whether
    // the bar is needed, stays the same either way.
    const bool wanted = HasScrollBar(m_scrollBars, DuiEditScrollBars::Horizontal) && HorizontalLimit() > 0;
    // Only a bar that exists switches. The text rect loses or regains the bar's thickness, and
    // clamping may then pull the offsets in.
    if (wanted != m_horizontalBarShown && m_horizontalBar.IsAttached()) {
        m_horizontalBarShown = wanted;
        m_textRect.height = std::max(m_heightWithoutBar - (wanted ? kBarThickness : 0.0f), 0.0f);
        m_horizontalBar.Visible(wanted);
        PlaceScrollBars();
        ClampOffsets();
    }
    // The bars repaint only their images: the box's own repaint, which
    // always follows, composes them with it and presents them once.
    const struct {
        DuiScrollBar& bar;
        float limit;
        float offset;
    } bars[] = {{m_verticalBar, VerticalLimit(), m_verticalOffset},
                {m_horizontalBar, HorizontalLimit(), m_horizontalOffset}};
    for (const auto& b : bars) {
        if (!b.bar.IsAttached())
            continue;
        b.bar.LockUpdate();
        // Maximum is the limit rounded up and the position is the offset negated and rounded: a
        // limit of 180.4 gives 181, and an offset of -50.6 gives 51.
        b.bar.Maximum(int(std::ceil(b.limit)));
        b.bar.Position(int(std::lround(-b.offset)));
        b.bar.UnlockUpdate();
    }
    // The vertical line step follows the current line height, at least 1.
    if (m_verticalBar.IsAttached())
        m_verticalBar.LineStep(std::max(1, int(m_text.LineHeight())));
}

void DuiEdit::SetVerticalOffset(float offset) {
    SetOffset(m_verticalOffset, offset);
}

void DuiEdit::SetHorizontalOffset(float offset) {
    SetOffset(m_horizontalOffset, offset);
}

void DuiEdit::SetOffset(float& field, float offset) {
    const float before = field;
    field = offset;
    ClampOffsets();
    // An offset that clamps back to its old value changes nothing else and skips the repaint.
    if (!DuiDiffers(before, field))
        return;
    UpdateScrollBars();
    UpdateCaretRect();
    Refresh();
}

void DuiEdit::ScrollCaretIntoView() {
    const EditLine& line = m_text.Model().Line(m_caret.line);
    const DuiRect box = m_text.CaretBox(m_caret.line, m_caret.column);
    const float top = float(line.y) + box.y;
    const float bottom = top + box.height;
    // A caret above the view brings its top to the top edge; one below brings its bottom to the
    // bottom edge. Example: a rect 100 high and a caret from 120 to 136 at offset 0 give an offset
    // of -36.
    if (top + m_verticalOffset < 0)
        m_verticalOffset = -top;
    else if (bottom + m_verticalOffset > m_textRect.height)
        m_verticalOffset = m_textRect.height - bottom;
    // The horizontal check keeps the caret's one-pixel width inside the right edge.
    if (box.x + m_horizontalOffset < 0)
        m_horizontalOffset = -box.x;
    else if (box.x + 1 + m_horizontalOffset > m_textRect.width)
        m_horizontalOffset = m_textRect.width - box.x - 1;
    ClampOffsets();
}

void DuiEdit::ScrollToBottom() {
    // No clamp here; both callers follow with ScrollCaretIntoView, which clamps.
    m_verticalOffset = -VerticalLimit();
}

void DuiEdit::AfterMove() {
    ScrollCaretIntoView();
    UpdateScrollBars();
    UpdateCaretRect();
    Refresh();
}

DuiEdit::LayoutSignature DuiEdit::Signature() const {
    const EditTextModel& model = m_text.Model();
    // Line count, total height, both offsets and the text height: while none of these change,
    // every other line stays where it was.
    return {model.LineCount(), model.TotalHeight(), m_verticalOffset, m_horizontalOffset, m_textRect.height};
}

void DuiEdit::RefreshAfterEdit(const LayoutSignature& before, int line) {
    UpdateScrollBars();
    // When the edited line has no band, an empty rect is passed to Refresh.
    UpdateCaretRect();
    // The same lines at the same places: only the edited line has changed.
    if (Signature() == before && line == m_caret.line)
        Refresh(LineBand(line).value_or(DuiRect{}));
    else
        Refresh();
}

void DuiEdit::Changed() {
    // The revision counts every change, whether or not there is a handler.
    ++m_revision;
    if (!m_changeHandler)
        return;
    // A copy: the handler may replace itself.
    const DuiEditChangeHandler handler = m_changeHandler;
    handler(*this);
}

std::string DuiEdit::Text() {
    // Unattached, the model is read directly; attached, the read goes through the event so that it
    // runs in the control's own handling.
    if (!IsAttached())
        return m_text.Model().Text();
    std::string text;
    SendEvent(kDuiEditGetText, 0, reinterpret_cast<LPARAM>(&text));
    return text;
}

void DuiEdit::SetText(std::string_view gbkText, DuiCaretPlacement caret) {
    TakeText(std::string(gbkText), caret);
}

void DuiEdit::TakeText(std::string&& gbkText, DuiCaretPlacement caret) {
    if (!IsAttached()) {
        EditTextModel& model = m_text.Model();
        // Unattached, the text goes straight into the model with its current line, input and mask
        // settings, and the caret placement is not used.
        model.TakeText(std::move(gbkText), model.MultiLine(), model.Mode(), model.Mask());
        return;
    }
    SendEvent(kDuiEditSetText, WPARAM(caret), reinterpret_cast<LPARAM>(&gbkText));
}

void DuiEdit::SetTextNow(std::string&& gbkText, DuiCaretPlacement caret) {
    HideCaret();
    EditTextModel& model = m_text.Model();
    model.TakeText(std::move(gbkText), m_multiLine, model.Mode(), model.Mask());
    m_verticalOffset = m_horizontalOffset = 0;
    m_lineCache.Clear(); // the lines of the old text are not coming back
    LayOut();
    // End puts both the caret and the anchor at the end, otherwise both at the start, so no text
    // is selected either way.
    m_caret = m_anchor = caret == DuiCaretPlacement::End ? m_text.Model().End() : EditPosition{};
    if (caret == DuiCaretPlacement::End) {
        // The view goes to the last page first, then scrolls so that the caret's column is visible
        // too.
        ScrollToBottom();
        ScrollCaretIntoView();
    }
    UpdateScrollBars();
    UpdateCaretRect();
    Refresh();
    // A box without focus stops the blink timer, so it never blinks.
    if (!HasFocus())
        StopTimer();
    // A change is reported even when the new text equals the old one.
    Changed();
}

void DuiEdit::Select(EditPosition anchor, EditPosition caret) {
    // Both ends are clamped into the text, so positions out of range are accepted.
    m_anchor = m_text.Model().Clamp(anchor);
    m_caret = m_text.Model().Clamp(caret);
    AfterMove();
}

std::string DuiEdit::SelectedText() const {
    const EditTextModel& model = m_text.Model();
    return std::string(model.Range(model.ByteOf(m_anchor), model.ByteOf(m_caret)));
}

void DuiEdit::InsertText(std::string_view gbkText) {
    // The text is normalised for the box's line mode before the read-only and empty checks.
    const std::string text = NormaliseInsertedText(gbkText, m_multiLine);
    if (ReadOnly() || text.empty())
        return;
    const LayoutSignature before = Signature();
    // The caret's line before the edit, together with the signature, decides whether refreshing
    // one band is enough.
    const int line = m_caret.line;
    // The selection goes first; the change is reported once, below.
    const EditTextModel& model = m_text.Model();
    const std::size_t from = model.ByteOf(std::min(m_anchor, m_caret));
    const std::size_t to = model.ByteOf(std::max(m_anchor, m_caret));
    // Replacing the selected bytes with the text deletes the selection and inserts in one step;
    // with no selection, from equals to.
    m_text.Replace(from, to, text);
    m_caret = m_anchor = model.PositionOf(from + text.size());
    if (m_caret.line == model.LineCount())
        ScrollToBottom();
    ScrollCaretIntoView();
    RefreshAfterEdit(before, line);
    Changed();
}

bool DuiEdit::DeleteSelection() {
    // Returns false and touches nothing on a read-only box or an empty selection.
    if (ReadOnly() || m_anchor == m_caret)
        return false;
    const LayoutSignature before = Signature();
    const EditTextModel& model = m_text.Model();
    const EditPosition first = std::min(m_anchor, m_caret);
    m_text.Replace(model.ByteOf(first), model.ByteOf(std::max(m_anchor, m_caret)), {});
    m_caret = m_anchor = first;
    // Clamped before scrolling, because the shorter text may lower both limits.
    ClampOffsets();
    ScrollCaretIntoView();
    RefreshAfterEdit(before, first.line);
    Changed();
    return true;
}
