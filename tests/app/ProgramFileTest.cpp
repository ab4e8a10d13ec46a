// tarnwick.exe as a file: the version Explorer shows in its properties and the manifest that gives
// it today's controls, never asks for elevation and lets the system scale it on high-DPI screens.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "version/TarnwickVersion.h"

namespace {

// The version resource's string of that name, in the US English / Unicode block.
std::wstring VersionString(const std::vector<char>& block, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(block.data(), query.c_str(), &value, &length) || length == 0) return {};
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

TEST(ProgramFile, ExplorerShowsNameVersionAndDescription) {
    const std::wstring program = L"" TARNWICK_PROGRAM;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource";
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(TARNWICK_VERSION_MINOR, TARNWICK_VERSION_MAJOR)));
    EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(MAKELONG(0, TARNWICK_VERSION_PATCH)));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    EXPECT_EQ(VersionString(block, L"ProductName"), L"Tarnwick");
    EXPECT_EQ(VersionString(block, L"ProductVersion"), TARNWICK_VERSION_W);
    EXPECT_EQ(VersionString(block, L"FileVersion"), TARNWICK_VERSION_W);
    EXPECT_EQ(VersionString(block, L"OriginalFilename"), L"tarnwick.exe");
    EXPECT_NE(VersionString(block, L"FileDescription").find(L"Company of Heroes"), std::wstring::npos);
    EXPECT_NE(VersionString(block, L"LegalCopyright").find(L"MIT"), std::wstring::npos);
}

TEST(ProgramFile, ManifestAsksForCommonControlsSixAsInvokerAndGdiScaling) {
    HMODULE module = LoadLibraryExW(L"" TARNWICK_PROGRAM, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr) << "no manifest";
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    const std::string manifest(bytes, SizeofResource(module, found));
    FreeLibrary(module);

    for (const char* entry : {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                              "level=\"asInvoker\"", "uiAccess=\"false\"",
                              "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
                              "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
                              "<longPathAware", ">true</longPathAware>", "<gdiScaling", ">true</gdiScaling>"})
        EXPECT_NE(manifest.find(entry), std::string::npos) << entry;
    // The layout is in fixed pixels: a DPI-aware program would be shown unscaled and small.
    EXPECT_EQ(manifest.find("<dpiAware"), std::string::npos);
    EXPECT_EQ(manifest.find("<dpiAwareness"), std::string::npos);
}

}  // namespace
