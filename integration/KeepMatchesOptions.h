// The "Keep every match" options as remembered values: whether the watcher runs, the archive folder
// and whether the newest kept match is opened.
#pragma once

#include <string>

#include "integration/Settings.h"

namespace tarnwick::integration {

struct KeepMatchesOptions {
    bool on = false;
    std::u16string archiveFolder;
    bool openNewest = false;
    friend bool operator==(const KeepMatchesOptions&, const KeepMatchesOptions&) = default;
};

// Missing or damaged values give the defaults; "on" without a usable folder is off.
KeepMatchesOptions ReadKeepMatchesOptions(SettingsStore& store);
// False when a write failed.
bool WriteKeepMatchesOptions(SettingsStore& store, const KeepMatchesOptions& options);

}  // namespace tarnwick::integration
