// toolkit-demo: every control of the toolkit on a skinned host window, in each
// of its looks, to see them as a user will.
//
//   toolkit-demo             opens the window with the wipe from the top
//   toolkit-demo --plain     the same window without an alpha: a window region
//                            instead of the drawn shadow
//   toolkit-demo --snapshot FILE.png [--page 2]
//                            saves the composed window with its alpha (shadow
//                            included) as a PNG once it is shown, and exits;
//                            --page 2 shows the lists and the edit box first
//
// The buttons of the lowest group open a message box of each kind and a popup
// menu with a sub-menu; the caption's menu button opens the same menu.
#include "toolkit/controls/DuiButton.h"
#include "toolkit/controls/DuiCaptionButton.h"
#include "toolkit/controls/DuiEdit.h"
#include "toolkit/controls/DuiGroupBox.h"
#include "toolkit/controls/DuiLabel.h"
#include "toolkit/controls/DuiLinkLabel.h"
#include "toolkit/controls/DuiListView.h"
#include "toolkit/controls/DuiMenu.h"
#include "toolkit/controls/DuiMsgBox.h"
#include "toolkit/controls/DuiPicture.h"
#include "toolkit/controls/DuiProgressBar.h"
#include "toolkit/controls/DuiScrollBar.h"
#include "toolkit/controls/DuiShineButton.h"
#include "toolkit/controls/DuiToolkit.h"
#include "toolkit/core/DuiWindow.h"
#include "toolkit/core/ImageLoad.h"
#include "util/CodePage.h"

#include <shellapi.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The class is registered and then named again in CreateDemoWindow, so both calls must use this
// one constant.
constexpr wchar_t kDemoClass[] = L"TcToolkitDemo";
// MakeArgb takes alpha first: white at 240 of 255 for text on the skin, and at 110 for the group
// borders.
constexpr Argb kWhiteText = MakeArgb(240, 255, 255, 255);
constexpr Argb kGroupLine = MakeArgb(110, 255, 255, 255);

// One column of the state grid: each sample yields a plain and a shine button shown in `state`;
// the disabled sample keeps Normal and is then switched off.
struct StateSample {
    const char* caption;
    DuiButtonState state;
    bool disabled;
};
// Five columns 57 pixels apart from x 28 sit at 28, 85, 142, 199 and 256; the last 52-pixel button
// ends at 308, inside the group box spanning 16 to 318.
constexpr StateSample kStates[] = {
    {"常态", DuiButtonState::Normal, false},  {"悬停", DuiButtonState::Hover, false},
    {"按下", DuiButtonState::Pressed, false}, {"焦点", DuiButtonState::Focused, false},
    {"禁用", DuiButtonState::Normal, true},
};

struct BoxSample {
    const char* caption;
    DuiMsgBoxIcon icon;
    DuiMsgBoxButtons buttons;
    const char* text;
};
// The click handlers in BuildPopups hold references into this table; they stay valid at click time
// because the table has static storage.
constexpr BoxSample kBoxes[] = {
    {"错误", DuiMsgBoxIcon::Error, DuiMsgBoxButtons::Ok, "文件无法读取。"},
    {"警告", DuiMsgBoxIcon::Warning, DuiMsgBoxButtons::OkCancel, "词根少于 15 个，无法开始组合。"},
    {"询问", DuiMsgBoxIcon::Question, DuiMsgBoxButtons::YesNoCancel, "是否保存本次生成的标题？"},
    {"信息", DuiMsgBoxIcon::Information, DuiMsgBoxButtons::RetryCancel, "本次共生成 100 个标题。"},
    {"成功", DuiMsgBoxIcon::Success, DuiMsgBoxButtons::Ok, "保存成功。\r\n文件已写入桌面。"},
};

// Picks the caption by the result's integer value, in kNames order; a value outside 0 to 6 gives
// "?" rather than reading past the table.
const char* ResultName(DuiMsgBoxResult result) {
    static constexpr const char* kNames[] = {"确认", "取消", "放弃", "重试", "忽略", "是", "否"};
    const int index = int(result);
    return index >= 0 && index < 7 ? kNames[index] : "?";
}

// All state of the demo: the window, the host that carries every control, the controls of each
// group and page, the menus and the click counters. wWinMain keeps one static instance, so the
// references the handlers capture stay valid for the whole run.
struct Demo {
    HWND window = nullptr;
    DuiWindow host;
    DuiLabel title;
    std::array<DuiGroupBox, 5> groups;
    std::vector<std::unique_ptr<DuiButton>> stateButtons;
    DuiButton yes;
    DuiShineButton start;
    DuiLabel aligned[3];
    DuiLinkLabel link;
    DuiLabel wrapped;
    DuiPicture icon;
    DuiPicture question;
    DuiPicture gradient;
    DuiLabel onSkin;
    DuiProgressBar progress;
    DuiProgressBar vertical;
    DuiScrollBar horizontalBar;
    DuiScrollBar verticalBar;
    DuiLabel barPositions;
    std::vector<std::unique_ptr<DuiButton>> boxButtons;
    DuiButton menuButton;
    DuiLabel status;
    // Two transparent labels that parent the controls of each page; ShowPage shows one and hides
    // the other.
    std::array<DuiLabel, 2> pages;
    std::array<DuiLinkLabel, 2> pageLinks;
    DuiListView report;
    DuiListView plainList;
    DuiListView icons;
    DuiEdit notes;
    DuiMenu menu;
    DuiMenu more;
    int yesClicks = 0;
    int linkClicks = 0;
};

// Only WM_DESTROY is handled here: PostQuitMessage(0) ends the message loop in wWinMain, which
// then returns this 0.
LRESULT CALLBACK DemoWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The argument after `wanted` ("" when it is last), or nothing when absent.
std::optional<std::wstring> Argument(const wchar_t* wanted) {
    // The command line is parsed again on each call; index 0, the program path, is skipped, the
    // first match wins, and the array is released with LocalFree.
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::optional<std::wstring> found;
    for (int i = 1; i < count && !found; ++i)
        if (std::wstring(arguments[i]) == wanted)
            found = i + 1 < count ? arguments[i + 1] : L"";
    LocalFree(arguments);
    return found;
}

bool SavePng(GpBitmap* bitmap, const std::wstring& path) {
    // The PNG encoder of GDI+.
    static const CLSID kPngEncoder = {
        0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    return GdipSaveImageToFile(bitmap, path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
}

// Registers the class and creates a 650 by 537 window at 60,60; null on either failure, after
// which wWinMain exits with 1.
HWND CreateDemoWindow(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DemoWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(129));
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(129), IMAGE_ICON, 16, 16, 0));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kDemoClass;
    if (!RegisterClassExW(&windowClass))
        return nullptr;
    return CreateWindowExW(0, kDemoClass, L"\u5de5\u5177\u5305\u6f14\u793a", // 工具包演示
                           WS_OVERLAPPED | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME, 60,
                           60, 650, 537, nullptr, nullptr, instance, nullptr);
}

// The status label is created on the window, not on a page, so its sliding messages show on both
// pages.
void SetStatus(Demo& demo, const std::string& gbkText) {
    demo.status.SetText(gbkText, DuiTextTransition{DuiTransition::SlideUp, 5, 40});
}

// Wraps a no-argument action as a control handler; the control and message arguments are dropped,
// and the lambda owns the moved action.
DuiTopLevelRoutine OnClick(std::function<void()> action) {
    return [action = std::move(action)](DuiControl*, UINT, WPARAM, LPARAM) { action(); };
}

// Each routine reports its choice in the status line. The sub-menu `more` is filled first and
// attached last, after a separator, as the final entry of `menu`.
void BuildMenus(Demo& demo) {
    demo.more.AddRoutine(
        Gbk("联系客服(&Q)"), [&demo] { SetStatus(demo, Gbk("菜单：联系客服")); },
        ResourceBytes(L"DEMO_MENU_CHAT"));
    demo.more.AddRoutine(
        Gbk("打开说明(&H)"), [&demo] { SetStatus(demo, Gbk("菜单：打开说明")); },
        ResourceBytes(L"DEMO_MENU_HOME"));

    demo.menu.AddRoutine(
        Gbk("粘贴词根(&V)"), [&demo] { SetStatus(demo, Gbk("菜单：粘贴词根")); },
        ResourceBytes(L"DEMO_MENU_PASTE"));
    demo.menu.AddRoutine(
        Gbk("词根优化(&O)"), [&demo] { SetStatus(demo, Gbk("菜单：词根优化")); },
        ResourceBytes(L"DEMO_MENU_OPTIMISE"));
    // The routine flips item 3, the third added and so this very item: Checked becomes Normal, any
    // other state becomes Checked, and the status says which.
    demo.menu.AddRoutine(Gbk("窗口置顶(&T)"), [&demo] {
        const bool checked = demo.menu.ItemState(3) == DuiMenuItemState::Checked;
        demo.menu.ItemState(3, checked ? DuiMenuItemState::Normal : DuiMenuItemState::Checked);
        SetStatus(demo, Gbk(checked ? "菜单：取消勾选" : "菜单：勾选"));
    });
    demo.menu.ItemState(3, DuiMenuItemState::Checked);
    demo.menu.AddRoutine(
        Gbk("删除选中"), [] {}, ResourceBytes(L"DEMO_MENU_DELETE"));
    demo.menu.ItemState(4, DuiMenuItemState::Disabled);
    demo.menu.AddSeparator();
    demo.menu.AddSubMenu(Gbk("更多(&M)"), demo.more);
}

// First group: the state grid, with plain buttons on the row at y 92 and shine buttons at y 128,
// then two working buttons that report their clicks.
void BuildButtons(Demo& demo, DuiOwner page) {
    demo.groups[0].Create(page, {16, 66, 302, 160}, Gbk("按钮"));
    float x = 28;
    for (const StateSample& sample : kStates) {
        for (bool shine : {false, true}) {
            std::unique_ptr<DuiButton> button =
                shine ? std::make_unique<DuiShineButton>() : std::make_unique<DuiButton>();
            button->Create(page, {x, shine ? 128.f : 92.f, 52, shine ? 28.f : 26.f}, Gbk(sample.caption));
            button->Paint(sample.state);
            if (sample.disabled)
                button->Disabled(true);
            demo.stateButtons.push_back(std::move(button));
        }
        x += 57;
    }
    demo.yes.Create(page, {28, 176, 90, 28}, Gbk("是(&Y)"));
    // yesClicks is incremented before it is shown, so the first click reads 1 and the count keeps
    // growing for the whole run.
    demo.yes.SetEventHandler(DuiEvtClick, OnClick([&demo] {
                                 SetStatus(demo, Gbk("点击“是”：") + std::to_string(++demo.yesClicks));
                             }));
    demo.start.Create(page, {130, 174, 100, 32}, Gbk("开始组合"));
    demo.start.SetEventHandler(DuiEvtClick, OnClick([&demo] { SetStatus(demo, Gbk("开始组合")); }));
}

// Second group: three labels set near, centre and far on a faint white band, a link label that
// counts its clicks, and a label that wraps.
void BuildLabels(Demo& demo, DuiOwner page) {
    demo.groups[1].Create(page, {332, 66, 302, 160}, Gbk("标签"), {.captionAlign = DuiCaptionAlign::Centre});
    static constexpr Gdiplus::StringAlignment kAlignments[] = {
        Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentFar};
    static constexpr const char* kTexts[] = {"靠左", "居中", "靠右"};
    for (int i = 0; i < 3; ++i) {
        DuiLabelOptions options;
        options.alignment = kAlignments[i];
        options.textColour = kWhiteText;
        options.backgroundColour = MakeArgb(40, 255, 255, 255);
        options.focusable = false;
        demo.aligned[i].Create(page, {344, 90 + 26.f * i, 278, 22}, Gbk(kTexts[i]), options);
    }
    DuiLabelOptions linkOptions;
    linkOptions.textColour = MakeArgb(230, 255, 255, 255);
    demo.link.Create(page, {344, 170, 120, 22}, Gbk("链接标签（点我）"), linkOptions);
    demo.link.HoverColour(MakeArgb(255, 255, 236, 150));
    demo.link.VisitedColour(MakeArgb(230, 200, 230, 255));
    demo.link.Cursor(LoadCursorW(nullptr, IDC_HAND));
    demo.link.SetEventHandler(
        DuiEvtClick, OnClick([&demo] { SetStatus(demo, Gbk("链接：") + std::to_string(++demo.linkClicks)); }));
    DuiLabelOptions wrapOptions;
    wrapOptions.wordWrap = true;
    wrapOptions.textColour = kWhiteText;
    wrapOptions.focusable = false;
    demo.wrapped.Create(page, {470, 166, 156, 40}, Gbk("自动换行的标签会在控件宽度处折行。"), wrapOptions);
}

// Third group: the program icon centred, a question picture with a tooltip and hand cursor, a
// gradient picture, a self-contrasting label and two progress bars.
void BuildPictures(Demo& demo, DuiOwner page) {
    demo.groups[2].Create(page, {16, 234, 302, 146}, Gbk("图片与进度"));
    DuiPictureOptions iconOptions;
    iconOptions.drawMode = DuiDrawMode::Centred;
    demo.icon.CreateFromIcon(page, {28, 258, 40, 40},
                             LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(129)), iconOptions);
    demo.question.Create(page, {80, 270, 16, 16}, ResourceBytes(L"DEMO_QUESTION"));
    demo.question.Cursor(LoadCursorW(nullptr, IDC_HAND));
    demo.question.TipText(Gbk("把鼠标停在这里会显示提示。"), true);
    demo.gradient.Create(page, {110, 254, 50, 116}, ResourceBytes(L"DEMO_GRADIENT"));
    DuiLabelOptions contrast;
    contrast.autoContrast = true; // white over the dark skin
    contrast.focusable = false;
    demo.onSkin.Create(page, {24, 340, 80, 20}, Gbk("自动对比"), contrast);
    // The horizontal bar stands at 50 and the vertical one at 75, the latter given the same colour
    // at both ends.
    demo.progress.Create(page, {172, 262, 134, 12}, {.position = 50});
    demo.vertical.Create(page, {292, 282, 12, 88},
                         {.position = 75,
                          .vertical = true,
                          .barColour1 = MakeArgb(254, 101, 204, 151),
                          .barColour2 = MakeArgb(254, 101, 204, 151)});
}

// Fourth group: a horizontal bar up to 1000 in steps of 25, a vertical bar up to 200 in steps of
// 10, and a label with both positions.
void BuildScrollBars(Demo& demo, DuiOwner page) {
    demo.groups[3].Create(page, {332, 234, 302, 146}, Gbk("滚动条"), {.captionAlign = DuiCaptionAlign::Right});
    demo.horizontalBar.Create(page, {344, 352, 260, 10}, {.maximum = 1000, .lineStep = 25});
    demo.verticalBar.Create(page, {612, 256, 10, 106},
                            {.maximum = 200, .lineStep = 10, .orientation = DuiOrientation::Vertical});
    demo.barPositions.Create(page, {344, 266, 250, 22}, Gbk("水平 0 · 垂直 0"),
                             {.textColour = kWhiteText, .focusable = false});
    // One handler serves both bars and ignores its arguments: it reads both positions every time,
    // so moving either bar rewrites the whole label.
    auto show = [&demo](DuiControl*, int) {
        demo.barPositions.SetText(Gbk("水平 ") + std::to_string(demo.horizontalBar.Position()) + Gbk(" · 垂直 ") +
                                  std::to_string(demo.verticalBar.Position()));
    };
    demo.horizontalBar.SetScrollHandler(show);
    demo.verticalBar.SetScrollHandler(show);
    demo.horizontalBar.Position(300);
    // Filled once by hand after the start position is set, so the label reads 300 and 0 before
    // anyone scrolls.
    show(nullptr, 0);
}

// Lowest group: one button per kBoxes entry, 80 pixels apart at x 28, 108, 188, 268 and 348, then
// the menu button at 448 and the status line below the pages.
void BuildPopups(Demo& demo, DuiOwner page) {
    demo.groups[4].Create(page, {16, 388, 618, 70}, Gbk("消息框与菜单"));
    float x = 28;
    for (const BoxSample& sample : kBoxes) {
        auto button = std::make_unique<DuiButton>();
        button->Create(page, {x, 414, 70, 26}, Gbk(sample.caption));
        button->SetEventHandler(DuiEvtClick, OnClick([&demo, &sample] {
                                    DuiMsgBoxOptions options;
                                    options.icon = sample.icon;
                                    options.buttons = sample.buttons;
                                    options.shineButtons = sample.icon == DuiMsgBoxIcon::Success;
                                    // DuiMsgBox gives back the button chosen, which ResultName
                                    // turns into a caption for the status line.
                                    const DuiMsgBoxResult result =
                                        DuiMsgBox(demo.window, Gbk(sample.text), options);
                                    SetStatus(demo, Gbk("消息框返回：") + Gbk(ResultName(result)));
                                }));
        demo.boxButtons.push_back(std::move(button));
        x += 80;
    }
    // After the loop x is 428; the extra 20 pixels set the menu button apart from the message-box
    // buttons.
    demo.menuButton.Create(page, {x + 20, 414, 90, 26}, Gbk("弹出菜单"));
    demo.menuButton.SetEventHandler(DuiEvtClick, OnClick([&demo] { demo.menu.Popup(demo.window); }));
    demo.status.Create(demo.window, {20, 470, 610, 24}, Gbk("把鼠标移到控件上，或点击按钮。"),
                       {.textColour = kWhiteText, .textEffect = DuiTextEffect::Glow, .focusable = false});
    // The caption's menu button opens the same menu.
    demo.host.SetClickHook([&demo](HWND, DuiControl* control, WPARAM, LPARAM, int kind) {
        // dynamic_cast gives null for any control that is not a caption button, so only a caption
        // button of the Menu kind, reported with the caption-button kind, pops the menu.
        auto* button = dynamic_cast<DuiCaptionButton*>(control);
        if (kind == kDuiKindCaptionButton && button && button->ButtonKind() == DuiCaptionButtonKind::Menu)
            demo.menu.Popup(demo.window);
    });
}

// The shown page's link turns opaque white and the other dims to alpha 150; visited gets the same
// colour, so a clicked link keeps that look.
void ShowPage(Demo& demo, std::size_t shown) {
    for (std::size_t i = 0; i < demo.pages.size(); ++i) {
        demo.pages[i].Visible(i == shown);
        const Argb colour = i == shown ? 0xFFFFFFFF : MakeArgb(150, 255, 255, 255);
        demo.pageLinks[i].NormalColour(colour);
        demo.pageLinks[i].VisitedColour(colour);
    }
}

// First link at x 470, 50 wide; x then moves to 525 for the second, 100 wide, which ends at 625.
void BuildPageLinks(Demo& demo, HWND window) {
    static constexpr const char* kNames[] = {"控件", "列表与编辑框"};
    float x = 470;
    for (std::size_t i = 0; i < demo.pageLinks.size(); ++i) {
        DuiLabelOptions options;
        options.textColour = kWhiteText;
        options.alignment = Gdiplus::StringAlignmentCenter;
        demo.pageLinks[i].Create(window, {x, 40, i == 0 ? 50.f : 100.f, 22}, Gbk(kNames[i]), options);
        demo.pageLinks[i].Cursor(LoadCursorW(nullptr, IDC_HAND));
        demo.pageLinks[i].HoverColour(0xFFFFEC96);
        // i is captured by value, so each link shows its own page.
        demo.pageLinks[i].SetEventHandler(DuiEvtClick, OnClick([&demo, i] { ShowPage(demo, i); }));
        x += i == 0 ? 55.f : 0.f;
    }
}

// A few hundred root words with weights and shares, as a seller's list holds them.
void FillRows(DuiListView& list, int count, bool allColumns) {
    // The word cycles through these twelve and carries the row number: row 13 is the first word
    // again with 13 after it.
    static constexpr const char* kWords[] = {"连衣裙", "夏季新款", "韩版", "修身显瘦", "雪纺", "碎花",
                                             "中长款", "高腰",     "气质", "女装",     "学生", "百搭"};
    // In the full form the weight is 1 + (37 i mod 100), from 1 to 100, and the share is (13 i mod
    // 7).(7 i mod 10)%: row 3 gets 12 and 4.1%. The short form sets column 1 only.
    for (int i = 1; i <= count; ++i) {
        const int row = list.InsertRow();
        const std::string word = Gbk(kWords[(i - 1) % std::size(kWords)]) + std::to_string(i);
        if (!allColumns) {
            list.SetCellText(row, 1, word);
            continue;
        }
        list.SetCellText(row, 1, std::to_string(i));
        list.SetCellText(row, 2, word);
        list.SetCellText(row, 3, std::to_string(1 + (i * 37) % 100));
        list.SetCellText(row, 4, std::to_string((i * 13) % 7) + "." + std::to_string((i * 7) % 10) + "%");
    }
}

// Second page: a multi-select report with check boxes and four columns, a one-column list with row
// lines, an icon view and a multi-line edit box.
void BuildLists(Demo& demo, DuiOwner page) {
    DuiListViewOptions report;
    report.singleSelection = false;
    report.checkBoxes = true;
    demo.report.Create(page, {16, 76, 400, 250}, report);
    demo.report.InsertColumn(0, "ID", 56);
    demo.report.InsertColumn(0, Gbk("商品词根"), 180, Gdiplus::StringAlignmentCenter);
    demo.report.InsertColumn(0, Gbk("权重"), 70, Gdiplus::StringAlignmentCenter);
    demo.report.InsertColumn(0, Gbk("几率"), 70, Gdiplus::StringAlignmentCenter);
    FillRows(demo.report, 300, true);
    // Clicks report the row and the number of selected rows; check-box changes report the row and
    // its new state.
    demo.report.SetClickHandler([&demo](DuiListView& list, int row) {
        SetStatus(demo, Gbk("点击第 ") + std::to_string(row) + Gbk(" 行，已选 ") +
                            std::to_string(list.SelectedCount()) + Gbk(" 行"));
    });
    demo.report.SetCheckHandler([&demo](DuiListView&, int row, bool checked) {
        SetStatus(demo, Gbk("第 ") + std::to_string(row) + Gbk(checked ? " 行已勾选" : " 行取消勾选"));
    });

    DuiListViewOptions list;
    list.viewMode = DuiViewMode::List;
    list.gridLines = kGridRows;
    demo.plainList.Create(page, {430, 76, 204, 250}, list);
    demo.plainList.InsertColumn(0, Gbk("词根"), 180);
    FillRows(demo.plainList, 300, false);

    DuiListViewOptions icons;
    icons.viewMode = DuiViewMode::Icons;
    demo.icons.Create(page, {16, 336, 400, 124}, icons);
    demo.icons.InsertColumn(0, Gbk("词根"), 100);
    FillRows(demo.icons, 200, false);

    // A multi-line box with Chinese text and its second and third lines selected.
    DuiEditOptions notes;
    notes.multiLine = true;
    notes.scrollBars = DuiEditScrollBars::Vertical;
    notes.text = Gbk("连衣裙--100\r\n夏季新款 韩版 修身显瘦 雪纺 碎花 中长款\r\n"
                   "高腰 气质 女装 学生 百搭\r\n选中的文字以高亮显示。\r\n"
                   "输入法输入的中文、剪贴板里的文字都按 GBK 保存。");
    demo.notes.Create(page, {430, 336, 204, 124}, notes);
    demo.notes.Select({2, 0}, {4, 0});
}

// Order matters: the page labels exist before the builders give them children, and ShowPage runs
// after BuildPageLinks because it recolours the links.
void BuildControls(Demo& demo, HWND window) {
    DuiLabelOptions titleOptions;
    titleOptions.textColour = 0xFFFFFFFF;
    titleOptions.fontFace = Gbk("微软雅黑");
    titleOptions.fontSize = 18;
    titleOptions.textEffect = DuiTextEffect::Glow;
    titleOptions.focusable = false;
    demo.title.Create(window, {16, 34, 420, 30}, Gbk("标题组合器 · 控件一览"), titleOptions);
    // Two pages of controls, each the children of a transparent label, shown
    // one at a time by the two links at the top.
    DuiLabelOptions pageOptions;
    pageOptions.focusable = false;
    for (DuiLabel& page : demo.pages)
        page.Create(window, {0, 60, 650, 405}, "", pageOptions);
    BuildButtons(demo, &demo.pages[0]);
    BuildLabels(demo, &demo.pages[0]);
    BuildPictures(demo, &demo.pages[0]);
    BuildScrollBars(demo, &demo.pages[0]);
    BuildPopups(demo, &demo.pages[0]);
    BuildLists(demo, &demo.pages[1]);
    BuildMenus(demo);
    BuildPageLinks(demo, window);
    ShowPage(demo, 0);
    for (DuiGroupBox& group : demo.groups) {
        group.CaptionColour(kWhiteText);
        group.Border(BorderColour(kGroupLine));
    }
    // The light runs around the focused shine button.
    demo.host.SetFocus(&demo.start, DuiFocusSource::Keyboard);
}

} // namespace

// Startup order: toolkit, window, host, controls, then the show animation; a failure before the
// controls are built exits with 1.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    if (!ToolkitStartup())
        return 1;
    HWND window = CreateDemoWindow(instance);
    if (!window)
        return 1;
    static Demo demo;
    demo.window = window;
    DuiWindowOptions options;
    options.backgroundImage = ResourceBytes(L"TC_SKIN_BACKGROUND");
    options.captionFlags = kCaptionIcon | kCaptionTitle | kCaptionFromStyles | kCaptionMenu;
    // Only the presence of --plain counts; a value after it is ignored.
    if (!Argument(L"--plain"))
        options.alpha = 255;
    if (!demo.host.Create(window, options))
        return 1;
    BuildControls(demo, window);
    // The optional equals L"2" only when --page is present with that value, so anything else keeps
    // the first page.
    if (Argument(L"--page") == L"2")
        ShowPage(demo, 1);
    demo.host.CloseAnimation(DuiAnimation::SwellThenShrink);
    demo.host.Show(DuiAnimation::WipeFromTop);
    // The snapshot is saved right after Show, and the program returns before the message loop;
    // with --snapshot last, the path is empty.
    if (const auto snapshot = Argument(L"--snapshot"))
        return SavePng(demo.host.BackBuffer().Bitmap(), *snapshot) ? 0 : 1;

    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 on error; either ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}
