// One summary row per replay of a set of files and folders, analysed on several threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/ReplayAnalysis.h"
#include "replay/OperationKind.h"
#include "replay/ReplayFile.h"
#include "replay/Side.h"
#include "reports/RecordingCut.h"

namespace tarnwick::cli {

// Texts are UTF-8, ready for any of the outputs.
struct SummaryPlayer {
    int number = 0;
    std::string name;
    std::string faction;  // empty when unknown
    Side side = Side::None;
    std::string doctrine;
    std::string cpm;                    // a decimal number, as the statistics show it
    bool human = true;                  // false for an AI seat
    std::optional<int> leftAtSeconds;   // game time the AI took the seat over
};

struct SummaryRow {
    std::filesystem::path file;
    std::string error;  // why the file gave no analysis; empty when it was read
    std::optional<ProblemKind> problem;  // set with `error`
    std::uintmax_t fileBytes = 0;
    std::string date;                    // as recorded
    std::string dateIso;                 // empty when unreadable or day and month are ambiguous
    bool dateAmbiguous = false;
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
    RecordingCut cut;
    std::string cutText;                 // DescribeRecordingCut in UTF-8; empty for a whole file
    int lagWarnings = 0;
    std::string matchKey;                // set by AssignSummaryMatchKeys; empty for a file not read
    int copies = 0;                      // files of the same match among the rows, this one included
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

// Gives every read row its match key and number of copies.
void AssignSummaryMatchKeys(std::vector<SummaryRow>& rows);

// One row per match, the file with the most bytes (a cut copy is shorter), in the rows' order;
// rows of files that were not read stay.
std::vector<SummaryRow> UniqueMatches(const std::vector<SummaryRow>& rows);

}  // namespace tarnwick::cli
