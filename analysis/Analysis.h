// The analysis run: one loaded replay in, every record the reports and views need out.
#pragma once

#include <cstdint>
#include <vector>

#include "gamedata/GameData.h"
#include "gamedata/IdTables.h"
#include "gamedata/MapCatalogue.h"
#include "replay/ChatReader.h"
#include "replay/CommandStream.h"
#include "replay/GameSettings.h"
#include "replay/MatchHeader.h"
#include "replay/PlayerRecord.h"
#include "reports/AnalysisViews.h"
#include "reports/CommandLog.h"
#include "reports/PlayerColours.h"
#include "reports/ProbableResult.h"
#include "reports/RecordingCut.h"
#include "reports/TeamLists.h"

namespace tarnwick {

struct AnalysisOptions {
    bool overrideBand = false;  // build the identifier tables for `band` instead of the detected one
    VersionBand band = 0;
    bool mapMarks = true;       // false for an edge that shows no map: the scan then places no marks
    // True for an edge that shows the Command Log's lines alone (the batch report): the run stops
    // once they are found, without the whispers, the last commands, the result, the cut, the graph
    // and the names. The lines are the same as a whole run's.
    bool commandLogOnly = false;
    // False for an edge that shows no Command Log (a row of the library): the scan writes no lines
    // and builds none of their words, so a file costs few allocations. Every count stays the same.
    bool logLines = true;
    // True for a row of the library: past the scan only what a row reads (the last commands, the
    // takeovers, the result, the cut, the names); no whispers, team lists, graph scale or version text.
    bool rowFactsOnly = false;
};

struct AnalysisResult {
    MatchInfo match;
    std::vector<PlayerRecord> players;  // header order
    MapIdentification map;              // CurrentMap, mapKnown and MapExtent
    GameSettings settings;
    Pos searchCursor = 0;               // where the settings reader left the shared cursor
    ColourTable colours{};
    VersionBand tablesBand = 0;         // the band the identifier tables were built for
    IdTables tables;
    CommandCodeTable codes;

    std::vector<ChatRecord> chat;       // sorted by position
    int lagCount = 0;
    std::vector<LogEntry> logEntries;   // sorted by position
    std::vector<MapMark> marks;         // sorted by time
    int commandCount = 0;               // accepted commands the scan processed
    std::uint32_t scanElapsedMs = 0;
    int matchLastCommandSeconds = 0;
    std::vector<int> takeoverSeconds;   // game time of each player's AI takeover, 0 without one
    ProbableResult probableResult;      // who probably won, from who left
    RecordingCut cut;                   // whether the file stops before the match did
    TeamLists teams;
    int cpmGraphScale = 0;              // the CPM Graph's count scale
};

// `gameData` gives the band names (for the version line) and the extra identifier data.
AnalysisResult RunAnalysis(const Replay& replay, const AnalysisOptions& options, const GameData& gameData);

// The match information box, the settings box and the statistics of a run, for every edge.
AnalysisViews BuildViews(const AnalysisResult& result);

}  // namespace tarnwick
