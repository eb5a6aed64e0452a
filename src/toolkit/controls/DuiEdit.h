// The toolkit's text box: single-line or multi-line (wrapping when it has no
// horizontal scroll bar), with its own caret and selection, the clipboard
// commands and the shared edit menu, Chinese input through the system input
// method, and masked, read-only and digit-only modes. The text is GBK with CR
// LF line breaks (DuiEditText); the clipboard and the input method speak
// UTF-16, converted through code page 936, and characters GBK cannot hold are
// dropped.
//
// Text and SetText may be called from any thread: they travel to the window's
// thread as synchronous requests. Everything else belongs to that thread.
//
// The caret is drawn straight into the host's back buffer, not into the
// box's image, so that blinking costs one pixel column and no repaint:
//   state     event                              next      what happens
//   hidden    focus gained, move, edit, tick     shown     column saved, caret drawn, presented
//   shown     tick, focus lost, repaint begins   hidden    saved column put back, presented
//   shown     the host recomposes the box        (hidden)  the caret is gone with the old pixels;
//                                                          hiding then restores nothing
#pragma once

#include "toolkit/controls/DuiEditLineCache.h"
#include "toolkit/controls/DuiEditText.h"
#include "toolkit/controls/DuiScrollBar.h"
#include "toolkit/core/DrawHelpers.h"
#include "toolkit/core/DuiControl.h"
#include "toolkit/core/DuiFont.h"
#include "toolkit/core/DuiStringFormat.h"

#include <imm.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Scroll bars of a multi-line box (a bit mask: 1 horizontal, 2 vertical).
// Without the horizontal bar long lines wrap at the box's width.
enum class DuiEditScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

inline bool HasScrollBar(DuiEditScrollBars bars, DuiEditScrollBars bar) {
    return (int(bars) & int(bar)) != 0;
}

// The caret blinks: shown and hidden in turn at this interval while the box has the focus.
inline constexpr UINT kDuiEditBlinkMs = 500;

// Where SetText leaves the caret.
enum class DuiCaretPlacement { Start = 0, End = 1 };

// The requests Text and SetText send through SendEvent.
inline constexpr UINT kDuiEditSetText = 12; // wParam DuiCaretPlacement, lParam std::string* (GBK), taken
inline constexpr UINT kDuiEditGetText = 13; // lParam std::string* that receives the text

struct DuiEditOptions {
    std::string text{}; // GBK; normalised as SetText does
    Argb textColour = 0xE6000000;
    Argb backgroundColour = 0xA0FFFFFF;
    std::optional<std::string> fontFace{}; // GBK; with size and style: the default font when none is given
    std::optional<float> fontSize{};       // pixels, 12 when only a face or style is given
    std::optional<int> fontStyle{};        // GDI+ FontStyle bits
    bool multiLine = false;
    DuiEditInputMode inputMode = DuiEditInputMode::Normal;
    std::string mask = "*"; // GBK, one character
    // Multi-line boxes only; default: both bars.
    std::optional<DuiEditScrollBars> scrollBars{};
    DuiBorder border = BorderColour(0x50000000);
    bool visible = true;
};

class DuiEdit;
using DuiEditChangeHandler = std::function<void(DuiEdit& edit)>;

// The keys held with a key press.
struct DuiKeyModifiers {
    bool control = false;
    bool shift = false;
};

class DuiEdit : public DuiControl {
public:
    DuiEdit() = default;
    ~DuiEdit() override;

    DuiControl* Create(DuiOwner owner, const DuiRect& rect, const DuiEditOptions& options = {});
    LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) override;

    // ---- From any thread ----
    std::string Text();
    // Normalises the text (a single-line box keeps its first line; lone LFs
    // go), resets the scrolling and puts the caret at the start or the end.
    void SetText(std::string_view gbkText, DuiCaretPlacement caret = DuiCaretPlacement::Start);
    // The same, keeping the string itself rather than a copy: a result box is
    // given megabytes at a time.
    void TakeText(std::string&& gbkText, DuiCaretPlacement caret = DuiCaretPlacement::Start);
    bool IsEmpty() { return Text().empty(); }

    // ---- On the window's thread ----
    Argb TextColour(std::optional<Argb> value = std::nullopt);
    Argb BackColour(std::optional<Argb> value = std::nullopt) { return RedrawnProperty(m_backColour, value); }
    DuiEditInputMode InputMode(std::optional<DuiEditInputMode> value = std::nullopt);
    // Called after every change of the text, by the user or by SetText.
    void SetChangeHandler(DuiEditChangeHandler handler) { m_changeHandler = std::move(handler); }
    // Moves on with every change of the text, as the change handler is called.
    std::uint64_t Revision() const { return m_revision; }

    EditPosition Caret() const { return m_caret; }
    EditPosition Anchor() const { return m_anchor; }
    // Positions are brought into the text; the caret is scrolled into view.
    void Select(EditPosition anchor, EditPosition caret);
    std::string SelectedText() const;
    // Replaces the selection with the text (line breaks of any form become
    // CR LF; a single-line box takes the first line). Nothing in read-only mode.
    void InsertText(std::string_view gbkText);
    // False when nothing was selected or the box is read-only.
    bool DeleteSelection();

    // Offsets are 0 or negative; a set is kept within the text and repaints.
    float VerticalOffset() const { return m_verticalOffset; }
    float HorizontalOffset() const { return m_horizontalOffset; }
    void SetVerticalOffset(float offset);
    void SetHorizontalOffset(float offset);

    const DuiEditText& TextModel() const { return m_text; }
    bool MultiLine() const { return m_multiLine; }
    DuiEditScrollBars ScrollBars() const { return m_scrollBars; }
    GpFont* Font() const { return m_font.Get(); }
    GpStringFormat* Format() const { return m_format.Handle(); }
    // In the host's client coordinates.
    DuiRect TextRect() const;
    DuiRect CaretRect() const;
    // The caret is in the back buffer now.
    bool CaretShown() const { return m_caretShown; }
    DuiScrollBar& VerticalBar() { return m_verticalBar; }
    DuiScrollBar& HorizontalBar() { return m_horizontalBar; }

protected:
    // Runs before the box's own handling; anything but -1 is returned at once.
    virtual LRESULT PreHandle(UINT, WPARAM, LPARAM) { return -1; }
    // The result string of the input method's composition.
    virtual std::wstring ReadCompositionResult();
    // The Ctrl and Shift keys as the key press found them.
    virtual DuiKeyModifiers KeyModifiers();
    virtual void Paint();
    // True when the key was consumed.
    virtual bool OnKey(UINT key, DuiKeyModifiers modifiers);
    // Inserts a composition result that holds a non-ASCII character (and
    // then ignores the character messages that repeat it); a result of plain
    // ASCII is left to those messages.
    void InsertComposition(std::wstring_view result);

private:
    // ---- DuiEdit.cpp: state, layout, scrolling ----
    void OnCreate();
    void OnDestroy();
    void OnFocusGained();
    void OnFocusLost();
    void ApplyFont();
    void LayOut();
    void PlaceScrollBars();
    void UpdateScrollBars();
    void ClampOffsets();
    void MeasureShownLines();
    void SetOffset(float& field, float offset);
    float VerticalLimit() const;
    float HorizontalLimit() const;
    void ScrollCaretIntoView();
    void ScrollToBottom();
    void AfterMove();
    void Changed();
    void SetTextNow(std::string&& gbkText, DuiCaretPlacement caret);
    void DetachInputMethod();
    void AttachInputMethod();
    bool Wraps() const;
    bool Masked() const { return m_text.Model().Mode() == DuiEditInputMode::Masked; }
    bool ReadOnly() const { return m_text.Model().Mode() == DuiEditInputMode::ReadOnly; }
    bool HasFocus() const;

    // ---- DuiEditInput.cpp: mouse, keys, characters, clipboard, menu ----
    void OnButtonDown(WPARAM wParam, LPARAM point);
    void OnMouseMove(LPARAM point);
    void OnContextMenu();
    // True when the box scrolls with the wheel (even at an end).
    bool OnWheel(WPARAM wParam);
    void OnCharacter(WPARAM code);
    void OnComposition(LPARAM flags);
    bool OnCommand(WPARAM wParam);
    EditPosition PositionAt(LPARAM point);
    void MoveCaret(EditPosition to, bool extend);
    void MovePage(int direction, bool extend);
    EditPosition KeyTarget(UINT key) const;
    void Backspace();
    void SelectAll();
    void CopySelection();
    void Paste();
    void Cut();

    // ---- DuiEditPaint.cpp: painting and the caret ----
    void DrawImage(DibSurface& image, const DuiRect& area);
    // The background and the border as drawn over the cleared image, drawn
    // once for the size and look and copied from then on: GDI+ takes
    // milliseconds to fill a result box on some systems. False for an area
    // that is not at whole pixels, which is drawn instead.
    bool CopyFrame(DibSurface& image, const DuiRect& area);
    // The visible lines inside the clip, from the line cache.
    void PaintLines(DibSurface& image, const DuiRect& clip);
    // The line's pixels as it shows at the view's offset, from the line
    // cache or drawn into it; nullptr when no surface can be made.
    const DibSurface* LinePixels(int line);
    // Draws the pages before and after the view into the line cache.
    void DrawAhead();
    UINT_PTR DrawAheadTimer() const;
    static void CALLBACK DrawAheadTimerProc(HWND window, UINT, UINT_PTR id, DWORD) noexcept;
    void DrawLine(GpGraphics* g, int line, const DuiRect& layout, const std::wstring& text, int selectedFrom,
                  int selectedTo);
    void PaintSelection(GpGraphics* g, int line, const DuiRect& layout, const std::wstring& text, int from,
                        int count);
    void UpdateCaretRect();
    bool CaretInView() const;
    void ShowCaret(bool present = true);
    void HideCaret(bool present = true);
    DuiRect CaretColumn() const;
    // Repaints the damaged part of the image (all of it by default) with the caret.
    void Refresh(std::optional<DuiRect> damaged = std::nullopt);
    // A line's band across the box, within the text; nullopt when it is out of view.
    std::optional<DuiRect> LineBand(int line) const;
    // What an edit that leaves them alike changed only on the caret's line.
    struct LayoutSignature {
        int lines = 0;
        double height = 0;
        float verticalOffset = 0;
        float horizontalOffset = 0;
        float textHeight = 0; // less while the horizontal bar is shown
        friend bool operator==(const LayoutSignature&, const LayoutSignature&) = default;
    };
    LayoutSignature Signature() const;
    void RefreshAfterEdit(const LayoutSignature& before, int line);

    DuiEditText m_text;
    DuiFont m_font;
    DuiStringFormat m_format;
    UniqueGpBrush m_textBrush;
    DuiEditLineCache m_lineCache; // drawn with the font, format and text colour above
    DibSurface m_frame;           // see CopyFrame
    bool m_drawAheadPosted = false; // its timer is set
    int m_linesDrawn = 0;           // by GDI+, so far: what drawing ahead counts
    Argb m_frameColour = 0;       // the background colour and border m_frame shows
    DuiBorder m_frameBorder = DuiBorder::None;
    Argb m_textColour = 0xE6000000;
    Argb m_backColour = 0xA0FFFFFF;
    DuiBorder m_border = BorderColour(0x50000000);
    bool m_multiLine = false;
    DuiEditScrollBars m_scrollBars = DuiEditScrollBars::None;
    // A box with a horizontal bar shows it only while a line is wider than
    // the text; the text takes the bar's room otherwise.
    bool m_horizontalBarShown = false;
    float m_heightWithoutBar = 0; // the text's height with no horizontal bar
    EditPosition m_caret;
    EditPosition m_anchor;
    float m_verticalOffset = 0;
    float m_horizontalOffset = 0;
    DuiRect m_textRect;  // in the image
    DuiRect m_caretRect; // in the image, offsets applied
    DuiEditChangeHandler m_changeHandler;
    std::uint64_t m_revision = 0;
    DuiScrollBar m_verticalBar;
    DuiScrollBar m_horizontalBar;

    // Caret blinking (see the table above).
    bool m_caretShown = false;
    RECT m_caretPixels{};                    // the column in the back buffer
    std::vector<std::uint32_t> m_caretSaved; // the pixels under the caret
    std::vector<std::uint32_t> m_caretDrawn; // the caret's own pixels
    bool m_systemCaret = false;

    bool m_imeDetached = false;
    std::wstring m_compositionEcho; // an inserted composition, until its character messages have come
    HIMC m_savedContext = nullptr;

    // Mouse: a drag moves the caret; a press soon after a double click takes the line.
    bool m_dragging = false;
    bool m_doubleClicked = false;
    DWORD m_doubleClickTime = 0;
};
