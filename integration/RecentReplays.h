// The last replays opened, newest first, as the File menu lists them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "integration/Settings.h"

namespace tarnwick::integration {

inline constexpr std::size_t kRecentReplayCount = 8;

using RecentReplays = std::vector<std::u16string>;

// The stored list: empty, duplicate and overlong values left out, at most kRecentReplayCount.
RecentReplays ReadRecentReplays(SettingsStore& store);
// Stores the list and removes the values of places it no longer fills; false when a write failed.
bool WriteRecentReplays(SettingsStore& store, const RecentReplays& list);

// `path` first, any earlier entry for the same file dropped, the oldest beyond the count dropped.
RecentReplays WithRecentReplayFirst(RecentReplays list, const std::u16string& path);
RecentReplays WithoutRecentReplay(RecentReplays list, std::u16string_view path);

// Windows paths: letters of either case and either slash name the same file.
bool SameReplayPath(std::u16string_view a, std::u16string_view b);

}  // namespace tarnwick::integration
