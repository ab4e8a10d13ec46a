// A minimal command record as the command walk accepts it, for framing-level fixtures.
#pragma once

#include <cstdint>
#include <string>

namespace tarnwick::test {

struct RawCommand {
    std::uint8_t playerByte = 232;
    std::uint8_t length = 20;
    std::uint8_t type = 3;
    std::uint16_t sequence = 0;
    std::uint16_t identifier = 0;
    std::uint8_t afterByte = 1;  // at +6; 0 makes the hit no command
};

// 24 bytes: the player byte sits at offset 4 of the returned string.
std::string RawCommandBytes(const RawCommand& command);
inline constexpr int kRawCommandPlayerByteOffset = 4;

}  // namespace tarnwick::test
