// Command records and tick markers for scan fixtures.
#include "tests/support/CommandBytes.h"

#include <algorithm>
#include <bit>

#include "tests/support/ReplayBuilder.h"

namespace tarnwick::test {
namespace {

constexpr int kPlayerByteAt = 4;

void Put(std::string& bytes, int at, const std::string& value) {
    bytes.replace(static_cast<std::size_t>(at), value.size(), value);
}

}  // namespace

std::string CommandBytes(const CommandFields& fields) {
    int end = kPlayerByteAt + 12;  // the identifier's two bytes at +10
    for (const CommandPoint& p : fields.points) end = std::max(end, kPlayerByteAt + p.offset + 12);
    end = std::max(end, kPlayerByteAt + 17);  // the detail byte at +16
    std::string bytes(static_cast<std::size_t>(std::max(end, fields.size)), '\x11');
    const int h = kPlayerByteAt;
    // The detail byte comes first: a position field may cover it.
    bytes[static_cast<std::size_t>(h + 16)] = static_cast<char>(fields.byte16);
    for (const CommandPoint& p : fields.points) {
        Put(bytes, h + p.offset, LE32(std::bit_cast<std::uint32_t>(p.x)));
        Put(bytes, h + p.offset + 4, LE32(std::bit_cast<std::uint32_t>(1.0f)));  // height, never read
        Put(bytes, h + p.offset + 8, LE32(std::bit_cast<std::uint32_t>(p.z)));
    }
    bytes[0] = static_cast<char>(fields.length);
    bytes[1] = '\0';
    bytes[2] = static_cast<char>(fields.type);
    bytes[static_cast<std::size_t>(h)] = static_cast<char>(fields.playerByte);
    bytes[static_cast<std::size_t>(h + 1)] = '\x03';  // high byte of the player identifier 1000 + slot
    Put(bytes, h + 2, LE16(fields.sequence));
    bytes[static_cast<std::size_t>(h + 8)] = static_cast<char>(fields.byte8);
    Put(bytes, h + 10, LE16(fields.identifier));
    bytes.resize(static_cast<std::size_t>(fields.size != 0 ? fields.size : end));
    return bytes;
}

std::string TickMarkerBytes(int band, int seconds) {
    const auto tick = static_cast<std::uint32_t>(seconds * 8);
    if (band >= 7) return std::string("\x01\0\0\0\x20", 5) + LE16(tick) + std::string(2, '\0');
    const char* marker = band <= 2 ? "\x01\0\0\0\x80" : "\x01\0\0\0\x20";
    return std::string(marker, 5) + "\x09" + LE16(tick) + std::string(2, '\0');
}

}  // namespace tarnwick::test
