// The rename command: the same change and the same safe write as the desktop program's rename dialog.
#include "cli/RenameCommand.h"

#include <ostream>
#include <string>

#include "cli/CliFailure.h"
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
    if (!name) return ReportFailure({kExitUsage, "the new name is not UTF-8 text"}, err);
    if (name->empty() || name->size() > kMaxInternalNameLength)
        return ReportFailure(
            {kExitUsage, "the new name must have 1 to " + std::to_string(kMaxInternalNameLength) + " UTF-16 units"}, err);
    Replay replay;
    const LoadStatus status = LoadReplayFile(replayPath, replay);
    if (status != LoadStatus::Loaded) {
        return ReportFailure({status == LoadStatus::CouldNotOpen ? kExitCouldNotOpen : kExitNotAReplay,
                              replayPath.string() + ": " + LoadStatusMessage(status)},
                             err);
    }
    Pos cursor = kNotFound;
    const WideText oldName = ReadInternalName(replay, cursor).name;
    const integration::RenameOutcome outcome = integration::RenameReplayFile(files, replayPath, replay, *name, backup);
    if (outcome.result != integration::RenameResult::Renamed)
        return ReportFailure({ExitCodeOf(outcome), replayPath.string() + ": " + outcome.message}, err);
    out << replayPath.string() << ": internal name \"" << Utf8FromUtf16(oldName) << "\" changed to \""
        << Utf8FromUtf16(*name) << "\"\n";
    if (backup) out << "backup: " << integration::BackupPath(replayPath).string() << '\n';
    return kExitOk;
}

}  // namespace tarnwick::cli
