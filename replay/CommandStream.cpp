// The command framing: a hit of the player byte is a command when the bytes around it fit.
#include "replay/CommandStream.h"

#include <algorithm>

namespace tarnwick {
namespace {

// Codes per kind (index 4 to 32) for the band groups A, B, C and D.
constexpr std::uint8_t kCodes[4][kCommandCodeTableSize - 4] = {
    {42, 46, 7, 2, 41, 75, 88, 62, 93, 86, 50, 23, 52, 38, 40, 61, 37, 3, 0, 13, 43, 55, 83, 47, 0, 18, 44, 0, 0},
    {43, 47, 8, 2, 42, 79, 92, 63, 97, 90, 51, 23, 53, 39, 41, 62, 38, 3, 75, 13, 44, 56, 87, 48, 0, 18, 45, 0, 0},
    {49, 53, 9, 2, 48, 86, 99, 69, 104, 97, 57, 25, 59, 45, 47, 68, 44, 3, 81, 15, 50, 62, 94, 54, 17, 20, 51, 29, 30},
    {50, 54, 9, 2, 49, 87, 100, 70, 105, 98, 58, 25, 60, 46, 48, 69, 45, 3, 82, 15, 51, 63, 95, 55, 17, 20, 52, 29, 30},
};

int BandGroup(VersionBand band) {
    if (band <= 2) return 0;
    if (band <= 7) return 1;
    if (band == 8) return 2;
    return 3;
}

}  // namespace

CommandCodeTable ChooseCommandCodeTable(VersionBand band) {
    CommandCodeTable table;
    const int group = BandGroup(band);
    for (std::size_t i = 4; i < kCommandCodeTableSize; ++i) table.codes[i] = kCodes[group][i - 4];
    return table;
}

bool IsCommandCandidate(const Replay& replay, Pos h) {
    return Byte(replay, h + 1) == 3 && Byte(replay, h - 3) == 0 && Byte(replay, h - 2) != 0 &&
           Byte(replay, h - 4) != 0 && Byte(replay, h + 6) != 0;
}

Pos NextCommandPosition(const Replay& replay, std::uint8_t playerByte, Pos previousHit) {
    const std::string_view needle(reinterpret_cast<const char*>(&playerByte), 1);
    Pos s = previousHit;
    for (;;) {
        if (s > Size(replay) - 8) return kNotFound;
        const Pos h = Find(replay, needle, s + 8);
        if (h == kNotFound || IsCommandCandidate(replay, h)) return h;
        s = h;
    }
}

CommandRecord ReadCommand(const Replay& replay, Pos h) {
    CommandRecord command;
    command.position = h;
    command.length = Byte(replay, h + kLengthOffset);
    command.type = Byte(replay, h + kTypeOffset);
    command.sequence = static_cast<std::uint16_t>(U16(replay, h + kSequenceOffset));
    command.identifier = h + kIdentifierOffset + 1 < Size(replay) ? U16(replay, h + kIdentifierOffset) : 0;
    return command;
}

LastCommands FindLastCommands(const Replay& replay, const TickClock& clock, const std::vector<PlayerRecord>& players) {
    LastCommands result;
    for (const PlayerRecord& player : players) {
        LastCommand& last = result.players.emplace_back();
        const std::uint8_t b = static_cast<std::uint8_t>(player.playerByte);
        const std::string_view needle(reinterpret_cast<const char*>(&b), 1);
        const Pos takeover = player.tally.aiTakeoverPosition;
        // Commands in a record that a cut broke off are not read: their time and number may be half there.
        const Pos start = std::min(takeover != 0 ? takeover : Size(replay), WholeRecordsEnd(replay, clock));
        // Searching back: a command whose type byte is 232 or more is another player's byte,
        // and +6 = 14 marks a record that is not a command.
        for (Pos a = start - 1 >= 0 ? RFind(replay, needle, start - 1) : kNotFound; a != kNotFound;
             a = a - 1 >= 0 ? RFind(replay, needle, a - 1) : kNotFound) {
            const std::uint8_t type = Byte(replay, a - 2);
            const std::uint8_t after = Byte(replay, a + 6);
            if (Byte(replay, a + 1) == 3 && type != 0 && Byte(replay, a - 3) == 0 && Byte(replay, a - 4) != 0 &&
                after != 0 && after != 14 && type < 232) {
                last.totalCommands = static_cast<int>(U16(replay, a + 2)) + 1;
                last.seconds = TickTimeSeconds(replay, clock, a);
                break;
            }
        }
        if (last.seconds > result.matchLastSeconds) result.matchLastSeconds = last.seconds;
    }
    return result;
}

}  // namespace tarnwick
