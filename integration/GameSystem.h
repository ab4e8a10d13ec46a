// What the playback launch needs from the system: registry strings, the documents folder, files and starting a program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::integration {

enum class RegistryRoot { LocalMachine, CurrentUser };

class GameSystem {
public:
    virtual ~GameSystem() = default;
    virtual bool RegistryKeyExists(RegistryRoot root, std::u16string_view key) = 0;
    // The string value; nothing when the key or the value is missing or is no string.
    virtual std::optional<std::u16string> RegistryString(RegistryRoot root, std::u16string_view key,
                                                         std::u16string_view valueName) = 0;
    // The current user's documents folder; nothing when the system cannot say.
    virtual std::optional<std::u16string> DocumentsFolder() = 0;
    // A small text file (such as Steam's library list) whole; nothing when it cannot be read.
    virtual std::optional<std::string> ReadSmallFile(const std::u16string& path) = 0;
    virtual bool FileExists(const std::u16string& path) = 0;
    // Copies `from` to `to`, replacing a file there; false when it fails (for example a missing folder).
    virtual bool CopyFileReplacing(const std::u16string& from, const std::u16string& to) = 0;
    // Asks the shell to open the program with one argument in the given folder; the outcome is not known.
    virtual void StartProgram(const std::u16string& program, const std::u16string& argument,
                              const std::u16string& workingFolder) = 0;
};

}  // namespace tarnwick::integration
