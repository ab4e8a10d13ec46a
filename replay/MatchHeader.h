// The match-level facts of a replay: length, player entries, names, type and date.
#pragma once

#include <vector>

#include "replay/VersionDetection.h"
#include "replay/TextEncoding.h"
#include "replay/PlayerRecord.h"
#include "replay/Replay.h"

namespace tarnwick {

struct MatchInfo {
    VersionBand versionBand = 0;
    NarrowText versionText;
    std::uint8_t operationKind = 0;
    WideText internalName;              // at most 40 characters
    Pos internalNamePosition = 0;       // first UTF-16 unit of the name
    Pos nameLengthPosition = 0;         // the byte holding the name length
    std::uint8_t nameLength = 0;
    Pos infoFolderSizePosition = 0;     // "FOLDINFO" + 12
    Pos baseChunkSizePosition = 0;      // "DATABASE" + 12
    bool hasMatchName = false;
    NarrowText matchName;
    NarrowText matchType;
    int lengthSeconds = 0;
    int lengthMinutes = 0;
    NarrowText date;
    NarrowText mapName;
    NarrowText reversalSuffix;          // " (reversed)" after the slot check reversed the slots
    WideText recordedBy;                // the name of the local human player
    int alliedCount = 0;
    int axisCount = 0;
    int emptySlotCount = 0;
};

inline constexpr std::size_t kMaxInternalNameLength = 40;

// Each reader below that moves the shared search cursor takes it by reference; the chat scan
// later starts after whatever the last reader left there.

int ReadGameLengthSeconds(const Replay& replay, Pos& searchCursor);

struct PlayerEntries {
    std::vector<PlayerRecord> players;
    WideText recordedBy;
    int alliedCount = 0;
    int axisCount = 0;
    int emptySlotCount = 0;
};
PlayerEntries ReadPlayerEntries(const Replay& replay, VersionBand band, Pos& searchCursor);

struct InternalName {
    WideText name;
    Pos namePosition = 0;
    Pos lengthPosition = 0;
    std::uint8_t length = 0;
    Pos infoFolderSizePosition = 0;
    Pos baseChunkSizePosition = 0;
};
InternalName ReadInternalName(const Replay& replay, Pos& searchCursor);

struct MatchName {
    bool found = false;
    NarrowText name;
};
MatchName ReadMatchName(const Replay& replay, Pos& searchCursor);

NarrowText ReadMatchType(const Replay& replay, Pos& searchCursor);
NarrowText ReadDate(const Replay& replay);

}  // namespace tarnwick
