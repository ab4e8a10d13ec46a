// Writing a whole file in one piece, with a reason the user can read when it fails.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwick {

struct FileWriteResult {
    bool ok = false;
    std::string reason;  // why it failed, for the user; empty on success
};

// Creates or replaces the file and writes the bytes as they are.
FileWriteResult WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tarnwick
