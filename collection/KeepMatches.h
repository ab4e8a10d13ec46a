// Keeping every match the game records: the game writes the last match as temp.rec in its playback
// folder and overwrites it with the next one, so each state of that file that has stopped changing
// is copied into an archive folder, once per content, through the collection's organizing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "collection/OrganizeReplays.h"
#include "platform/FileFacts.h"

namespace tarnwick::collection {

// The name under which the game keeps the last match it recorded.
inline constexpr char kMatchFileName[] = "temp.rec";

// Long enough for the game's pauses between two writes of one replay, short enough that a user who
// starts the next match a minute later has the last one kept.
inline constexpr std::int64_t kDefaultSettleMs = 3000;
// A copy that failed (a full disk, an archive folder that cannot be made) is tried again after this,
// so a lasting failure is reported now and then rather than at every look.
inline constexpr std::int64_t kRetryAfterFailureMs = 30000;

struct KeepMatchesRun {
    std::filesystem::path matchFile;    // the playback folder's temp.rec
    std::filesystem::path destination;  // the archive folder, made with its first copy
    ReplayNameTemplate nameTemplate;
    RowReading reading;
    DateOrder dateOrder = DateOrder::Unset;
    std::int64_t settleMs = kDefaultSettleMs;  // unchanged this long before it is copied
};

enum class KeepOutcome {
    Kept,          // a new copy at `target`
    AlreadyKept,   // the same bytes are at `target` already
    NotAReplay,    // the file is no replay (or could not be read as one): left alone, `message` says why
    Changed,       // it changed while it was copied: the copy was dropped; it is tried again once settled
    Stopped,       // a stop came while it was copied: the copy was dropped, nothing was placed
    Failed,        // `message` says why; tried again after kRetryAfterFailureMs
};

struct KeepEvent {
    KeepOutcome outcome = KeepOutcome::Failed;
    std::filesystem::path source;  // the match file
    std::filesystem::path target;  // Kept, AlreadyKept
    std::string message;           // NotAReplay, Failed
    std::optional<ProblemKind> problem;  // NotAReplay: why it could not be read as one
};

// Asked while a copy is made (may be empty): true drops the copy.
using StopCheck = std::function<bool()>;

// The decision over time. Each Look is given the time (milliseconds on any steady clock) and looks at
// the match file once; it copies only a state (same file, size and modification time) seen unchanged
// for the settle interval, and handles each state once. It never sleeps: the caller looks again when
// the folder changes, or at NextLookDueMs at the latest.
class MatchKeeper {
public:
    MatchKeeper(integration::OrganizeFiles& files, KeepMatchesRun run, const GameData& gameData);

    // What this look did, if anything worth saying. `stopAsked` is asked while copying: a stop then
    // drops the copy, and the match file is kept at the next look or the next start.
    std::optional<KeepEvent> Look(std::int64_t nowMs, const StopCheck& stopAsked = {});

    // When a look is due even if nothing in the folder changes (a state settling, a failure to try
    // again); nothing when the keeper only waits for the file to change.
    std::optional<std::int64_t> NextLookDueMs() const;

    const KeepMatchesRun& Run() const noexcept { return run_; }

private:
    std::optional<KeepEvent> Keep(std::int64_t nowMs, const StopCheck& stopAsked);

    integration::OrganizeFiles& files_;
    KeepMatchesRun run_;
    const GameData& gameData_;
    std::optional<FileFacts> seen_;      // the state of the last look
    std::int64_t seenSinceMs_ = 0;       // when that state was first seen
    std::optional<FileFacts> handled_;   // the last state kept, found kept, or found no replay
    std::optional<std::int64_t> retryAtMs_;  // after a failure: not before then
};

}  // namespace tarnwick::collection
