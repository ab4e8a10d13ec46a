// The recent replays as the values "Recent1" to "Recent8" of the program's settings.
#include "integration/RecentReplays.h"

#include <algorithm>

namespace tarnwick::integration {
namespace {

// Longer than any path Windows opens: such a value was not written by this program.
constexpr std::size_t kLongestPath = 32767;

// Index 0 gives "Recent1"; the name is ASCII, so widening it one char at a time is exact.
std::u16string ValueName(std::size_t index) {
    const std::string name = "Recent" + std::to_string(index + 1);
    return std::u16string(name.begin(), name.end());
}

// Only ASCII letters and the slash are folded; any other char must match exactly.
char16_t Folded(char16_t c) {
    if (c == u'/') return u'\\';
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

}  // namespace

bool SameReplayPath(std::u16string_view a, std::u16string_view b) {
    // The four-iterator form means paths of different lengths never match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return Folded(x) == Folded(y); });
}

RecentReplays ReadRecentReplays(SettingsStore& store) {
    RecentReplays list;
    for (std::size_t i = 0; i < kRecentReplayCount; ++i) {
        const std::optional<std::u16string> path = store.Text(ValueName(i));
        // A bad slot is skipped while later slots are still read, so gaps close up and the slot
        // order is kept.
        if (!path || path->empty() || path->size() > kLongestPath) continue;
        // Among duplicates, the entry from the lower slot stays.
        const bool seen = std::any_of(list.begin(), list.end(), [&](const auto& p) { return SameReplayPath(p, *path); });
        if (!seen) list.push_back(*path);
    }
    return list;
}

bool WriteRecentReplays(SettingsStore& store, const RecentReplays& list) {
    bool written = true;
    for (std::size_t i = 0; i < kRecentReplayCount; ++i)
        written = (i < list.size() ? store.SetText(ValueName(i), list[i]) : store.Remove(ValueName(i))) && written;
    return written;
}

RecentReplays WithRecentReplayFirst(RecentReplays list, const std::u16string& path) {
    // The earlier entry is dropped first, so a repeated path moves to the front instead of
    // appearing twice.
    list = WithoutRecentReplay(std::move(list), path);
    list.insert(list.begin(), path);
    if (list.size() > kRecentReplayCount) list.resize(kRecentReplayCount);
    return list;
}

RecentReplays WithoutRecentReplay(RecentReplays list, std::u16string_view path) {
    // Every matching entry is removed, not only the first.
    std::erase_if(list, [&](const std::u16string& p) { return SameReplayPath(p, path); });
    return list;
}

}  // namespace tarnwick::integration
