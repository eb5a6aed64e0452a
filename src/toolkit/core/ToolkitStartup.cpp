#include "toolkit/core/ToolkitStartup.h"

#include "toolkit/core/GdiOwners.h"
#include "toolkit/core/ImageLoad.h"
#include "toolkit/core/TextHelpers.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

namespace {

// Resource 129 of the executable is the program's icon.
constexpr int kProgramIconResource = 129;

bool CanMakeFont(std::wstring_view face) {
    const std::wstring name(face);
    UniqueGpFontFamily family;
    if (GdipCreateFontFamilyFromName(name.c_str(), nullptr, family.put()) != Gdiplus::Ok)
        return false;
    UniqueGpFont font;
    return GdipCreateFont(family.get(), 12, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel, font.put()) ==
           Gdiplus::Ok;
}

std::wstring CaptionFontFace() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        // Systems before Vista reject the larger structure of newer headers.
        metrics.cbSize = sizeof metrics - sizeof metrics.iPaddedBorderWidth;
        if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
            return {};
    }
    return metrics.lfCaptionFont.lfFaceName;
}

// The face GDI's font mapper picks for text of the character set when no face
// is named; empty when the font it picks is not of that set (no installed font
// holds it). Only outline fonts: GDI+ draws no other.
std::wstring MappedFace(HDC dc, BYTE charset) {
    LOGFONTW request{};
    request.lfHeight = -12;
    request.lfCharSet = charset;
    request.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    UniqueHfont font(CreateFontIndirectW(&request));
    if (!font)
        return {};
    ScopedSelectObject select(dc, font.get());
    wchar_t face[LF_FACESIZE] = {};
    if (!GetTextFaceW(dc, LF_FACESIZE, face))
        return {};
    if (charset != DEFAULT_CHARSET && GetTextCharset(dc) != charset)
        return {};
    return face;
}

// Whether the face itself (not a substitute the mapper chose for it) has a
// glyph of every character of the text.
bool FaceHoldsGlyphs(HDC dc, const std::wstring& face, std::wstring_view text) {
    LOGFONTW request{};
    request.lfHeight = -12;
    request.lfCharSet = DEFAULT_CHARSET;
    request.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    face.copy(request.lfFaceName, LF_FACESIZE - 1);
    UniqueHfont font(CreateFontIndirectW(&request));
    if (!font)
        return false;
    ScopedSelectObject select(dc, font.get());
    wchar_t selected[LF_FACESIZE] = {};
    if (!GetTextFaceW(dc, LF_FACESIZE, selected) || face != selected)
        return false;
    std::vector<WORD> glyphs(text.size());
    if (GetGlyphIndicesW(dc, text.data(), int(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) ==
        GDI_ERROR)
        return false;
    return std::find(glyphs.begin(), glyphs.end(), WORD(0xFFFF)) == glyphs.end();
}

int CALLBACK AddFamilyName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM names) {
    auto& list = *reinterpret_cast<std::vector<std::wstring>*>(names);
    // An "@" name is a face turned for vertical text.
    if (font->lfFaceName[0] != L'@' && std::find(list.begin(), list.end(), font->lfFaceName) == list.end())
        list.emplace_back(font->lfFaceName);
    return 1;
}

// The faces that hold Chinese characters: first the one the font mapper picks
// for Chinese text, then the others in the system's order.
std::vector<ChineseFontFace> ChineseFaces() {
    // What the program's own texts show besides Chinese: lengths, weights, IDs, "--".
    static constexpr std::wstring_view kLatinSample = L"0123456789-ID";
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc)
        return {};
    std::vector<std::wstring> names;
    if (std::wstring mapped = MappedFace(dc.get(), GB2312_CHARSET); !mapped.empty())
        names.push_back(std::move(mapped));
    LOGFONTW filter{};
    filter.lfCharSet = GB2312_CHARSET;
    EnumFontFamiliesExW(dc.get(), &filter, AddFamilyName, reinterpret_cast<LPARAM>(&names), 0);
    std::vector<ChineseFontFace> faces;
    for (std::wstring& name : names) {
        const bool holdsLatin = FaceHoldsGlyphs(dc.get(), name, kLatinSample);
        faces.push_back({std::move(name), holdsLatin});
    }
    return faces;
}

void MakeDefaultFont(ToolkitState& state) {
    state.defaultFontFace = ChooseDefaultFontFace(CaptionFontFace(), CanMakeFont, ChineseFaces);
    UniqueGpFontFamily family;
    if (state.defaultFontFace.empty() ||
        GdipCreateFontFamilyFromName(state.defaultFontFace.c_str(), nullptr, family.put()) != Gdiplus::Ok) {
        // Without any Chinese font: at least the digits and Latin letters are
        // drawn, in whatever face the mapper has when no generic family exists.
        if (GdipGetGenericFontFamilySansSerif(family.put()) != Gdiplus::Ok) {
            UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
            const std::wstring any = dc ? MappedFace(dc.get(), DEFAULT_CHARSET) : std::wstring{};
            GdipCreateFontFamilyFromName(any.c_str(), nullptr, family.put());
        }
        wchar_t name[LF_FACESIZE] = {};
        if (family)
            GdipGetFamilyName(family.get(), name, 0);
        state.defaultFontFace = name;
    }
    if (family)
        GdipCreateFont(family.get(), 12, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel,
                       state.defaultFont.put());
}

void RegisterToolkitClass(const ToolkitState& state) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(instance, kToolkitWindowClass, &windowClass))
        return;
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kProgramIconResource));
    windowClass.hCursor = state.arrowCursor;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kToolkitWindowClass;
    RegisterClassExW(&windowClass);
}

} // namespace

ToolkitState& Toolkit() {
    static ToolkitState state;
    return state;
}

int ReadSystemMajorVersion() {
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    auto rtlGetVersion = ntdll ? reinterpret_cast<RtlGetVersionFn>(
                                     reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
                               : nullptr;
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (rtlGetVersion && rtlGetVersion(&info) == 0)
        return int(info.dwMajorVersion);
    return 0;
}

bool ToolkitCoreStartup() {
    ToolkitState& state = Toolkit();
    if (state.started)
        return true;
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&state.gdiplusToken, &input, nullptr) != Gdiplus::Ok)
        return false;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES}; // the tooltip class
    InitCommonControlsEx(&controls);
    state.systemMajorVersion = ReadSystemMajorVersion();
    MakeDefaultFont(state);
    state.arrowCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterToolkitClass(state);
    state.started = true;
    return true;
}

namespace {

constexpr std::size_t kArtworkCount = std::size_t(DuiArtwork::CheckBoxStrip) + 1;

struct ThreadResources {
    UniqueGpFont font;
    std::array<UniqueGpBitmap, kArtworkCount> artwork;
    std::array<bool, kArtworkCount> artworkTried{};
    DibSurface scratch;
};

// Owned by a plain pointer: nothing of it runs when the thread detaches.
thread_local ThreadResources* t_resources = nullptr;

ThreadResources& ThisThread() {
    if (!t_resources)
        t_resources = new ThreadResources;
    return *t_resources;
}

// Guards the originals while a thread copies them.
std::mutex& OriginalsLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

void ReleaseThreadResources() {
    delete t_resources;
    t_resources = nullptr;
}

GpFont* DefaultFont() {
    ThreadResources& mine = ThisThread();
    if (!mine.font) {
        const std::lock_guard<std::mutex> lock(OriginalsLock());
        if (Toolkit().defaultFont)
            GdipCloneFont(Toolkit().defaultFont.get(), mine.font.put());
    }
    return mine.font.get();
}

const wchar_t* ArtworkResource(DuiArtwork which) {
    switch (which) {
    case DuiArtwork::CaptionSprite:
        return L"TC_CAPTION_SPRITE";
    case DuiArtwork::ShineSprite:
        return L"TC_SHINE_SPRITE";
    case DuiArtwork::MessageBoxIcons:
        return L"TC_MSGBOX_ICONS";
    case DuiArtwork::MessageBoxBody:
        return L"TC_MSGBOX_BODY";
    case DuiArtwork::MenuCheck:
        return L"TC_MENU_CHECK";
    case DuiArtwork::CheckBoxStrip:
        return L"TC_CHECKBOX_STRIP";
    }
    return L"";
}

GpBitmap* Artwork(DuiArtwork which) {
    // Each thread decodes the resource bytes itself: they are read-only, so
    // no lock is needed, and the result is that thread's alone.
    ThreadResources& mine = ThisThread();
    const std::size_t index = std::size_t(which);
    if (index >= kArtworkCount)
        return nullptr;
    if (!mine.artworkTried[index]) {
        mine.artworkTried[index] = true;
        mine.artwork[index] = LoadImageFromBytes(ResourceBytes(ArtworkResource(which)));
    }
    return mine.artwork[index].get();
}

DibSurface& ScratchBuffer(int width, int height) {
    DibSurface& scratch = ThisThread().scratch;
    if (!scratch || scratch.Width() < width || scratch.Height() < height)
        scratch.Create(std::max(width, scratch.Width()), std::max(height, scratch.Height()));
    return scratch;
}
