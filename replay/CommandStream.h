// Finding a player's commands in the replay: the candidate walk, the fields of a command, the
// command-code table of each band group and the last command of each player.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "replay/CommandBody.h"
#include "replay/VersionDetection.h"
#include "replay/PlayerRecord.h"
#include "replay/Replay.h"
#include "replay/TickTime.h"

namespace tarnwick {

inline constexpr std::size_t kCommandCodeTableSize = 33;  // indices 0-3 unused

struct CommandCodeTable {
    std::array<std::uint8_t, kCommandCodeTableSize> codes{};
    // 0 for a kind the band does not have; a command's type byte is never 0.
    std::uint8_t Code(CommandKind kind) const { return codes[static_cast<std::size_t>(kind)]; }
    bool Is(CommandKind kind, std::uint8_t type) const { return Code(kind) != 0 && Code(kind) == type; }
};

// Group A (bands 0-2), B (3-7), C (8), D (9 and external bands).
CommandCodeTable ChooseCommandCodeTable(VersionBand band);

// Bands from 3 on store positions 3 bytes further on, among other changes.
inline bool UsesNewLayout(VersionBand band) { return band >= 3; }

// One accepted command; offsets are from the position of the player byte.
struct CommandRecord {
    Pos position = 0;
    std::uint8_t length = 0;
    std::uint8_t type = 0;
    std::uint16_t sequence = 0;
    std::uint32_t identifier = 0; // 0 when its second byte is past the end
};

// Whether the bytes around h have the shape of a command.
bool IsCommandCandidate(const Replay& replay, Pos h);

// The next accepted position of the player byte after `previousHit` (0 to start), or -1 at the
// end. Hits closer than 8 bytes to the previous one are never examined.
Pos NextCommandPosition(const Replay& replay, std::uint8_t playerByte, Pos previousHit);

CommandRecord ReadCommand(const Replay& replay, Pos h);

struct LastCommand {
    int totalCommands = 0;  // its sequence number + 1; 0 when none was found
    int seconds = 0;        // its game time; 0 when none was found
};

struct LastCommands {
    std::vector<LastCommand> players;  // in list order
    int matchLastSeconds = 0;
};

// Each player's last command before the end, or before the player's AI takeover.
LastCommands FindLastCommands(const Replay& replay, const TickClock& clock, const std::vector<PlayerRecord>& players);

}  // namespace tarnwick
