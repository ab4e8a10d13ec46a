// The modal "Keep every match" dialog: turn the watch on, the archive folder, and whether the newest
// kept match opens in the main window.
#pragma once

#include <windows.h>

#include <optional>

#include "app/Dialogs.h"
#include "integration/KeepMatchesOptions.h"

namespace tarnwick::app {

enum KeepMatchesDialogControl : int {
    kKeepMatchesOnCheck = 101,
    kKeepMatchesFolderLabel = 102,
    kKeepMatchesFolderEdit = 103,
    kKeepMatchesChooseButton = 104,
    kKeepMatchesOpenNewestCheck = 105,
};

// Shows `current` until OK or Cancel. OK with the watch on but no folder says so and stays open;
// otherwise it gives the options as set. Cancel, Escape and the close box give nothing.
std::optional<integration::KeepMatchesOptions> RunKeepMatchesDialog(HINSTANCE instance, HWND owner, Dialogs& dialogs,
                                                                    const integration::KeepMatchesOptions& current);

}  // namespace tarnwick::app
