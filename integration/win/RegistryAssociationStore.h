// The AssociationStore of Windows: keys under the current user's Software\Classes (or a test's own key).
#pragma once

#include <windows.h>

#include <string>

#include "integration/FileAssociation.h"

namespace tarnwick::integration::win {

class RegistryAssociationStore final : public AssociationStore {
public:
    // The classes live under root\classesKey; tests pass a key of their own.
    explicit RegistryAssociationStore(HKEY root = HKEY_CURRENT_USER, std::wstring classesKey = L"Software\\Classes")
        : root_(root), classesKey_(std::move(classesKey)) {}

    bool KeyExists(std::u16string_view key) override;
    std::optional<std::u16string> DefaultValue(std::u16string_view key) override;
    bool CreateKey(std::u16string_view key, const std::optional<std::u16string>& defaultValue) override;
    bool DeleteDefaultValue(std::u16string_view key) override;
    std::optional<std::u16string> NamedValue(std::u16string_view key, std::u16string_view name) override;
    bool SetNamedValue(std::u16string_view key, std::u16string_view name, const std::u16string& value) override;
    bool DeleteKeyTree(std::u16string_view key) override;
    bool DeleteKey(std::u16string_view key) override;
    void AnnounceChange() override;

private:
    std::wstring Path(std::u16string_view key) const { return classesKey_ + L"\\" + std::wstring(key.begin(), key.end()); }

    HKEY root_;
    std::wstring classesKey_;
};

}  // namespace tarnwick::integration::win
