// Both programs carry what Windows reads from the file itself: the version
// resource Explorer shows, and the manifest (rights, systems, common
// controls). Read back from the built files.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each char becomes one wchar_t with the same value, which is correct only for ASCII input.
std::wstring Widen(std::string_view ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// The build tree's path as Wine names it.
std::wstring WindowsPath(std::string_view unixPath) {
    // Wine's Z: drive maps the Unix root, so "/build/titlegen.exe" becomes "Z:\build\titlegen.exe"
    // once every slash is turned.
    std::wstring path = L"Z:" + Widen(unixPath);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

std::wstring VersionText(const std::vector<BYTE>& info, const std::wstring& key) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring query = L"\\StringFileInfo\\080404B0\\" + key;
    // A failed query or a null value gives "(none)", which no expected text equals, so a missing
    // key fails its check with a readable value.
    if (!VerQueryValueW(info.data(), query.c_str(), &value, &length) || !value)
        return L"(none)";
    return std::wstring(static_cast<const wchar_t*>(value));
}

std::string ManifestOf(const std::wstring& path) {
    // Loaded for its resources only, without running or resolving the program's code.
    HMODULE file = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!file)
        return {};
    std::string text;
    // Id 1 is the manifest Windows reads for an executable.
    if (HRSRC found = FindResourceW(file, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) // RT_MANIFEST
        if (HGLOBAL loaded = LoadResource(file, found))
            text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(file, found));
    // The text is copied before the module is freed; after that the resource pointer is no longer
    // valid.
    FreeLibrary(file);
    return text;
}

TEST(ProgramResources, BothProgramsCarryTheirVersionAndTheirManifest) {
    const struct {
        const char* path;
        const wchar_t* file;
        const wchar_t* description;
    } programs[] = {
        {TC_PROGRAM_PATH, L"TitleComposer.exe", L"\u6807\u9898\u7ec4\u5408\u5668\uff1a\u7f51\u5e97\u5b9d\u8d1d\u6807"
                                                L"\u9898\u4e00\u952e\u7ec4\u5408"}, // 标题组合器：网店宝贝标题一键组合
        {TC_TITLEGEN_PATH, L"titlegen.exe", L"\u6807\u9898\u7ec4\u5408\u5668\u547d\u4ee4\u884c\u7248"}, // 标题组合器命令行版
    };
    for (const auto& p : programs) {
        const std::wstring path = WindowsPath(p.path);
        DWORD ignored = 0;
        // A size of 0, when the file or its version resource is missing, leaves the vector empty
        // and ends the whole test at the next check.
        std::vector<BYTE> info(GetFileVersionInfoSizeW(path.c_str(), &ignored));
        ASSERT_FALSE(info.empty()) << p.path;
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, DWORD(info.size()), info.data())) << p.path;

        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        // The root path "\\" gives the fixed, numeric part of the version resource.
        ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) << p.path;
        // MAKELONG puts its second argument in the high word. For example, version 1.4.2 gives MS
        // 0x00010004 and LS 0x00020000, with the build word 0.
        EXPECT_EQ(fixed->dwFileVersionMS, DWORD(MAKELONG(TC_VERSION_MINOR, TC_VERSION_MAJOR))) << p.path;
        EXPECT_EQ(fixed->dwFileVersionLS, DWORD(MAKELONG(0, TC_VERSION_PATCH))) << p.path;
        // Only the high half of the product version is checked.
        EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS) << p.path;

        EXPECT_EQ(VersionText(info, L"CompanyName"), L"\u6807\u9898\u7ec4\u5408\u5668") << p.path; // 标题组合器
        EXPECT_EQ(VersionText(info, L"ProductName"), L"\u6807\u9898\u7ec4\u5408\u5668 (Title Composer)") << p.path;
        EXPECT_EQ(VersionText(info, L"FileDescription"), p.description) << p.path;
        EXPECT_EQ(VersionText(info, L"FileVersion"), Widen(TC_VERSION)) << p.path;
        EXPECT_EQ(VersionText(info, L"OriginalFilename"), p.file) << p.path;
        EXPECT_NE(VersionText(info, L"LegalCopyright").find(L"Copyright"), std::wstring::npos) << p.path;

        const std::string manifest = ManifestOf(path);
        ASSERT_FALSE(manifest.empty()) << p.path;
        // asInvoker runs without asking for elevation; the four ids are the systems the manifest
        // declares.
        for (const char* part : {"level=\"asInvoker\"", "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                                 "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
                                 "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
            EXPECT_NE(manifest.find(part), std::string::npos) << p.path << " lacks " << part;
        EXPECT_EQ(manifest.find("activeCodePage"), std::string::npos) << p.path;
    }
}

} // namespace
