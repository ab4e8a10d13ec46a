// Reading the rows of many replays: the folder walk, rows of unchanged files from the row cache,
// the rest read on worker threads; stoppable at any moment, the rows handed on in batches.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "collection/ReplayRow.h"
#include "collection/RowCache.h"
#include "collection/Stop.h"
#include "gamedata/GameData.h"

namespace tarnwick::collection {

struct ScanRequest {
    std::vector<std::filesystem::path> paths;  // files, and folders for their .rec files
    bool recursive = false;
    unsigned jobs = 1;                 // worker threads, at least one
    std::filesystem::path cacheFile;   // rows of unchanged files kept here between runs; empty: none
    CacheFileOwner cacheOwner = CacheFileOwner::User;
    std::filesystem::path dataFile;    // the names file the game data came from, for the cache's kind
    RowReading reading;
};

// A row with its place in the sorted list of files the walk found.
struct ScannedRow {
    std::size_t index = 0;
    ReplayRow row;
};

// Both are called one at a time, from the scanning threads.
struct ScanSink {
    std::function<void(std::size_t filesFound)> found;          // once, when the walk is done
    std::function<void(std::vector<ScannedRow> batch)> rows;    // the cached rows first, then as read
};

struct ScanOutcome {
    std::size_t filesFound = 0;
    std::size_t rowsGiven = 0;
    bool stopped = false;
    std::optional<Problem> cacheNotWritten;  // the rows are right without it; only the next scan is slower
};

ScanOutcome ScanRows(const ScanRequest& request, const GameData& gameData, const ScanSink& sink,
                     const StopFlag* stop = nullptr);

// The rows of every file found, in the files' order (sorted by path), with their match keys.
// `progress` (may be empty) hears how many rows of how many files are in.
struct ReadRowsResult {
    std::vector<ReplayRow> rows;
    ScanOutcome outcome;
};
ReadRowsResult ReadRows(const ScanRequest& request, const GameData& gameData,
                        const std::function<void(std::size_t done, std::size_t total)>& progress = {},
                        const StopFlag* stop = nullptr);

}  // namespace tarnwick::collection
