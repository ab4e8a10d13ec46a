// Registry keys of the association: created non-volatile with the class string "REG_SZ", default values with their zero.
#include "integration/win/RegistryAssociationStore.h"

#include <shlobj.h>

#include "win/UniqueHandle.h"
#include "integration/win/RegistryText.h"

namespace tarnwick::integration::win {

using tarnwick::win::UniqueKey;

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
    wchar_t keyClass[] = L"REG_SZ";
    if (RegCreateKeyExW(root_, Path(key).c_str(), 0, keyClass, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &created,
                        nullptr) != ERROR_SUCCESS)
        return false;
    UniqueKey owner(created);
    if (!defaultValue) return true;
    const std::wstring value(defaultValue->begin(), defaultValue->end());
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(created, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes) ==
           ERROR_SUCCESS;
}

bool RegistryAssociationStore::DeleteKeyTree(std::u16string_view key) {
    return RegDeleteTreeW(root_, Path(key).c_str()) == ERROR_SUCCESS && !KeyExists(key);
}

bool RegistryAssociationStore::DeleteKey(std::u16string_view key) {
    return RegDeleteKeyW(root_, Path(key).c_str()) == ERROR_SUCCESS;
}

void RegistryAssociationStore::AnnounceChange() { SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr); }

}  // namespace tarnwick::integration::win
