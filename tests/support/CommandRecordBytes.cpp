// Bytes of a minimal command: length at -4, 0 at -3, type at -2, player byte, 3, sequence,
// a non-zero byte at +6, identifier at +10; filler avoids the player-byte range 232-239.
#include "tests/support/CommandRecordBytes.h"

#include "tests/support/ReplayBuilder.h"

namespace tarnwick::test {

std::string RawCommandBytes(const RawCommand& c) {
    std::string bytes;
    bytes += static_cast<char>(c.length);
    bytes += '\0';
    bytes += static_cast<char>(c.type);
    bytes += '\x01';
    bytes += static_cast<char>(c.playerByte);
    bytes += '\x03';
    bytes += LE16(c.sequence);
    bytes += std::string(2, '\x11');
    bytes += static_cast<char>(c.afterByte);
    bytes += std::string(3, '\x11');
    bytes += LE16(c.identifier);
    bytes += std::string(8, '\x11');
    return bytes;
}

}  // namespace tarnwick::test
