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

// The backup's path: the replay's full path with ".bak" appended.
std::filesystem::path BackupPath(const std::filesystem::path& replayPath);

// Gives `loaded` (the bytes that were read from `replayPath`) the new internal name and writes it
// back, returning the bytes now on disk. Nothing is written unless the file on disk still holds
// exactly `loaded`; with `backup`, the ".bak" copy is written first and a failed backup stops
// everything. On any failure the replay on disk keeps every byte, and the problem's message (UTF-8)
// says what happened: Refused (the name does not fit), NotAReplay (the replay has no name to
// change), CouldNotOpen, ChangedOnDisk, BackupFailed or WriteFailed.
Result<Replay> RenameReplayFile(ReplayFiles& files, const std::filesystem::path& replayPath, const Replay& loaded,
                               std::u16string_view newName, bool backup);

}  // namespace tarnwick::integration
