// The main window's layout: every control at its place and size, with its
// text, font and options, made in this order.
#include "app/MainWindow.h"

#include "app/AppResources.h"
#include "toolkit/core/ImageLoad.h"
#include "util/CodePage.h"

namespace {

constexpr wchar_t kFormClass[] = L"TitleComposerForm";
constexpr wchar_t kCaption[] = L"\u6807\u9898\u7ec4\u5408\u5668"; // 标题组合器

const std::string& YaHei() {
    static const std::string face = Gbk("微软雅黑");
    return face;
}

bool RegisterFormClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW form{};
    if (GetClassInfoExW(instance, kFormClass, &form))
        return true;
    form.cbSize = sizeof form;
    form.style = CS_DBLCLKS;
    form.lpfnWndProc = procedure;
    form.hInstance = instance;
    form.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kProgramIconResource));
    form.hIconSm = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(kProgramIconResource), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.lpszClassName = kFormClass;
    return RegisterClassExW(&form) != 0;
}

} // namespace

void MainWindow::ShowRunningCopy() {
    HWND running = FindWindowW(kFormClass, nullptr);
    if (!running)
        return; // still starting, or already ending
    if (IsIconic(running))
        ShowWindow(running, SW_RESTORE);
    // Allowed: the copy being started is the foreground process, the user just launched it.
    SetForegroundWindow(running);
}

namespace {

// A header strip: a list without rows whose first column has width 0, so
// that only the second caption shows.
void MakeHeaderStrip(DuiListView& strip, HWND window, const DuiRect& rect, std::string_view caption,
                     int width) {
    DuiListViewOptions options;
    options.fontFace = YaHei();
    strip.Create(window, rect, options);
    strip.InsertColumn(0, " ", 0);
    strip.InsertColumn(0, caption, width);
}

DuiLabelOptions CaptionLabel() {
    DuiLabelOptions options;
    options.fontFace = YaHei();
    options.alignment = Gdiplus::StringAlignmentFar;
    return options;
}

DuiEditOptions SettingBox(const char* text, DuiEditInputMode mode) {
    DuiEditOptions options;
    options.text = text;
    options.fontFace = YaHei();
    options.inputMode = mode;
    return options;
}

DuiButtonOptions CommandButtonFont() {
    DuiButtonOptions options;
    options.fontFace = YaHei();
    options.fontSize = 15;
    return options;
}

} // namespace

bool MainWindow::Create(HINSTANCE instance, bool animate, const WorkingState* state) {
    if (!RegisterFormClass(instance, &MainWindow::FormProc))
        return false;
    m_window = CreateWindowExW(0, kFormClass, kCaption, WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, kMainLeft,
                               kMainTop, kMainWidth, kMainHeight, nullptr, nullptr, instance, nullptr);
    if (!m_window)
        return false;
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    DuiWindowOptions skin;
    skin.backgroundImage = ResourceBytes(kSkinPicture);
    skin.captionFlags = kCaptionClose | kCaptionMinimize | kCaptionMenu;
    skin.alpha = 255;
    skin.blur = true;
    if (!m_host.Create(m_window, skin))
        return false;
    // Composed once, when everything is in place, not once per control.
    {
        const DuiPaintSuspension building(m_host);
        BuildControls();
        WireCommands();
        m_frame.Visible(false);
        if (state)
            ApplyState(*state);
    }
    m_host.RepaintAll();
    m_host.CloseAnimation(DuiAnimation::SwellThenShrink);
    m_host.Show(animate ? DuiAnimation::WipeFromTop : DuiAnimation::None);
    return true;
}

void MainWindow::BuildControls() {
    m_frame.Create(m_window, {0, 0, float(kMainWidth), float(kMainHeight)}, "");
    DuiPictureOptions icon;
    icon.focusable = false;
    m_icon.CreateFromIcon(m_window, {12, 9, 20, 20},
                          reinterpret_cast<HICON>(GetClassLongPtrW(m_window, GCLP_HICONSM)), icon);
    DuiLabelOptions title;
    title.fontFace = YaHei();
    title.textEffect = DuiTextEffect::Glow;
    title.textColour = 0xFFFFFFFF;
    title.effectColour = MakeArgb(90, 0, 40, 90);
    title.focusable = false;
    m_title.Create(m_window, {30, 8, 450, 20}, Gbk("标题组合器 — 网店宝贝标题一键组合"), title);
    BuildLists();
    BuildBoxes();
    BuildButtons();
    BuildHelpIcons();
}

void MainWindow::BuildLists() {
    DuiListViewOptions list;
    list.singleSelection = false;
    list.fontFace = YaHei();
    m_rootWords.Create(m_window, {10, 158, 237, 300}, list);
    m_rootWords.InsertColumn(0, "ID", 37, Gdiplus::StringAlignmentCenter);
    m_rootWords.InsertColumn(0, Gbk("商品词根"), 96, Gdiplus::StringAlignmentCenter);
    m_rootWords.InsertColumn(0, Gbk("权重"), 45, Gdiplus::StringAlignmentCenter);
    m_rootWords.InsertColumn(0, Gbk("几率"), 45, Gdiplus::StringAlignmentCenter);
    MakeHeaderStrip(m_mainWordHeader, m_window, {10, 32, 237, 25}, Gbk("格式：商品主词--生成数量（一行一组）"),
                    233);
    DuiPictureOptions help;
    m_mainWordHelp.Create(m_window, {227, 36, 16, 16}, ResourceBytes(kHelpIconPicture), help);
    m_mainWordHelp.Cursor(LoadCursorW(nullptr, IDC_HAND));
    MakeHeaderStrip(m_resultHeader, m_window, {249, 32, 391, 25}, Gbk("生成结果"), 387);
}

void MainWindow::BuildBoxes() {
    DuiEditOptions box;
    box.multiLine = true;
    box.scrollBars = DuiEditScrollBars::Vertical;
    box.fontFace = YaHei();
    m_mainWords.Create(m_window, {10, 56, 237, 100}, box);
    box.fontFace = Gbk("新宋体");
    // One title a line, never wrapped into the next: a seller sees where each ends.
    box.scrollBars = DuiEditScrollBars::Both;
    m_results.Create(m_window, {249, 56, 391, 402}, box);
    m_lengthCaption.Create(m_window, {3, 463, 100, 20}, Gbk("标题字符长度："), CaptionLabel());
    m_lengthDash.Create(m_window, {172, 463, 20, 20}, Gbk("一"), CaptionLabel());
    m_lengthMin.Create(m_window, {118, 463, 50, 23}, SettingBox("58", DuiEditInputMode::Integer));
    m_lengthMax.Create(m_window, {196, 463, 50, 23}, SettingBox("60", DuiEditInputMode::Integer));
}

void MainWindow::BuildButtons() {
    m_import.Create(m_window, {248, 463, 90, 55}, Gbk("导入词根"), CommandButtonFont());
    m_start.Create(m_window, {349, 463, 90, 55}, Gbk("开始组合"), CommandButtonFont());
    DuiButtonOptions glowing = CommandButtonFont();
    glowing.textEffect = DuiTextEffect::Glow;
    m_copy.Create(m_window, {450, 463, 90, 55}, Gbk("复制结果"), glowing);
    m_save.Create(m_window, {551, 463, 90, 55}, Gbk("保存结果"), CommandButtonFont());
    m_positionCaption.Create(m_window, {3, 492, 100, 20}, Gbk("主词插入位置："), CaptionLabel());
    m_positionMin.Create(m_window, {118, 492, 50, 23}, SettingBox("1", DuiEditInputMode::Normal));
    m_positionDash.Create(m_window, {172, 492, 20, 20}, Gbk("一"), CaptionLabel());
    m_positionMax.Create(m_window, {196, 492, 50, 23}, SettingBox("15", DuiEditInputMode::Normal));
    m_rootWordMenu.Build(m_window, m_rootWordRows);
    for (DuiLinkLabel* zone : {&m_weightZone, &m_shareZone}) {
        const float x = zone == &m_weightZone ? 147.f : 192.f;
        zone->Create(m_window, {x, 161, 40, 20}, "");
        zone->Cursor(LoadCursorW(nullptr, IDC_HAND));
    }
    m_captionMenu.Build(m_window);
}

void MainWindow::BuildHelpIcons() {
    const ImageBytes question = ResourceBytes(kHelpIconPicture);
    m_lengthHelp.Create(m_window, {98, 465, 16, 16}, question);
    m_positionHelp.Create(m_window, {98, 495, 16, 16}, question);
    DuiButtonOptions shuffle;
    shuffle.fontFace = YaHei();
    shuffle.textEffect = DuiTextEffect::Glow;
    m_shuffle.Create(m_window, {579, 34, 60, 24}, Gbk("随机排序"), shuffle);
    m_shuffleHelp.Create(m_window, {562, 36, 16, 16}, question);
    for (DuiPicture* help : {&m_lengthHelp, &m_positionHelp, &m_shuffleHelp})
        help->Cursor(LoadCursorW(nullptr, IDC_HAND));
    m_gradient.Create(m_window, {420, 57, 50, 400}, ResourceBytes(kGradientPicture));
    m_resultOverlay.Create(m_window, {249, 55, 380, 404}, "");
    // Both lie over the result box for their looks only: clicks, drags and
    // the wheel go to the titles below.
    m_gradient.LetMouseThrough();
    m_resultOverlay.LetMouseThrough();
    m_idleProgress.Create(m_window, {6, 519, 638, 12});
}
