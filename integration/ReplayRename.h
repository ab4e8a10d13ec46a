// Renaming a replay file: check it is still what was loaded, keep a backup if asked, write the new bytes safely.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "integration/ReplayFiles.h"
#include "replay/InternalNameChange.h"
#include "replay/Replay.h"

namespace tarnwick::integration {

enum class RenameResult {
    Renamed,
    Refused,        // the name or the replay does not allow the change (NameChangeStatus says why)
    Unreadable,     // the file on disk could not be read
    ChangedOnDisk,  // the file on disk is no longer the loaded replay, or is gone
    BackupFailed,
    WriteFailed,
};

struct RenameOutcome {
    RenameResult result = RenameResult::Refused;
    NameChangeStatus refusal = NameChangeStatus::Changed;
    std::string message;  // UTF-8, for the user; empty when renamed
    Replay changed;       // the bytes now on disk; empty unless renamed
};

// The backup's path: the replay's full path with ".bak" appended.
std::filesystem::path BackupPath(const std::filesystem::path& replayPath);

// Gives `loaded` (the bytes that were read from `replayPath`) the new internal name and writes it
// back. Nothing is written unless the file on disk still holds exactly `loaded`; with `backup`, the
// ".bak" copy is written first and a failed backup stops everything. On any failure the replay on
// disk keeps every byte.
RenameOutcome RenameReplayFile(ReplayFiles& files, const std::filesystem::path& replayPath, const Replay& loaded,
                               std::u16string_view newName, bool backup);

}  // namespace tarnwick::integration
