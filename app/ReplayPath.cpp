// Resolving the replay path against the current folder once, when it is taken.
#include "app/ReplayPath.h"

#include <windows.h>

#include <vector>

namespace tarnwick::app {

std::wstring AbsoluteReplayPath(const std::wstring& path) {
    if (path.empty()) return path;
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return path;
    std::vector<wchar_t> full(needed, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) return path;
    return std::wstring(full.data(), length);
}

}  // namespace tarnwick::app
