// Keeping every match: when temp.rec has settled, one organize run over it, guarded so that a copy of
// a file that changed meanwhile, or one a stop came in the middle of, never gets a name.
#include "collection/KeepMatches.h"

#include "replay/ReplayFile.h"

namespace tarnwick::collection {
namespace {

// The disk as organizing sees it, except that the hidden copy is given its name only while the match
// file is still the state that settled and no stop was asked for. A refusal makes PlaceReplay remove
// its hidden copy, so nothing half-made stays in the archive.
class SettledOnlyFiles final : public integration::OrganizeFiles {
public:
    SettledOnlyFiles(integration::OrganizeFiles& files, const std::filesystem::path& matchFile, const FileFacts& settled,
                     const StopCheck& stopAsked)
        : files_(files), matchFile_(matchFile), settled_(settled), stopAsked_(stopAsked) {}

    bool changed = false;
    bool stopped = false;

    std::vector<Entry> ListFolder(const std::filesystem::path& folder) override { return files_.ListFolder(folder); }
    bool IsFolder(const std::filesystem::path& folder) override { return files_.IsFolder(folder); }
    Result<> CreateFolder(const std::filesystem::path& folder) override { return files_.CreateFolder(folder); }
    Result<std::string> Read(const std::filesystem::path& file, std::uintmax_t limit) override {
        return files_.Read(file, limit);
    }
    Result<FileFacts> Facts(const std::filesystem::path& file) override { return files_.Facts(file); }
    bool Exists(const std::filesystem::path& file) override { return files_.Exists(file); }
    Result<std::filesystem::path> WriteHidden(const std::filesystem::path& folder, std::string_view bytes,
                                              const NewFileAccess& access) override {
        return files_.WriteHidden(folder, bytes, access);
    }
    Result<NewNameOutcome> PutInPlace(const std::filesystem::path& hidden, const std::filesystem::path& target) override {
        if (stopAsked_ && stopAsked_()) {
            stopped = true;
            return Problem{ProblemKind::Refused, "stopped"};
        }
        const Result<FileFacts> now = files_.Facts(matchFile_);
        if (!now || !SameFileState(*now, settled_)) {
            changed = true;
            return Problem{ProblemKind::ChangedOnDisk, "it changed while it was copied"};
        }
        return files_.PutInPlace(hidden, target);
    }
    Result<> Remove(const std::filesystem::path& file) override { return files_.Remove(file); }
    void CopyModificationTime(const std::filesystem::path& from, const std::filesystem::path& to) override {
        files_.CopyModificationTime(from, to);
    }
    bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) override {
        return files_.SameFile(a, b);
    }
    void RemoveStaleTemporaries(const std::filesystem::path& folder) override { files_.RemoveStaleTemporaries(folder); }

private:
    integration::OrganizeFiles& files_;
    const std::filesystem::path& matchFile_;
    const FileFacts& settled_;
    const StopCheck& stopAsked_;
};

}  // namespace

MatchKeeper::MatchKeeper(integration::OrganizeFiles& files, KeepMatchesRun run, const GameData& gameData)
    : files_(files), run_(std::move(run)), gameData_(gameData) {}

std::optional<KeepEvent> MatchKeeper::Look(std::int64_t nowMs, const StopCheck& stopAsked) {
    const Result<FileFacts> facts = files_.Facts(run_.matchFile);
    if (!facts) {
        // Gone (the game removes it before writing the next match) or not readable now.
        seen_.reset();
        return std::nullopt;
    }
    if (!seen_ || !SameFileState(*facts, *seen_)) {
        // Growing, or just replaced: its settle interval starts again.
        seen_ = *facts;
        seenSinceMs_ = nowMs;
        retryAtMs_.reset();
        return std::nullopt;
    }
    if (handled_ && SameFileState(*facts, *handled_)) return std::nullopt;
    if (nowMs - seenSinceMs_ < run_.settleMs) return std::nullopt;
    if (retryAtMs_ && nowMs < *retryAtMs_) return std::nullopt;
    return Keep(nowMs, stopAsked);
}

std::optional<KeepEvent> MatchKeeper::Keep(std::int64_t nowMs, const StopCheck& stopAsked) {
    const FileFacts settled = *seen_;
    SettledOnlyFiles guarded(files_, run_.matchFile, settled, stopAsked);
    OrganizeRun organize{{run_.matchFile}, {run_.destination, false, false}, run_.nameTemplate, run_.reading,
                         run_.dateOrder};
    std::optional<OrganizedFile> done;
    const Result<OrganizeReport> report =
        OrganizeReplays(guarded, organize, gameData_, [&](const OrganizedFile& file) { done = file; });

    KeepEvent event{KeepOutcome::Failed, run_.matchFile, {}, {}, std::nullopt};
    if (!report) {
        event.message = "cannot use the archive folder: " + report.Failure().message;
        retryAtMs_ = nowMs + kRetryAfterFailureMs;
        return event;
    }
    // What was read may not be the state that settled: then whatever it gave is not its answer.
    const Result<FileFacts> after = files_.Facts(run_.matchFile);
    const bool stillSettled = after && SameFileState(*after, settled);
    if (!done || guarded.stopped) {
        event.outcome = KeepOutcome::Stopped;
        return event;
    }
    if (guarded.changed || !stillSettled) {
        // Its new state settles from now.
        seen_ = after ? std::optional<FileFacts>(*after) : std::nullopt;
        seenSinceMs_ = nowMs;
        event.outcome = KeepOutcome::Changed;
        return event;
    }
    if (done->problem) {
        // Missing or locked by the game while it writes: looked at again once it settles anew.
        if (*done->problem == ProblemKind::CouldNotOpen || *done->problem == ProblemKind::Missing) {
            seenSinceMs_ = nowMs;
            return std::nullopt;
        }
        handled_ = settled;
        event.outcome = KeepOutcome::NotAReplay;
        event.message = LoadProblemText(*done->problem);
        event.problem = *done->problem;
        return event;
    }
    const integration::OrganizeStep& step = done->step;
    switch (step.outcome) {
        case integration::OrganizeOutcome::Placed:
            handled_ = settled;
            event.outcome = KeepOutcome::Kept;
            event.target = step.target;
            return event;
        case integration::OrganizeOutcome::AlreadyThere:
            handled_ = settled;
            event.outcome = KeepOutcome::AlreadyKept;
            event.target = step.target;
            return event;
        default:
            event.message = step.message;
            retryAtMs_ = nowMs + kRetryAfterFailureMs;
            return event;
    }
}

std::optional<std::int64_t> MatchKeeper::NextLookDueMs() const {
    if (!seen_ || (handled_ && SameFileState(*seen_, *handled_))) return std::nullopt;
    if (retryAtMs_) return *retryAtMs_;
    return seenSinceMs_ + run_.settleMs;
}

}  // namespace tarnwick::collection
