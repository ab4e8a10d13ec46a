// Organizing many replays into one folder under names made from their match: each file read once,
// named from its row, placed by integration's no-replace placing; the edge hears of every file
// and renders the report.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "collection/ReplayRow.h"
#include "integration/ReplayOrganize.h"
#include "reports/RecordedDate.h"
#include "reports/ReplayNameTemplate.h"

namespace tarnwick::collection {

struct OrganizeRun {
    std::vector<std::filesystem::path> sources;  // the files, in the order they are placed
    integration::OrganizeRequest placing;         // destination, move, dry run
    ReplayNameTemplate nameTemplate;
    RowReading reading;
    DateOrder dateOrder = DateOrder::Unset;  // how an ambiguous date is named; Unset: the file's time decides
};

// What became of one file.
struct OrganizedFile {
    std::filesystem::path source;
    std::optional<ProblemKind> problem;  // no replay: left alone, `step` unused
    integration::OrganizeStep step;
};

struct OrganizeReport {
    int placed = 0;        // new copies (moved, when moving)
    int alreadyThere = 0;
    int sourcesKept = 0;   // moved into place, but the source was kept (changed, or not removable)
    int skipped = 0;       // files that gave no replay
    int notReplays = 0;    // of those, files that are no replay at all
    int failed = 0;
    std::size_t notLookedAt = 0;  // files after a stop
    bool stopped = false;
};

// Opens the destination (its failure is the run's), then places each source in turn. `each`
// (may be empty) hears of every file handled; `stopAsked` (may be empty) is asked before each file,
// so the file in hand is always finished or cleaned up. One replay in memory at a time.
Result<OrganizeReport> OrganizeReplays(integration::OrganizeFiles& files, const OrganizeRun& run,
                                       const GameData& gameData,
                                       const std::function<void(const OrganizedFile&)>& each = {},
                                       const std::function<bool()>& stopAsked = {});

}  // namespace tarnwick::collection
