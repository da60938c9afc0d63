// The Windows programs' resources as Windows reads them: the version information of every
// program of the folder, and the icon (resource 101) and manifest of every executable.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

// A copy of a program of the folder beside the tests' working folder (<build>/tests), under
// a name of its own: Wine answers every load of a "start.exe", even as data by its full path,
// with its own built-in command of that name. Each test has its own copies (`test`), since
// the tests run side by side.
std::wstring program_file(const wchar_t* name, const wchar_t* test) {
    const std::wstring copy = std::wstring(L"resources_") + test + L"_" + name;
    if (!CopyFileW((std::wstring(L"..\\app\\") + name).c_str(), copy.c_str(), FALSE))
        return L"..\\app\\" + std::wstring(name);
    wchar_t full[MAX_PATH];
    const DWORD length = GetFullPathNameW(copy.c_str(), MAX_PATH, full, nullptr);
    return length > 0 && length < MAX_PATH ? std::wstring(full, length) : copy;
}

struct program {
    const wchar_t* name;
    bool executable;
};

const program programs[] = {
    {L"start.exe", true},     {L"pck.exe", true},       {L"dexdump.exe", true},
    {L"skinview.exe", true},  {L"lang_cz.dll", false},  {L"lang_en.dll", false},
};

std::wstring version_string(const std::vector<char>& block, const wchar_t* field) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + field;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || !value || length == 0)
        return {};
    return std::wstring(static_cast<const wchar_t*>(value));
}

TEST(windows_resources, every_program_carries_the_version_information) {
    for (const program& p : programs) {
        const std::wstring path = program_file(p.name, L"version");
        const std::string what(path.begin(), path.end());
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        if (size == 0) {
            ADD_FAILURE() << what << " has no version information (error " << GetLastError() << ")";
            continue;
        }
        std::vector<char> block(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data())) << what;

        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) << what;
        ASSERT_NE(fixed, nullptr) << what;
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu) << what;
        EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(DUVI_VERSION_MAJOR << 16 | DUVI_VERSION_MINOR)) << what;
        EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(DUVI_VERSION_PATCH << 16)) << what;
        EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS) << what;
        EXPECT_EQ(fixed->dwFileType, p.executable ? static_cast<DWORD>(VFT_APP) : static_cast<DWORD>(VFT_DLL)) << what;

        EXPECT_EQ(version_string(block, L"ProductName"), L"Pok\u00e9dex viewer") << what;
        EXPECT_EQ(version_string(block, L"ProductVersion"), L"" DUVI_VERSION_TEXT) << what;
        EXPECT_EQ(version_string(block, L"FileVersion"), L"" DUVI_VERSION_TEXT) << what;
        EXPECT_EQ(version_string(block, L"OriginalFilename"), p.name) << what;
        EXPECT_FALSE(version_string(block, L"FileDescription").empty()) << what;
        EXPECT_FALSE(version_string(block, L"LegalCopyright").empty()) << what;
    }
}

// The icon directory of a group icon resource, as the resource compiler stores it.
#pragma pack(push, 2)
struct group_icon_entry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
};
struct group_icon_header {
    WORD reserved, type, count;
};
#pragma pack(pop)

TEST(windows_resources, every_executable_carries_the_icon_and_the_manifest) {
    for (const program& p : programs) {
        if (!p.executable)
            continue;
        const std::wstring path = program_file(p.name, L"icon");
        const std::string what(path.begin(), path.end());
        // What Explorer shows: the file's first icon.
        EXPECT_GE(ExtractIconExW(path.c_str(), -1, nullptr, nullptr, 0), 1u) << what << " has no icon";

        HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr) << what;
        HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(101), MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
        if (!group) {
            ADD_FAILURE() << what << ": no icon 101";
            FreeLibrary(module);
            continue;
        }
        const auto* header = static_cast<const group_icon_header*>(LockResource(LoadResource(module, group)));
        ASSERT_NE(header, nullptr) << what;
        ASSERT_EQ(header->count, 5) << what;
        const auto* entries = reinterpret_cast<const group_icon_entry*>(header + 1);
        const int sizes[] = {16, 24, 32, 48, 0};  // 0 stands for 256
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(entries[i].width, sizes[i]) << what;
            EXPECT_EQ(entries[i].bits, 32) << what;
        }
        // The 48-pixel image loads as an icon of that size, not transparent all over.
        HICON icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(101), IMAGE_ICON, 48, 48, 0));
        ASSERT_NE(icon, nullptr) << what;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info)) << what;
        BITMAP colour{};
        ASSERT_NE(info.hbmColor, nullptr) << what;
        GetObjectW(info.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, 48) << what;
        EXPECT_EQ(colour.bmHeight, 48) << what;
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);

        HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */);
        ASSERT_NE(manifest, nullptr) << what << ": no manifest";
        const char* text = static_cast<const char*>(LockResource(LoadResource(module, manifest)));
        const std::string xml(text, SizeofResource(module, manifest));
        EXPECT_NE(xml.find("asInvoker"), std::string::npos) << what;
        EXPECT_NE(xml.find("dpiAware"), std::string::npos) << what;
        EXPECT_NE(xml.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos) << what << ": Windows 10";
        EXPECT_NE(xml.find("{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"), std::string::npos) << what << ": Windows 7";
        FreeLibrary(module);
    }
}

}  // namespace
