// Stored world coordinates: a float known by its three high-order bytes.
#include "replay/WorldPosition.h"

#include <cstdint>

namespace tarnwick {

double DecodeCoordinate(std::uint8_t top, std::uint8_t second, std::uint8_t third) {
    // The sign and the exponent's high bits sit in the top byte; the exponent's low bit is the
    // second byte's top bit, so each exponent row splits at 128.
    const double a2 = second;
    const bool high = second >= 128;
    double magnitude = 0.0;
    switch (top & 0x7F) {
        case 0x40: magnitude = high ? 4 + (a2 - 128) / 32 : 2 + a2 / 64; break;
        case 0x41: magnitude = high ? 16 + (a2 - 128) / 8 : 8 + a2 / 16; break;
        case 0x42: magnitude = high ? 64 + (a2 - 128) / 2 : 32 + a2 / 4; break;
        case 0x43: magnitude = high ? 256 + 2 * (a2 - 128) + third / 128.0 : 128 + a2; break;
        default: return 0.0;
    }
    return (top & 0x80) != 0 ? -magnitude : magnitude;
}

double ReadWorldCoordinate(const Replay& replay, std::int64_t p) {
    if (p < 0 || p > INT32_MAX - 3) return 0.0;
    const Pos at = static_cast<Pos>(p);
    return DecodeCoordinate(Byte(replay, at + 3), Byte(replay, at + 2), Byte(replay, at + 1));
}

}  // namespace tarnwick
