// The main window's layout: every control at its place and size, with its
// text, font and options, made in this order.
#include "app/MainWindow.h"

#include "app/AppResources.h"
#include "toolkit/core/ImageLoad.h"
#include "util/CodePage.h"

#include <utility>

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
    m_window =
        CreateWindowExW(0, kFormClass, kCaption, WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                        kMainLeft, kMainTop, kMainWidth, kMainHeight, nullptr, nullptr, instance, nullptr);
    if (!m_window)
        return false;
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    DuiWindowOptions skin;
    skin.backgroundImage = ResourceBytes(kSkinPicture);
    skin.captionFlags = kCaptionClose | kCaptionMaximize | kCaptionMinimize | kCaptionMenu;
    skin.alpha = 255;
    skin.blur = true;
    skin.resizable = true;
    skin.minimumSize = SIZE{kMainWidth, kMainHeight};
    if (!m_host.Create(m_window, skin))
        return false;
    // Composed once, when everything is in place, not once per control.
    {
        const DuiPaintSuspension building(m_host);
        BuildControls();
        WireCommands();
        m_frame.Visible(false);
        m_host.SetResizedHook([this](HWND, int width, int height) {
            Layout(width, height);
            NoteRestoredRect();
        });
        if (state)
            ApplyState(*state);
        NoteRestoredRect();
    }
    m_host.RepaintAll();
    m_host.CloseAnimation(DuiAnimation::SwellThenShrink);
    if (state && state->windowSize && state->windowSize->maximised)
        m_host.ShowMaximized();
    else
        m_host.Show(animate ? DuiAnimation::WipeFromTop : DuiAnimation::None);
    return true;
}

void MainWindow::BuildControls() {
    const MainLayout at = MainLayoutFor(kMainWidth, kMainHeight);
    m_frame.Create(m_window, at.frame, "");
    DuiPictureOptions icon;
    icon.focusable = false;
    m_icon.CreateFromIcon(m_window, at.icon,
                          reinterpret_cast<HICON>(GetClassLongPtrW(m_window, GCLP_HICONSM)), icon);
    DuiLabelOptions title;
    title.fontFace = YaHei();
    title.textEffect = DuiTextEffect::Glow;
    title.textColour = 0xFFFFFFFF;
    title.effectColour = MakeArgb(90, 0, 40, 90);
    title.focusable = false;
    m_title.Create(m_window, at.title, Gbk("标题组合器 — 网店宝贝标题一键组合"), title);
    BuildLists(at);
    BuildBoxes(at);
    BuildButtons(at);
    BuildHelpIcons(at);
}

void MainWindow::BuildLists(const MainLayout& at) {
    DuiListViewOptions list;
    list.singleSelection = false;
    list.fontFace = YaHei();
    m_rootWords.Create(m_window, at.rootWords, list);
    m_rootWords.InsertColumn(0, "ID", 37, Gdiplus::StringAlignmentCenter);
    m_rootWords.InsertColumn(0, Gbk("商品词根"), 96, Gdiplus::StringAlignmentCenter);
    m_rootWords.InsertColumn(0, Gbk("权重"), 45, Gdiplus::StringAlignmentCenter);
    m_rootWords.InsertColumn(0, Gbk("几率"), 45, Gdiplus::StringAlignmentCenter);
    MakeHeaderStrip(m_mainWordHeader, m_window, at.mainWordHeader,
                    Gbk("格式：商品主词--生成数量（一行一组）"), 233);
    DuiPictureOptions help;
    m_mainWordHelp.Create(m_window, at.mainWordHelp, ResourceBytes(kHelpIconPicture), help);
    m_mainWordHelp.Cursor(LoadCursorW(nullptr, IDC_HAND));
    MakeHeaderStrip(m_resultHeader, m_window, at.resultHeader, Gbk("生成结果"), int(at.resultHeaderCaption));
}

void MainWindow::BuildBoxes(const MainLayout& at) {
    DuiEditOptions box;
    box.multiLine = true;
    box.scrollBars = DuiEditScrollBars::Vertical;
    box.fontFace = YaHei();
    m_mainWords.Create(m_window, at.mainWords, box);
    box.fontFace = Gbk("新宋体");
    // One title a line, never wrapped into the next: a seller sees where each ends.
    box.scrollBars = DuiEditScrollBars::Both;
    m_results.Create(m_window, at.results, box);
    m_lengthCaption.Create(m_window, at.lengthCaption, Gbk("标题字符长度："), CaptionLabel());
    m_lengthDash.Create(m_window, at.lengthDash, Gbk("一"), CaptionLabel());
    m_lengthMin.Create(m_window, at.lengthMin, SettingBox("58", DuiEditInputMode::Integer));
    m_lengthMax.Create(m_window, at.lengthMax, SettingBox("60", DuiEditInputMode::Integer));
}

void MainWindow::BuildButtons(const MainLayout& at) {
    m_import.Create(m_window, at.importWords, Gbk("导入词根"), CommandButtonFont());
    m_start.Create(m_window, at.start, Gbk("开始组合"), CommandButtonFont());
    DuiButtonOptions glowing = CommandButtonFont();
    glowing.textEffect = DuiTextEffect::Glow;
    m_copy.Create(m_window, at.copy, Gbk("复制结果"), glowing);
    m_save.Create(m_window, at.save, Gbk("保存结果"), CommandButtonFont());
    m_positionCaption.Create(m_window, at.positionCaption, Gbk("主词插入位置："), CaptionLabel());
    m_positionMin.Create(m_window, at.positionMin, SettingBox("1", DuiEditInputMode::Normal));
    m_positionDash.Create(m_window, at.positionDash, Gbk("一"), CaptionLabel());
    m_positionMax.Create(m_window, at.positionMax, SettingBox("15", DuiEditInputMode::Normal));
    m_rootWordMenu.Build(m_window, m_rootWordRows);
    m_weightZone.Create(m_window, at.weightZone, "");
    m_shareZone.Create(m_window, at.shareZone, "");
    for (DuiLinkLabel* zone : {&m_weightZone, &m_shareZone})
        zone->Cursor(LoadCursorW(nullptr, IDC_HAND));
    m_captionMenu.Build(m_window);
}

void MainWindow::BuildHelpIcons(const MainLayout& at) {
    const ImageBytes question = ResourceBytes(kHelpIconPicture);
    m_lengthHelp.Create(m_window, at.lengthHelp, question);
    m_positionHelp.Create(m_window, at.positionHelp, question);
    DuiButtonOptions shuffle;
    shuffle.fontFace = YaHei();
    shuffle.textEffect = DuiTextEffect::Glow;
    m_shuffle.Create(m_window, at.shuffle, Gbk("随机排序"), shuffle);
    m_shuffleHelp.Create(m_window, at.shuffleHelp, question);
    for (DuiPicture* help : {&m_lengthHelp, &m_positionHelp, &m_shuffleHelp})
        help->Cursor(LoadCursorW(nullptr, IDC_HAND));
    m_gradient.Create(m_window, at.gradient, ResourceBytes(kGradientPicture));
    m_resultOverlay.Create(m_window, at.resultOverlay, "");
    // Both lie over the result box for their looks only: clicks, drags and
    // the wheel go to the titles below.
    m_gradient.LetMouseThrough();
    m_resultOverlay.LetMouseThrough();
    m_idleProgress.Create(m_window, at.idleProgress);
}

namespace {

void Place(DuiControl& control, const DuiRect& rect) {
    // The host draws everything once the window has its new size.
    control.Move(rect.x, rect.y, rect.width, rect.height, false);
}

} // namespace

void MainWindow::Layout(int width, int height) {
    const MainLayout at = MainLayoutFor(width, height);
    // What moves or grows with the window; the rest stays where it was made.
    const std::pair<DuiControl*, const DuiRect*> placed[] = {
        {&m_frame, &at.frame},
        {&m_rootWords, &at.rootWords},
        {&m_resultHeader, &at.resultHeader},
        {&m_shuffle, &at.shuffle},
        {&m_shuffleHelp, &at.shuffleHelp},
        {&m_results, &at.results},
        {&m_gradient, &at.gradient},
        {&m_resultOverlay, &at.resultOverlay},
        {&m_lengthCaption, &at.lengthCaption},
        {&m_lengthHelp, &at.lengthHelp},
        {&m_lengthMin, &at.lengthMin},
        {&m_lengthDash, &at.lengthDash},
        {&m_lengthMax, &at.lengthMax},
        {&m_positionCaption, &at.positionCaption},
        {&m_positionHelp, &at.positionHelp},
        {&m_positionMin, &at.positionMin},
        {&m_positionDash, &at.positionDash},
        {&m_positionMax, &at.positionMax},
        {&m_import, &at.importWords},
        {&m_start, &at.start},
        {&m_copy, &at.copy},
        {&m_save, &at.save},
        {&m_idleProgress, &at.idleProgress},
    };
    for (const auto& [control, rect] : placed)
        Place(*control, *rect);
    m_resultHeader.SetColumnWidth(2, int(at.resultHeaderCaption));
    m_run.PlaceProgressBar(at.idleProgress);
}
