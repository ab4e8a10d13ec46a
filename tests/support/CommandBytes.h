// Writes command records byte by byte in the shape the command walk accepts, for scan fixtures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick::test {

// A stored world position: x at +0, height at +4, z at +8 from `offset` (counted from the player byte).
struct CommandPoint {
    int offset = 0;
    float x = 0;
    float z = 0;
};

struct CommandFields {
    std::uint8_t type = 0;
    std::uint8_t length = 17;
    std::uint8_t playerByte = 232;  // 232 + slot
    std::uint16_t sequence = 1;
    std::uint16_t identifier = 0;
    std::uint8_t byte8 = 0x11;
    std::uint8_t byte16 = 0x11;
    std::vector<CommandPoint> points;
    // Bytes from the length byte (4 before the player byte) to the record's end. 27 and 34 are
    // the distances of back-to-back moves in the old and new layouts. 0: just long enough; a
    // smaller size cuts the record off, as at the end of a file.
    int size = 0;
};

// The player byte lies 4 bytes into the returned record. Filler bytes are 0x11, which is
// neither a player byte nor part of a tick marker.
std::string CommandBytes(const CommandFields& fields);

// A tick marker of the band (the 00 00 00 20 kind with the tick number right after it for bands
// 7 to 9, the 00 00 00 80 kind with one byte between for bands 0 to 2) carrying `seconds`.
std::string TickMarkerBytes(int band, int seconds);

}  // namespace tarnwick::test
