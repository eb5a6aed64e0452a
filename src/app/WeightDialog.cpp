/*
 * Builds the weight dialog as a popup at a fixed offset from the owner, fills it from the list's
 * current row (Edit) or with an empty word and weight 1 (Add), and runs a modal loop inside Open.
 * The controls and the confirm lambda live on Open's stack, so everything they capture by
 * reference stays valid until the loop returns. Confirming writes into the list and posts
 * WM_CLOSE. After the loop, Open re-enables the owner, clears m_window and scrolls the list
 * according to m_lastConfirmedEdit.
 */
#include "app/WeightDialog.h"

#include "toolkit/controls/DuiButton.h"
#include "toolkit/controls/DuiEdit.h"
#include "toolkit/controls/DuiLabel.h"
#include "toolkit/core/DuiWindow.h"
#include "toolkit/core/ImageLoad.h"
#include "toolkit/core/ModalLoop.h"
#include "toolkit/core/TextHelpers.h"
#include "toolkit/core/ToolkitStartup.h"
#include "util/CodePage.h"
#include "words/BannedWordList.h"
#include "words/RootWordList.h"

#include <memory>

namespace {

// Size and offset in pixels; the popup is placed at the owner's window rectangle plus this offset,
// so it follows wherever the main window is.
constexpr int kWidth = 145;
constexpr int kHeight = 135;
constexpr int kOffsetX = 280; // from the main window's left edge
constexpr int kOffsetY = 222; // and top edge
constexpr ColourRef kSkinColour = MakeColourRef(0, 136, 255);

// Every control of one open dialog, heap-allocated together so their addresses stay fixed while
// the lambdas refer to them.
struct DialogControls {
    DuiWindow host;
    DuiLabel wordLabel;
    DuiEdit word;
    DuiLabel weightLabel;
    DuiEdit weight;
    DuiButton confirm;
};

} // namespace

void WeightDialog::Open(HWND owner, RowTable& list, Mode mode,
                        const std::function<BannedWordList()>& bannedWords) {
    // A second call while a dialog is open returns at once and changes nothing.
    if (m_window)
        return; // one at a time
    const bool edit = mode == Mode::Edit;
    const std::string caption = Gbk(edit ? "修改权重" : "增加词根");
    RECT ownerRect{};
    GetWindowRect(owner, &ownerRect);
    m_window = CreateWindowExW(0, kToolkitWindowClass, GbkToWide(caption).c_str(), WS_POPUP | WS_SYSMENU,
                               ownerRect.left + kOffsetX, ownerRect.top + kOffsetY, kWidth, kHeight, owner,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    // When the window cannot be made, Open returns with no dialog and the list untouched.
    if (!m_window)
        return;
    HWND window = m_window;
    auto controls = std::make_unique<DialogControls>();
    DuiWindowOptions skin;
    skin.backgroundImage = ResourceBytes(L"TC_SKIN_BACKGROUND");
    skin.backgroundColour = kSkinColour;
    // When the skin host fails, the bare window is destroyed and m_window cleared, so a later Open
    // can try again.
    if (!controls->host.Create(window, skin)) {
        DestroyWindow(window);
        m_window = nullptr;
        return;
    }

    const std::string face = Gbk("微软雅黑");
    DuiLabelOptions label;
    label.fontFace = face;
    label.focusable = false;
    DuiEditOptions box;
    box.fontFace = face;
    // The row is read once here; the confirm lambda writes back to this same row even if the
    // list's current row changes meanwhile.
    const int row = list.CurrentRow();
    controls->wordLabel.Create(window, {10, 40, 40, 20}, Gbk("词根"), label);
    box.text = edit ? list.CellText(row, kWordColumn) : std::string();
    box.inputMode = edit ? DuiEditInputMode::ReadOnly : DuiEditInputMode::Normal;
    controls->word.Create(window, {45, 40, 80, 20}, box);
    controls->weightLabel.Create(window, {10, 65, 40, 20}, Gbk("权重"), label);
    // The weight box holds integers only in both modes; a new word starts with weight 1.
    box.text = edit ? list.CellText(row, kWeightColumn) : std::string("1");
    box.inputMode = DuiEditInputMode::Integer;
    controls->weight.Create(window, {45, 65, 80, 20}, box);
    DuiButtonOptions button;
    button.fontFace = face;
    button.fontSize = 12;
    controls->confirm.Create(window, {18, 92, 108, 30}, caption, button);
    controls->host.SetFocus(edit ? &controls->weight : &controls->word);
    if (edit) // the weight as it stands is selected: typing replaces it
        controls->weight.Select({1, 0}, {1, int(WideLength(controls->weight.Text()))});

    DialogControls& c = *controls;
    // Confirm is shared by the button and the Enter key. bannedWords is called at each
    // confirmation, so a word banned while the dialog is open is still refused.
    const auto confirm = [this, &c, &list, &bannedWords, edit, row, window] {
        if (edit) {
            m_lastConfirmedEdit = true;
            list.SetCellText(row, kWeightColumn, c.weight.Text()); // as typed, even empty
            PostMessageW(window, WM_CLOSE, 0, 0);
            return;
        }
        const std::string word = c.word.Text();
        const std::string weight = c.weight.Text();
        // An empty word, an empty weight or a banned word leaves m_lastConfirmedEdit unchanged.
        if (word.empty() || weight.empty() || bannedWords().IsBanned(word))
            return; // the dialog stays open as it is
        m_lastConfirmedEdit = false;
        AppendRootWord(list, word, weight);
        PostMessageW(window, WM_CLOSE, 0, 0);
    };
    controls->confirm.SetEventHandler(
        DuiEvtClick, DuiTopLevelRoutine([confirm](DuiControl*, UINT, WPARAM, LPARAM) { confirm(); }));
    // Enter confirms and Esc cancels, wherever the focus is in the dialog.
    controls->host.SetMessageHook([confirm](HWND dialog, UINT message, WPARAM key, LPARAM) -> LRESULT {
        if (message != WM_KEYDOWN)
            return -1;
        if (key == VK_RETURN) {
            confirm();
            return 0;
        }
        if (key == VK_ESCAPE) {
            PostMessageW(dialog, WM_CLOSE, 0, 0);
            return 0;
        }
        return -1;
    });

    EnableWindow(owner, FALSE); // the owner takes no input: no other window needs filtering
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    // Returns once the dialog window has closed, by confirmation, Esc or the system menu.
    RunModalLoop(window, DuiModalInput::Everywhere);
    EnableWindow(owner, TRUE);
    SetForegroundWindow(owner);
    // Cleared only after the loop, so the guard at the top holds for the whole time the dialog is
    // shown.
    m_window = nullptr;
    // m_lastConfirmedEdit is written only on confirmation, so after a cancel it still holds the
    // earlier dialog's result. RowCount() is passed as the row to bring into view, the last one.
    if (!m_lastConfirmedEdit)
        list.EnsureVisible(list.RowCount());
}
