// Three values under the program's key; only "1" turns a choice on, so a damaged value is off.
#include "integration/KeepMatchesOptions.h"

namespace tarnwick::integration {
namespace {

constexpr char16_t kOnValue[] = u"KeepMatches";
constexpr char16_t kFolderValue[] = u"KeepMatchesFolder";
constexpr char16_t kOpenNewestValue[] = u"KeepMatchesOpenNewest";

// Longer than any Windows path, even with the \\?\ prefix: not a folder we could use.
constexpr std::size_t kLongestFolder = 32767;

bool Choice(SettingsStore& store, std::u16string_view name) { return store.Text(name) == u"1"; }

}  // namespace

KeepMatchesOptions ReadKeepMatchesOptions(SettingsStore& store) {
    KeepMatchesOptions options;
    if (std::optional<std::u16string> folder = store.Text(kFolderValue);
        folder && folder->size() <= kLongestFolder && folder->find(u'\0') == std::u16string::npos)
        options.archiveFolder = std::move(*folder);
    options.on = Choice(store, kOnValue) && !options.archiveFolder.empty();
    options.openNewest = Choice(store, kOpenNewestValue);
    return options;
}

bool WriteKeepMatchesOptions(SettingsStore& store, const KeepMatchesOptions& options) {
    const bool on = store.SetText(kOnValue, options.on ? u"1" : u"0");
    const bool folder = store.SetText(kFolderValue, options.archiveFolder);
    const bool openNewest = store.SetText(kOpenNewestValue, options.openNewest ? u"1" : u"0");
    return on && folder && openNewest;
}

}  // namespace tarnwick::integration
