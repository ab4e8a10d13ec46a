// Filling the recent replays popup.
#include "app/RecentReplaysMenu.h"

#include "resources/ResourceIds.h"
#include "win/WideText.h"

namespace tarnwick::app {
namespace {

// Wider than this, a menu item runs across most of a screen.
constexpr std::size_t kLongestShownPath = 70;

// The first folder (the drive) and as many last parts as fit, with "..." between.
std::wstring ShortenedPath(std::wstring path) {
    if (path.size() <= kLongestShownPath) return path;
    const std::size_t firstSeparator = path.find_first_of(L"\\/", 2);
    const std::size_t fileStart = path.find_last_of(L"\\/");
    if (firstSeparator == std::wstring::npos || fileStart == std::wstring::npos || fileStart <= firstSeparator)
        return L"..." + path.substr(path.size() - kLongestShownPath);
    std::size_t tailStart = fileStart;
    // Whole folders before the file's name while they fit.
    while (tailStart > firstSeparator) {
        const std::size_t previous = path.find_last_of(L"\\/", tailStart - 1);
        if (previous == std::wstring::npos || previous <= firstSeparator ||
            firstSeparator + 4 + (path.size() - previous) > kLongestShownPath)
            break;
        tailStart = previous;
    }
    return path.substr(0, firstSeparator + 1) + L"..." + path.substr(tailStart);
}

}  // namespace

std::wstring RecentReplayItemText(std::size_t index, std::u16string_view path) {
    std::wstring text = L"&" + std::to_wstring(index + 1) + L" ";
    for (const wchar_t c : ShortenedPath(win::ToWide(path))) {
        if (c == L'&') text += L'&';
        text += c;
    }
    return text;
}

void ShowRecentReplays(HWND window, const integration::RecentReplays& list) {
    HMENU popup = GetSubMenu(GetSubMenu(GetMenu(window), kFileMenuPosition), kRecentPopupPosition);
    if (popup == nullptr) return;
    while (GetMenuItemCount(popup) > 0) DeleteMenu(popup, 0, MF_BYPOSITION);
    if (list.empty()) AppendMenuW(popup, MF_STRING | MF_GRAYED, IDM_RECENT_NONE, L"(none)");
    for (std::size_t i = 0; i < list.size() && i < integration::kRecentReplayCount; ++i)
        AppendMenuW(popup, MF_STRING, IDM_RECENT_FIRST + static_cast<UINT>(i), RecentReplayItemText(i, list[i]).c_str());
}

}  // namespace tarnwick::app
