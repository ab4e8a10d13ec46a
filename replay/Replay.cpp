// Search and read primitives over the replay bytes.
#include "replay/Replay.h"

#include <algorithm>
#include <cstring>

namespace tarnwick {

Pos Size(const Replay& replay) {
    return static_cast<Pos>(std::min<std::size_t>(replay.bytes.size(), INT32_MAX));
}

// Whole-file searches from the end are common. They test 64-byte blocks for a first byte eight
// bytes at a time (the has-a-zero-byte test on the word xor the byte repeated) and look closer
// only at blocks that hold one.
namespace {

constexpr Pos kBlock = 64;

bool BlockHolds(const char* block, char c) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    const std::uint64_t pattern = kOnes * static_cast<std::uint8_t>(c);
    std::uint64_t found = 0;
    for (Pos i = 0; i < kBlock; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, block + i, sizeof word);
        const std::uint64_t x = word ^ pattern;
        found |= (x - kOnes) & ~x & (kOnes << 7);
    }
    return found != 0;
}

// The highest q <= p where `matchesAt` holds, looking closer only at blocks that `mayHold`.
template <typename BlockTest, typename Match>
Pos SearchBackward(const char* data, Pos p, BlockTest mayHold, Match matchesAt) {
    while (p >= kBlock) {
        if (mayHold(data + p - kBlock + 1))
            for (Pos q = p; q > p - kBlock; --q)
                if (matchesAt(q)) return q;
        p -= kBlock;
    }
    for (; p >= 0; --p)
        if (matchesAt(p)) return p;
    return kNotFound;
}

// Forward, a block of 64 bytes at a time: the C libraries of Windows builds under Wine look for a
// byte one at a time, and whole-file searches would make the library scan ten times slower there.
Pos SearchForward(const char* data, Pos size, std::string_view seq, Pos p) {
    const auto length = static_cast<Pos>(seq.size());
    const Pos last = size - length;
    const char first = seq.front();
    while (p <= last) {
        if (p + kBlock <= size && !BlockHolds(data + p, first)) {
            p += kBlock;
            continue;
        }
        for (const Pos end = std::min(p + kBlock, last + 1); p < end; ++p)
            if (data[p] == first && std::memcmp(data + p, seq.data(), seq.size()) == 0) return p;
    }
    return kNotFound;
}

}  // namespace

Pos FindByBlocks(const Replay& replay, std::string_view seq, Pos from) {
    const Pos size = Size(replay);
    if (seq.empty() || from >= size) return kNotFound;
    return SearchForward(replay.bytes.data(), size, seq, std::max<Pos>(from, 0));
}

Pos Find(const Replay& replay, std::string_view seq, Pos from) {
#if defined(_WIN32)
    return FindByBlocks(replay, seq, from);
#else
    const Pos size = Size(replay);
    if (seq.empty() || from >= size) return kNotFound;
    // glibc's memchr is faster still.
    const std::string_view hay(replay.bytes.data(), static_cast<std::size_t>(size));
    const std::size_t p = hay.find(seq, static_cast<std::size_t>(std::max<Pos>(from, 0)));
    return p == std::string_view::npos ? kNotFound : static_cast<Pos>(p);
#endif
}

Pos RFind(const Replay& replay, std::string_view seq, Pos from) {
    const Pos size = Size(replay);
    const auto length = static_cast<Pos>(seq.size());
    if (seq.empty() || from < kNotFound || length > size) return kNotFound;
    const Pos last = size - length;
    const Pos p = from == kNotFound ? last : std::min(from, last);
    const char* data = replay.bytes.data();
    const char first = seq[0];
    const auto matchesAt = [&](Pos q) {
        return data[q] == first && std::memcmp(data + q, seq.data(), seq.size()) == 0;
    };
    return SearchBackward(data, p, [first](const char* block) { return BlockHolds(block, first); }, matchesAt);
}

Pos RFindAny(const Replay& replay, std::initializer_list<std::string_view> seqs) {
    // The hits are few and mostly near the start (the player data), so forward searches for a
    // first byte (memchr) beat a walk back over the whole file block by block.
    Pos last = kNotFound;
    for (const std::string_view seq : seqs) {
        if (seq.empty()) continue;
        for (Pos p = Find(replay, seq, 0); p != kNotFound; p = Find(replay, seq, p + 1)) last = std::max(last, p);
    }
    return last;
}

std::uint8_t Byte(const Replay& replay, Pos p) {
    if (p < 0 || p >= Size(replay)) return 0;
    return static_cast<std::uint8_t>(replay.bytes[static_cast<std::size_t>(p)]);
}

std::int8_t SignedByte(const Replay& replay, Pos p) {
    return static_cast<std::int8_t>(Byte(replay, p));
}

// Positions near INT32_MAX must not overflow when the next bytes are addressed.
static Pos Next(Pos p, Pos k) { return p > INT32_MAX - k ? kNotFound : p + k; }

std::uint32_t U16(const Replay& replay, Pos p) {
    return Byte(replay, p) + 256u * Byte(replay, Next(p, 1));
}

std::uint32_t U24(const Replay& replay, Pos p) {
    return U16(replay, p) + 65536u * Byte(replay, Next(p, 2));
}

std::uint32_t U32(const Replay& replay, Pos p) {
    return U24(replay, p) + 16777216u * Byte(replay, Next(p, 3));
}

std::string Slice(const Replay& replay, Pos p, Pos n) {
    if (n <= 0) return {};
    const std::int64_t begin = std::max<std::int64_t>(p, 0);
    const std::int64_t end = std::min<std::int64_t>(std::int64_t{p} + n, Size(replay));
    if (begin >= end) return {};
    return replay.bytes.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

}  // namespace tarnwick
