// The safe order of a rename: refuse early, compare with the disk, back up, then replace in one step.
#include "integration/ReplayRename.h"

namespace tarnwick::integration {

namespace {

std::string Quoted(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    std::string quoted(1, '"');
    quoted.append(text.begin(), text.end());
    quoted += '"';
    return quoted;
}

RenameOutcome Failure(RenameResult result, std::string message) {
    return {result, NameChangeStatus::Changed, std::move(message), {}};
}

}  // namespace

std::filesystem::path BackupPath(const std::filesystem::path& replayPath) {
    std::filesystem::path backup = replayPath;
    backup += ".bak";
    return backup;
}

RenameOutcome RenameReplayFile(ReplayFiles& files, const std::filesystem::path& replayPath, const Replay& loaded,
                               std::u16string_view newName, bool backup) {
    NameChange change = ChangeInternalName(loaded, newName);
    if (change.status != NameChangeStatus::Changed)
        return {RenameResult::Refused, change.status, NameChangeRefusalText(change.status), {}};

    const FileReadResult disk = files.ReadUpTo(replayPath, loaded.bytes.size());
    if (disk.missing || (disk.ok && disk.bytes != loaded.bytes))
        return Failure(RenameResult::ChangedOnDisk,
                       "The replay file " + Quoted(replayPath) +
                           " was changed or removed by another program after it was opened. Open it again to rename "
                           "it. Nothing was changed.");
    if (!disk.ok)
        return Failure(RenameResult::Unreadable, "Could not read the replay file " + Quoted(replayPath) + ": " +
                                                     disk.reason + ". Nothing was changed.");
    if (backup) {
        const FileWriteResult copied = files.WriteAtomically(BackupPath(replayPath), disk.bytes);
        if (!copied.ok)
            return Failure(RenameResult::BackupFailed, "Could not write the backup " + Quoted(BackupPath(replayPath)) +
                                                           ": " + copied.reason + ". The replay was not changed.");
    }
    const FileWriteResult written = files.WriteAtomically(replayPath, change.changed.bytes);
    if (!written.ok)
        return Failure(RenameResult::WriteFailed, "Could not write the replay file " + Quoted(replayPath) + ": " +
                                                      written.reason + ". The replay was not changed.");
    return {RenameResult::Renamed, NameChangeStatus::Changed, {}, std::move(change.changed)};
}

}  // namespace tarnwick::integration
