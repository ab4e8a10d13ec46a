// One replay file as a row of facts, for work over many replays: the library's list, summaries,
// match groups, league checks and organizing. Facts only; each edge renders its own text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Analysis.h"
#include "gamedata/GameData.h"
#include "replay/OperationKind.h"
#include "replay/Replay.h"
#include "replay/Result.h"
#include "replay/Side.h"
#include "replay/TextEncoding.h"
#include "reports/ProbableResult.h"
#include "reports/RecordedDate.h"
#include "reports/RecordingCut.h"
#include "reports/ReplayNameTemplate.h"

namespace tarnwick::collection {

struct RowPlayer {
    int number = 0;  // the player's number in the match
    WideText name;
    NarrowText faction;  // "US", "GB", "WM", "PE" or empty
    Side side = Side::None;
    NarrowText doctrine;  // "None" when no doctrine was chosen
    int commands = 0;
    int lastCommandSeconds = 0;  // with `commands`, what the CPM is computed from
    bool human = true;
    std::optional<int> leftAtSeconds;  // game time the AI took the seat over
};

// The starting resources of the game settings; operations do not record them.
enum class StartingResources { Unknown, Standard, High };

struct ReplayRow {
    std::filesystem::path file;
    std::optional<ProblemKind> problem;  // set when the file gave no replay; the facts below are then empty
    std::uintmax_t fileBytes = 0;
    NarrowText date;  // as recorded
    // Minutes since 1970 of the recorded date, day and month taken as `dayMonthOrder` says, else
    // of the file's last write time: the order rows sort by, and what date rules compare.
    std::int64_t dateOrder = 0;
    // For a recorded date whose day and month cannot be told apart: the order taken (Unset for any
    // other date), and whether the file's last write time chose it (no order was given).
    DateOrder dayMonthOrder = DateOrder::Unset;
    bool dayMonthByFileTime = false;
    NarrowText map;  // display name
    std::optional<NarrowText> matchName;
    NarrowText matchType;
    int lengthSeconds = 0;
    int victoryPoints = 0;  // 250, 500, 1000, or 0 when unknown
    StartingResources resources = StartingResources::Unknown;
    VersionBand band = 0;
    OperationKind operation = kNoOperation;
    WideText recordedBy;
    WideText replayName;
    std::vector<RowPlayer> players;  // header order
    int commandCount = 0;            // commands the scan accepted, every player together
    ProbableResult result;
    RecordingCut cut;
    int lagWarnings = 0;
    // Set by AssignMatchKeys over a set of rows; empty for a file that gave no replay.
    std::string matchKey;
    int copies = 0;  // rows of the same match in the set, this one included
};

struct RowReading {
    std::optional<VersionBand> band;  // forced band; nothing: detected
};

// Reads one file into its row; never throws for a bad file. No map marks are placed: no row shows them.
ReplayRow ReadReplayRow(const std::filesystem::path& file, const GameData& gameData, const RowReading& reading = {});
// The same for a reader of many files: the file is read into `spare`'s memory, and the replay's
// bytes are handed back there for the next file.
ReplayRow ReadReplayRow(const std::filesystem::path& file, const GameData& gameData, const RowReading& reading,
                        std::string& spare);
// The same for a replay already in memory (`file` names where it was read from).
ReplayRow RowOfReplay(const std::filesystem::path& file, const Replay& replay, const GameData& gameData,
                      const RowReading& reading = {});

// The analysis a row asks for: no marks, no Command Log lines and nothing else no row reads, so a
// file costs little besides its bytes.
AnalysisOptions RowAnalysisOptions(const RowReading& reading);
// The row of an analysis run with those options or with more (a whole run gives the same row).
ReplayRow RowOfAnalysis(const std::filesystem::path& file, std::uintmax_t fileBytes, const AnalysisResult& result);

// Reads the ambiguous recorded dates of the rows in the given order instead of the file time's
// choice (their sort minutes too); Unset leaves the rows as read.
void SetDayMonthOrder(std::vector<ReplayRow>& rows, DateOrder order);

// The recorded date of the row with day and month as the row takes them; `read` false when the
// text is no date we know.
RecordedDate RowDate(const ReplayRow& row);

// How to read the day and month of the recorded date: the given order, else (Unset) the one the
// file's last write time chooses; Unset for a date that is not ambiguous.
DateOrder ChooseDayMonthOrder(NarrowView recordedDate, const std::filesystem::path& file, DateOrder given);

// Days since 1970-01-01 of the file's last write time; nothing when it cannot be had.
std::optional<std::int64_t> LastWriteDay(const std::filesystem::path& file);

// Commands per minute up to the player's last command, at most 480.
float CpmOf(const RowPlayer& player);

// The row's values for a file name template (UTF-8).
ReplayNameFields NameFieldsOf(const ReplayRow& row);

}  // namespace tarnwick::collection
