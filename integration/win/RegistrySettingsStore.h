// The SettingsStore of Windows: string values of the key HKEY_CURRENT_USER\Software\Tarnwick (or a test's own key).
#pragma once

#include <windows.h>

#include <string>

#include "integration/Settings.h"

namespace tarnwick::integration::win {

class RegistrySettingsStore final : public SettingsStore {
public:
    explicit RegistrySettingsStore(HKEY root = HKEY_CURRENT_USER, std::wstring key = L"Software\\Tarnwick")
        : root_(root), key_(std::move(key)) {}

    std::optional<std::u16string> Text(std::u16string_view name) override;
    bool SetText(std::u16string_view name, const std::u16string& value) override;
    bool Remove(std::u16string_view name) override;

private:
    HKEY root_;
    std::wstring key_;
};

}  // namespace tarnwick::integration::win
