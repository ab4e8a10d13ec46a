// Settings as REG_SZ values; the key is made on the first write, so reading never leaves one behind.
#include "integration/win/RegistrySettingsStore.h"

#include "integration/win/RegistryText.h"
#include "win/UniqueHandle.h"

namespace tarnwick::integration::win {
namespace {

// Copies each UTF-16 unit into a wchar_t without any conversion; on Windows both are 16 bits, so
// the text carries over unchanged.
std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

std::optional<std::u16string> RegistrySettingsStore::Text(std::u16string_view name) {
    return ReadRegistryText(root_, key_, Wide(name).c_str());
}

bool RegistrySettingsStore::SetText(std::u16string_view name, const std::u16string& value) {
    HKEY created = nullptr;
    // RegCreateKeyExW opens the key when it exists and creates it otherwise, asking only for
    // KEY_SET_VALUE, so only a write makes the key.
    if (RegCreateKeyExW(root_, key_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &created,
                        nullptr) != ERROR_SUCCESS)
        return false;
    // The handle is closed when owner leaves scope, whichever way SetText returns.
    tarnwick::win::UniqueKey owner(created);
    const std::wstring text = Wide(value);
    // The size counts the terminating null: "abc" is 4 wchar_t, so 8 bytes.
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(created, Wide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes) ==
           ERROR_SUCCESS;
}

bool RegistrySettingsStore::Remove(std::u16string_view name) {
    const LSTATUS status = RegDeleteKeyValueW(root_, key_.c_str(), Wide(name).c_str());
    // A missing value or key counts as removed, so removing a name twice still succeeds.
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace tarnwick::integration::win
