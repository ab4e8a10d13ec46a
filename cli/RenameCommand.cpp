// The rename command: the same change and the same safe write as the desktop program's rename dialog.
#include "cli/RenameCommand.h"

#include <ostream>

#include "integration/ReplayRename.h"
#include "replay/MatchHeader.h"
#include "replay/ReplayFile.h"
#include "replay/TextEncoding.h"

namespace tarnwick::cli {

namespace {

int ExitCodeOf(const integration::RenameOutcome& outcome) {
    switch (outcome.result) {
    case integration::RenameResult::Renamed: return kExitOk;
    case integration::RenameResult::Refused:
        return outcome.refusal == NameChangeStatus::MissingMarkers || outcome.refusal == NameChangeStatus::DamagedHeader
                   ? kExitNotAReplay
                   : kExitUsage;
    case integration::RenameResult::Unreadable:
    case integration::RenameResult::ChangedOnDisk:
    case integration::RenameResult::BackupFailed:
    case integration::RenameResult::WriteFailed: return kExitCannotWrite;
    }
    return kExitCannotWrite;
}

}  // namespace

int RunRenameCommand(integration::ReplayFiles& files, const std::filesystem::path& replayPath,
                     const std::string& newName, bool backup, std::ostream& out, std::ostream& err) {
    const std::optional<WideText> name = Utf16FromUtf8(newName);
    if (!name) {
        err << "tarnwick-cli: the new name is not UTF-8 text\n";
        return kExitUsage;
    }
    if (name->empty() || name->size() > kMaxInternalNameLength) {
        err << "tarnwick-cli: the new name must have 1 to " << kMaxInternalNameLength << " UTF-16 units\n";
        return kExitUsage;
    }
    Replay replay;
    const LoadStatus status = LoadReplayFile(replayPath, replay);
    if (status != LoadStatus::Loaded) {
        err << "tarnwick-cli: " << replayPath.string() << ": " << LoadStatusMessage(status) << '\n';
        return status == LoadStatus::CouldNotOpen ? kExitCouldNotOpen : kExitNotAReplay;
    }
    Pos cursor = kNotFound;
    const WideText oldName = ReadInternalName(replay, cursor).name;
    const integration::RenameOutcome outcome = integration::RenameReplayFile(files, replayPath, replay, *name, backup);
    if (outcome.result != integration::RenameResult::Renamed) {
        err << "tarnwick-cli: " << replayPath.string() << ": " << outcome.message << '\n';
        return ExitCodeOf(outcome);
    }
    out << replayPath.string() << ": internal name \"" << Utf8FromUtf16(oldName) << "\" changed to \""
        << Utf8FromUtf16(*name) << "\"\n";
    if (backup) out << "backup: " << integration::BackupPath(replayPath).string() << '\n';
    return kExitOk;
}

}  // namespace tarnwick::cli
