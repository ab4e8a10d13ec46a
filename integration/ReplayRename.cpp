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

std::filesystem::path BackupPath(const std::filesystem::path& replayPath, int number) {
    std::filesystem::path backup = replayPath;
    backup += number <= 1 ? std::string(".bak") : ".bak" + std::to_string(number);
    return backup;
}

Result<RenamedReplay> RenameReplayFile(ReplayFiles& files, const std::filesystem::path& replayPath, const Replay& loaded,
                               std::u16string_view newName, bool backup) {
    NameChange change = ChangeInternalName(loaded, newName);
    if (change.status != NameChangeStatus::Changed)
        return Problem{ReplayHasNoName(change.status) ? ProblemKind::NotAReplay : ProblemKind::Refused,
                       NameChangeRefusalText(change.status)};

    // The game and the user see the file a link names; replacing the link would leave that file
    // with its old name.
    const std::filesystem::path file = files.ResolveLinks(replayPath);
    // Another rename of this file waits here until this one has replaced it, and then finds it changed.
    const Result<ExclusiveFileLock> lock = files.LockForRewrite(file);
    const Result<std::string> disk =
        lock ? files.ReadUpTo(file, loaded.bytes.size()) : Result<std::string>(lock.Failure());
    const bool missing = !disk && disk.Failure().kind == ProblemKind::Missing;
    if (missing || (disk && *disk != loaded.bytes))
        return Problem{ProblemKind::ChangedOnDisk,
                       "The replay file " + Quoted(replayPath) +
                           " was changed or removed by another program after it was opened. Open it again to rename "
                           "it. Nothing was changed."};
    if (!disk)
        return Problem{ProblemKind::CouldNotOpen, "Could not read the replay file " + Quoted(replayPath) + ": " +
                                                      disk.Failure().message + ". Nothing was changed."};
    std::filesystem::path backupPath;
    if (backup) {
        for (int number = 1; number <= kMaxBackups && backupPath.empty(); ++number)
            if (!files.Exists(BackupPath(file, number))) backupPath = BackupPath(file, number);
        if (backupPath.empty())
            return Problem{ProblemKind::BackupFailed, "Could not write a backup: " + Quoted(BackupPath(file, kMaxBackups)) +
                                                          " and the backups before it exist. The replay was not changed."};
        const Result<> copied = files.WriteAtomically(backupPath, *disk);
        if (!copied)
            return Problem{ProblemKind::BackupFailed, "Could not write the backup " + Quoted(backupPath) + ": " +
                                                          copied.Failure().message + ". The replay was not changed."};
    }
    const Result<> written = files.WriteAtomically(file, change.changed.bytes);
    if (!written)
        return Problem{ProblemKind::WriteFailed, "Could not write the replay file " + Quoted(replayPath) + ": " +
                                                     written.Failure().message + ". The replay was not changed."};
    return RenamedReplay{std::move(change.changed), std::move(backupPath)};
}

}  // namespace tarnwick::integration
