// What the safe write's system implementations share: the temporary file's name, and their entry point.
#pragma once

#include <filesystem>
#include <string_view>

#include "replay/Result.h"

namespace tarnwick::platform {

// A hidden name beside `file` that no other writer picks: the process, a counter and the clock differ.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file, unsigned long processId, int attempt);

// How many names a writer tries before it gives up on finding a free one.
inline constexpr int kTemporaryNameAttempts = 16;

// Writes a temporary file beside `file` and moves it into place; one implementation per system.
Result<> ReplaceWithNewFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tarnwick::platform
