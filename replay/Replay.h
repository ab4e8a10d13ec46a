// The replay file held whole in memory, with the bounds-checked search and read primitives
// that every reader uses. Reads outside the bytes yield 0; failed searches yield -1.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tarnwick {

// Signed 32-bit offset into the replay; -1 stands for "not found".
using Pos = std::int32_t;
inline constexpr Pos kNotFound = -1;

struct Replay {
    std::string bytes;  // the whole file; zero bytes are ordinary content
};

inline Pos Size(const Replay& replay) {
    return replay.bytes.size() < static_cast<std::size_t>(INT32_MAX) ? static_cast<Pos>(replay.bytes.size()) : INT32_MAX;
}

// Lowest p >= from where seq occurs; a from below 0 searches from the start.
Pos Find(const Replay& replay, std::string_view seq, Pos from);
// The same search a block of 64 bytes at a time: what Find uses where the C library looks for a
// byte one at a time (Windows builds under Wine).
Pos FindByBlocks(const Replay& replay, std::string_view seq, Pos from);
// Highest p <= from where all of seq fits and occurs. A from of -1 (a failed search passed on)
// searches the whole replay; any lower from finds nothing.
Pos RFind(const Replay& replay, std::string_view seq, Pos from);
// The highest position where any of the (non-empty) sequences occurs in the whole replay: the
// largest of their RFind(..., -1) results.
Pos RFindAny(const Replay& replay, std::initializer_list<std::string_view> seqs);

// The reads sit here, inline, because every reader calls them in its inner loops; a read that
// lies wholly inside the bytes takes one load, one that crosses an edge goes byte by byte.
inline std::uint8_t Byte(const Replay& replay, Pos p) {
    if (p < 0 || p >= Size(replay)) return 0;
    return static_cast<std::uint8_t>(replay.bytes[static_cast<std::size_t>(p)]);
}
inline std::int8_t SignedByte(const Replay& replay, Pos p) { return static_cast<std::int8_t>(Byte(replay, p)); }

namespace detail {
// Little-endian, each byte read through Byte: positions near INT32_MAX must not overflow.
inline std::uint32_t LittleEndianAtEdge(const Replay& replay, Pos p, int count) {
    std::uint32_t value = 0;
    for (int k = count - 1; k >= 0; --k)
        value = value * 256u + (p > INT32_MAX - k ? 0u : Byte(replay, p + k));
    return value;
}
inline std::uint32_t LittleEndian(const Replay& replay, Pos p, int count) {
    if (p < 0 || p > Size(replay) - count) return LittleEndianAtEdge(replay, p, count);
    const auto* at = reinterpret_cast<const unsigned char*>(replay.bytes.data()) + p;
    std::uint32_t value = 0;
    for (int k = 0; k < count; ++k) value |= static_cast<std::uint32_t>(at[k]) << (8 * k);
    return value;
}
}  // namespace detail

inline std::uint32_t U16(const Replay& replay, Pos p) { return detail::LittleEndian(replay, p, 2); }
inline std::uint32_t U24(const Replay& replay, Pos p) { return detail::LittleEndian(replay, p, 3); }
inline std::uint32_t U32(const Replay& replay, Pos p) { return detail::LittleEndian(replay, p, 4); }
// The n bytes from p, restricted to the bytes that lie inside the replay.
std::string Slice(const Replay& replay, Pos p, Pos n);

}  // namespace tarnwick
