// The analysis run: one loaded replay in, everything the views show out.
#pragma once

#include <cstdint>
#include <vector>

#include "gamedata/GameData.h"
#include "gamedata/IdTables.h"
#include "gamedata/MapCatalogue.h"
#include "replay/ColoredText.h"
#include "replay/CommandStream.h"
#include "replay/GameSettings.h"
#include "replay/MatchHeader.h"
#include "replay/PlayerColours.h"
#include "replay/PlayerRecord.h"
#include "replay/TeamLists.h"
#include "reports/ChatLog.h"
#include "reports/CommandLog.h"
#include "reports/Statistics.h"

namespace tarnwick {

struct AnalysisOptions {
    bool batch = false;          // skip what only the interactive views need
    bool overrideBand = false;   // build the identifier tables for `band` instead of the detected one
    VersionBand band = 0;
};

inline constexpr int kChatLogTab = 0;
inline constexpr int kCommandLogTab = 1;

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
    TeamLists teams;

    // What the views show.
    WideRuns headerText;                // the match information box
    NarrowRuns settingsText;            // the game settings box
    NarrowText statusTimingText;        // status-bar part 0
    NarrowText statusTimingTooltip;
    // Interactive runs only.
    NarrowText lagCheckboxCaption;
    bool lagCheckboxEnabled = false;
    WideRuns chatView;
    NarrowRuns commandLogView;
    int selectedTab = -1;               // -1: leave the tab as it is (batch runs)
    Statistics statistics;              // the summary line and both trees
    int cpmGraphScale = 0;              // the CPM Graph's count scale
};

// `gameData` gives the band names (for the version line) and the extra identifier data.
AnalysisResult RunAnalysis(const Replay& replay, const AnalysisOptions& options, const GameData& gameData);

// " 12ms            ." and "Parsed n commands in 12ms (r commands per second)"; r is 0 for 0 ms.
NarrowText ScanTimingText(std::uint32_t elapsedMs);
NarrowText ScanTimingTooltip(int commandCount, std::uint32_t elapsedMs);

}  // namespace tarnwick
