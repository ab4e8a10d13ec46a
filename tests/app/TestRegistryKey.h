// A registry key of a test's own under HKEY_CURRENT_USER, deleted with everything below it at the end.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "win/UniqueHandle.h"

namespace tarnwick::test {

class TestRegistryKey {
public:
    TestRegistryKey() : path_(L"Software\\TarnwickTests\\" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(reinterpret_cast<std::uintptr_t>(this))) {
        HKEY key = nullptr;
        RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        key_.Reset(key);
    }
    ~TestRegistryKey() {
        key_.Reset();
        RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\TarnwickTests");  // only when no other test's key is left
    }
    TestRegistryKey(const TestRegistryKey&) = delete;
    TestRegistryKey& operator=(const TestRegistryKey&) = delete;

    HKEY Get() const { return key_.Get(); }
    const std::wstring& Path() const { return path_; }  // below HKEY_CURRENT_USER

    // Sets a string value, creating the subkey; an empty name sets the default value.
    void SetString(const std::wstring& subkey, const std::wstring& name, const std::wstring& value) const {
        RegSetKeyValueW(key_.Get(), subkey.c_str(), name.empty() ? nullptr : name.c_str(), REG_SZ, value.c_str(),
                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }

private:
    std::wstring path_;
    win::UniqueKey key_;
};

}  // namespace tarnwick::test
