// The File menu's "Open recent" popup: one item per recent replay, newest first.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "integration/RecentReplays.h"

namespace tarnwick::app {

inline constexpr int kFileMenuPosition = 0;
inline constexpr int kRecentPopupPosition = 1;

// "&1 C:\Users\...\Playback\match.rec": the number as its access key, a long path shortened in
// the middle, and every "&" of the path shown as itself.
std::wstring RecentReplayItemText(std::size_t index, std::u16string_view path);

// Replaces the popup's items by the list's; a greyed "(none)" when the list is empty.
void ShowRecentReplays(HWND window, const integration::RecentReplays& list);

}  // namespace tarnwick::app
