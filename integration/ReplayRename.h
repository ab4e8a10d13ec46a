// Renaming a replay file: check it is still what was loaded, keep a backup if asked, write the new bytes safely.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "integration/ReplayFiles.h"
#include "replay/InternalNameChange.h"
#include "replay/Replay.h"
#include "replay/Result.h"

namespace tarnwick::integration {

// Backups are numbered so that an earlier one is never overwritten: the replay's full path with
// ".bak" appended for the first, ".bak2", ".bak3", ... for the next ones.
inline constexpr int kMaxBackups = 99;
std::filesystem::path BackupPath(const std::filesystem::path& replayPath, int number = 1);

struct RenamedReplay {
    Replay replay;                 // the bytes now on disk
    std::filesystem::path backup;  // where the old bytes were kept; empty without a backup
};

// Gives `loaded` (the bytes that were read from `replayPath`) the new internal name and writes it
// back. A symbolic link is followed: the file it names is renamed, and the link stays. Nothing is
// written unless the file on disk still holds exactly `loaded`, checked under a lock that another
// rename waits for; with `backup`, a copy under the first free backup name is written first and a
// failed backup stops everything. On any failure the replay on disk keeps every byte, and the
// problem's message (UTF-8) says what happened: Refused (the name does not fit), NotAReplay (the
// replay has no name to change), CouldNotOpen, ChangedOnDisk, BackupFailed or WriteFailed.
Result<RenamedReplay> RenameReplayFile(ReplayFiles& files, const std::filesystem::path& replayPath, const Replay& loaded,
                               std::u16string_view newName, bool backup);

}  // namespace tarnwick::integration
