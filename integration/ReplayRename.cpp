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

// The replay's own layout, not the name asked for, stands in the way of these.
bool ReplayHasNoName(NameChangeStatus status) {
    return status == NameChangeStatus::MissingMarkers || status == NameChangeStatus::DamagedHeader;
}

}  // namespace

std::filesystem::path BackupPath(const std::filesystem::path& replayPath) {
    std::filesystem::path backup = replayPath;
    backup += ".bak";
    return backup;
}

Result<Replay> RenameReplayFile(ReplayFiles& files, const std::filesystem::path& replayPath, const Replay& loaded,
                               std::u16string_view newName, bool backup) {
    NameChange change = ChangeInternalName(loaded, newName);
    if (change.status != NameChangeStatus::Changed)
        return Problem{ReplayHasNoName(change.status) ? ProblemKind::NotAReplay : ProblemKind::Refused,
                       NameChangeRefusalText(change.status)};

    // Another rename of this file waits here until this one has replaced it, and then finds it changed.
    const Result<ExclusiveFileLock> lock = files.LockForRewrite(replayPath);
    const Result<std::string> disk =
        lock ? files.ReadUpTo(replayPath, loaded.bytes.size()) : Result<std::string>(lock.Failure());
    const bool missing = !disk && disk.Failure().kind == ProblemKind::Missing;
    if (missing || (disk && *disk != loaded.bytes))
        return Problem{ProblemKind::ChangedOnDisk,
                       "The replay file " + Quoted(replayPath) +
                           " was changed or removed by another program after it was opened. Open it again to rename "
                           "it. Nothing was changed."};
    if (!disk)
        return Problem{ProblemKind::CouldNotOpen, "Could not read the replay file " + Quoted(replayPath) + ": " +
                                                      disk.Failure().message + ". Nothing was changed."};
    if (backup) {
        const Result<> copied = files.WriteAtomically(BackupPath(replayPath), *disk);
        if (!copied)
            return Problem{ProblemKind::BackupFailed, "Could not write the backup " + Quoted(BackupPath(replayPath)) +
                                                          ": " + copied.Failure().message +
                                                          ". The replay was not changed."};
    }
    const Result<> written = files.WriteAtomically(replayPath, change.changed.bytes);
    if (!written)
        return Problem{ProblemKind::WriteFailed, "Could not write the replay file " + Quoted(replayPath) + ": " +
                                                     written.Failure().message + ". The replay was not changed."};
    return std::move(change.changed);
}

}  // namespace tarnwick::integration
