// Registry keys of the association: created non-volatile with the class string "REG_SZ", default values with their zero.
#include "integration/win/RegistryAssociationStore.h"

#include <shlobj.h>

#include "win/UniqueHandle.h"
#include "integration/win/RegistryText.h"

namespace tarnwick::integration::win {

using tarnwick::win::UniqueKey;

namespace {

// A string value with its terminating zero; `name` null for the default value.
bool SetText(HKEY key, const wchar_t* name, std::u16string_view value) {
    const std::wstring text(value.begin(), value.end());
    // The length is counted in bytes, not characters: "abc" is three units plus the zero, which is
    // 8 bytes.
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes) == ERROR_SUCCESS;
}

}  // namespace

// The answer is whether the key opens for reading. A key that exists but refuses KEY_READ counts
// as missing here.
bool RegistryAssociationStore::KeyExists(std::u16string_view key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root_, Path(key).c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
    UniqueKey owner(opened);
    return true;
}

std::optional<std::u16string> RegistryAssociationStore::DefaultValue(std::u16string_view key) {
    return ReadRegistryText(root_, Path(key), nullptr);
}

bool RegistryAssociationStore::CreateKey(std::u16string_view key, const std::optional<std::u16string>& defaultValue) {
    HKEY created = nullptr;
    // RegCreateKeyExW takes the class through a non-const pointer, so a writable array is used.
    wchar_t keyClass[] = L"REG_SZ";
    // RegCreateKeyExW also opens a key that already exists, so calling this again succeeds.
    // Without a default value to set, the existing default stays as it was.
    if (RegCreateKeyExW(root_, Path(key).c_str(), 0, keyClass, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &created,
                        nullptr) != ERROR_SUCCESS)
        return false;
    UniqueKey owner(created);
    return !defaultValue || SetText(created, nullptr, *defaultValue);
}

bool RegistryAssociationStore::DeleteDefaultValue(std::u16string_view key) {
    // A null name deletes the default value. Not found counts as success only while the key itself
    // exists, so an already absent value passes but a missing key fails.
    const LSTATUS status = RegDeleteKeyValueW(root_, Path(key).c_str(), nullptr);
    return status == ERROR_SUCCESS || (status == ERROR_FILE_NOT_FOUND && KeyExists(key));
}

std::optional<std::u16string> RegistryAssociationStore::NamedValue(std::u16string_view key, std::u16string_view name) {
    // The temporary wide name lives until the call returns, so its pointer stays valid during the
    // call.
    return ReadRegistryText(root_, Path(key), std::wstring(name.begin(), name.end()).c_str());
}

bool RegistryAssociationStore::SetNamedValue(std::u16string_view key, std::u16string_view name,
                                             const std::u16string& value) {
    HKEY opened = nullptr;
    // The key is opened with only KEY_SET_VALUE and is never created, so setting a value under a
    // missing key fails.
    if (RegOpenKeyExW(root_, Path(key).c_str(), 0, KEY_SET_VALUE, &opened) != ERROR_SUCCESS) return false;
    UniqueKey owner(opened);
    return SetText(opened, std::wstring(name.begin(), name.end()).c_str(), value);
}

bool RegistryAssociationStore::DeleteKeyTree(std::u16string_view key) {
    // Success also requires that the key no longer opens afterwards.
    return RegDeleteTreeW(root_, Path(key).c_str()) == ERROR_SUCCESS && !KeyExists(key);
}

bool RegistryAssociationStore::DeleteKey(std::u16string_view key) {
    // RegDeleteKeyW removes only a key without subkeys. A key that has subkeys, or a missing key,
    // gives false.
    return RegDeleteKeyW(root_, Path(key).c_str()) == ERROR_SUCCESS;
}

// SHCNE_ASSOCCHANGED tells the shell that file associations changed so that it refreshes them.
// This event names no items, so the item pointers are null.
void RegistryAssociationStore::AnnounceChange() { SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr); }

}  // namespace tarnwick::integration::win
