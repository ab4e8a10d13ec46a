// One player of the loaded replay, as read from its header entry; later steps add counters.
#pragma once

#include <cstdint>
#include <string>

#include "replay/TextEncoding.h"

namespace tarnwick {

struct PlayerRecord {
    int playerNumber = 0;        // 1-based among the non-empty entries
    int slot = 0;                // 0-based among all entries, empty slots included
    int playerByte = 0;          // 232 + slot; the low byte of the player's id in the command stream
    std::string rawName;         // the name's UTF-16LE bytes without the last byte
    WideText wideName;           // the name as the replay stores it
    NarrowText displayName;      // Windows-1252, '?' for characters without a code
    char teamMarker = 0;         // '*' allies, '#' axis, 0 when the faction is unknown
    NarrowText kindText;         // "local human", "local AI", "remote human", "remote AI", "n/a"
    int kindCode = -1;           // the kind byte, signed
    NarrowText faction;          // "US", "GB", "WM", "PE" or empty
    int factionCode = 0;         // the faction byte
    bool upgradeMarker = false;  // faction upgrade seen in the entry's DATAPBGA chunk (bands 8, 9)
    NarrowText doctrine;
};

}  // namespace tarnwick
