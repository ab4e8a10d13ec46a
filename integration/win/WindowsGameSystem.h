// The GameSystem of Windows: the registry, the Documents known folder, CopyFileW and ShellExecuteW.
#pragma once

#include <windows.h>

#include <string>

#include "integration/GameSystem.h"

namespace tarnwick::integration::win {

class WindowsGameSystem final : public GameSystem {
public:
    // Tests read their own keys: each root is a registry key under which the game's keys are looked up.
    WindowsGameSystem(HKEY machineRoot = HKEY_LOCAL_MACHINE, HKEY userRoot = HKEY_CURRENT_USER) noexcept
        : machineRoot_(machineRoot), userRoot_(userRoot) {}

    // The window that owns the shell's start of the game.
    void SetOwner(HWND owner) noexcept { owner_ = owner; }

    bool RegistryKeyExists(RegistryRoot root, std::u16string_view key) override;
    std::optional<std::u16string> RegistryString(RegistryRoot root, std::u16string_view key,
                                                 std::u16string_view valueName) override;
    std::optional<std::u16string> DocumentsFolder() override;
    std::optional<std::string> ReadSmallFile(const std::u16string& path) override;
    bool FileExists(const std::u16string& path) override;
    bool CopyFileReplacing(const std::u16string& from, const std::u16string& to) override;
    void StartProgram(const std::u16string& program, const std::u16string& argument,
                      const std::u16string& workingFolder) override;

private:
    HKEY Root(RegistryRoot root) const noexcept { return root == RegistryRoot::LocalMachine ? machineRoot_ : userRoot_; }

    HKEY machineRoot_;
    HKEY userRoot_;
    HWND owner_ = nullptr;
};

}  // namespace tarnwick::integration::win
