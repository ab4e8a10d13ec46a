// One summary row per replay of a set of files and folders, analysed on several threads.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/ReplayAnalysis.h"
#include "replay/OperationKind.h"
#include "replay/ReplayFile.h"
#include "replay/Side.h"

namespace tarnwick::cli {

// Texts are UTF-8, ready for any of the outputs.
struct SummaryPlayer {
    int number = 0;
    std::string name;
    std::string faction;  // empty when unknown
    Side side = Side::None;
    std::string doctrine;
    std::string cpm;
};

struct SummaryRow {
    std::filesystem::path file;
    std::string error;  // why the file gave no analysis; empty when it was read
    std::optional<ProblemKind> problem;  // set with `error`
    std::string date;
    std::string map;
    std::optional<std::string> matchName;
    std::string type;
    int lengthSeconds = 0;
    std::string bandName;
    OperationKind operation = kNoOperation;
    std::string recordedBy;
    std::vector<SummaryPlayer> players;  // header order
    Side probableWinner = Side::None;    // None when the result cannot be told
    std::string resultReason;            // as the JSON document names it
    std::string result;                  // the match information's "Result: " line without its label
};

// The files to summarise: every path named as a file, and the .rec files of every named folder
// (of its sub-folders too with `recursive`), sorted by path. A path that is neither a file nor a
// folder stays in the list, so that its row tells why.
std::vector<std::filesystem::path> FindReplayFiles(const std::vector<std::filesystem::path>& paths, bool recursive);

// Reads and analyses one file into its row; never throws for a bad file.
SummaryRow SummariseReplay(const std::filesystem::path& file, const CommonOptions& options);

// Called after each file, from whichever thread finished it, one call at a time.
using SummaryProgress = std::function<void(std::size_t done, std::size_t total)>;

// The rows of `files` in their order, analysed over `jobs` threads (at least one).
std::vector<SummaryRow> SummariseReplays(const std::vector<std::filesystem::path>& files, const CommonOptions& options,
                                         unsigned jobs, const SummaryProgress& progress = {});

}  // namespace tarnwick::cli
