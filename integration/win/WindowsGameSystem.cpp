// Registry reads for querying only, the known folder, a bounded file read, the copy and the shell's open.
#include "integration/win/WindowsGameSystem.h"

#include <shellapi.h>
#include <shlobj.h>

#include <filesystem>
#include <fstream>

#include "win/UniqueHandle.h"
#include "integration/win/RegistryText.h"

namespace tarnwick::integration::win {

namespace {

std::wstring Wide(std::u16string_view text) { return {text.begin(), text.end()}; }
std::u16string Utf16(std::wstring_view text) { return {text.begin(), text.end()}; }

// Steam's library list is a few kilobytes; anything far larger is not it.
constexpr std::size_t kSmallFileLimit = 1 << 20;

}  // namespace

bool WindowsGameSystem::RegistryKeyExists(RegistryRoot root, std::u16string_view key) {
    HKEY opened = nullptr;
    // Asks only for KEY_QUERY_VALUE, so a key the user may read but not change still counts as
    // existing.
    if (RegOpenKeyExW(Root(root), Wide(key).c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return false;
    // The opened handle serves only as proof of existence and is closed at return.
    tarnwick::win::UniqueKey owner(opened);
    return true;
}

std::optional<std::u16string> WindowsGameSystem::RegistryString(RegistryRoot root, std::u16string_view key,
                                                                std::u16string_view valueName) {
    const std::wstring name = Wide(valueName);
    return ReadRegistryText(Root(root), Wide(key), name.c_str());
}

std::optional<std::u16string> WindowsGameSystem::DocumentsFolder() {
    PWSTR path = nullptr;
    // SHGetKnownFolderPath allocates the returned path with the COM allocator.
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path);
    std::optional<std::u16string> folder;
    if (SUCCEEDED(result) && path != nullptr) folder = Utf16(path);
    // Freed on every path, including failure, where path may still be null.
    CoTaskMemFree(path);
    return folder;
}

std::optional<std::string> WindowsGameSystem::ReadSmallFile(const std::u16string& path) {
    std::ifstream in(std::filesystem::path(Wide(path)), std::ios::binary);
    if (!in) return std::nullopt;
    // One byte beyond the limit is read so that an over-long file can be told apart from one of
    // exactly 1 MiB.
    std::string text(kSmallFileLimit + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short file ends the read with eof and fail set but not bad, so it is still accepted; a
    // gcount of 1,048,577 means the file exceeds the limit.
    if (in.bad() || static_cast<std::size_t>(in.gcount()) > kSmallFileLimit) return std::nullopt;
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

bool WindowsGameSystem::FileExists(const std::u16string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    // A directory at the path does not count as a file.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool WindowsGameSystem::CopyFileReplacing(const std::u16string& from, const std::u16string& to) {
    // FALSE for the fail-if-exists flag makes the copy overwrite an existing target.
    return CopyFileW(Wide(from).c_str(), Wide(to).c_str(), FALSE) != 0;
}

void WindowsGameSystem::StartProgram(const std::u16string& program, const std::u16string& argument,
                                     const std::u16string& workingFolder) {
    // The shell's result is ignored, so a failed start goes unreported; owner_ may still be null
    // if SetOwner was never called.
    ShellExecuteW(owner_, L"open", Wide(program).c_str(), Wide(argument).c_str(), Wide(workingFolder).c_str(),
                  SW_SHOWNORMAL);
}

}  // namespace tarnwick::integration::win
