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

Pos Size(const Replay& replay);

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

std::uint8_t Byte(const Replay& replay, Pos p);
std::int8_t SignedByte(const Replay& replay, Pos p);
std::uint32_t U16(const Replay& replay, Pos p);
std::uint32_t U24(const Replay& replay, Pos p);
std::uint32_t U32(const Replay& replay, Pos p);
// The n bytes from p, restricted to the bytes that lie inside the replay.
std::string Slice(const Replay& replay, Pos p, Pos n);

}  // namespace tarnwick
