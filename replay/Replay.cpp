// Search and read primitives over the replay bytes.
#include "replay/Replay.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TARNWICK_SSE2 1
#endif

namespace tarnwick {

// Whole-file searches are common, forward and from the end, and the C libraries of Windows builds
// under Wine look for a byte one at a time: that made the library's scan ten times slower there.
// So the first byte is looked for 64 bytes a step with SSE2 where the processor has it (every
// x86-64 does), else eight bytes a step (the has-a-zero-byte test on the word xor the byte
// repeated); the last few bytes one at a time.
namespace {

#ifdef TARNWICK_SSE2
__m128i Equal16(const char* at, __m128i pattern) {
    return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), pattern);
}

// Bit k set where byte k of the 64 bytes from `at` is the pattern's.
std::uint64_t Matches64(const char* at, __m128i pattern) {
    const __m128i a = Equal16(at, pattern), b = Equal16(at + 16, pattern);
    const __m128i c = Equal16(at + 32, pattern), d = Equal16(at + 48, pattern);
    if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) == 0) return 0;
    const auto bits = [](__m128i v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(v))); };
    return bits(a) | bits(b) << 16 | bits(c) << 32 | bits(d) << 48;
}
#endif

bool WordHolds(const char* at, char c) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    const std::uint64_t x = word ^ (kOnes * static_cast<std::uint8_t>(c));
    return ((x - kOnes) & ~x & (kOnes << 7)) != 0;
}

// The first position in [p, end) holding c, else end.
Pos NextByte(const char* data, Pos p, Pos end, char c) {
#ifdef TARNWICK_SSE2
    const __m128i pattern = _mm_set1_epi8(c);
    for (; end - p >= 64; p += 64)
        if (const std::uint64_t found = Matches64(data + p, pattern)) return p + std::countr_zero(found);
#endif
    // A word that holds the byte stops the steps; the byte loop then finds it within the word.
    for (; end - p >= 8 && !WordHolds(data + p, c); p += 8) {}
    for (; p < end; ++p)
        if (data[p] == c) return p;
    return end;
}

// The last position in [0, p] holding c, else kNotFound.
Pos PreviousByte(const char* data, Pos p, char c) {
#ifdef TARNWICK_SSE2
    const __m128i pattern = _mm_set1_epi8(c);
    for (; p >= 63; p -= 64)
        if (const std::uint64_t found = Matches64(data + p - 63, pattern)) return p - std::countl_zero(found);
#endif
    for (; p >= 7 && !WordHolds(data + p - 7, c); p -= 8) {}
    for (; p >= 0; --p)
        if (data[p] == c) return p;
    return kNotFound;
}

Pos SearchForward(const char* data, Pos size, std::string_view seq, Pos p) {
    const Pos end = size - static_cast<Pos>(seq.size()) + 1;  // past the last start where seq fits
    for (; p < end; ++p) {
        p = NextByte(data, p, end, seq.front());
        if (p == end) break;
        if (std::memcmp(data + p, seq.data(), seq.size()) == 0) return p;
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
    for (Pos q = PreviousByte(data, p, seq.front()); q != kNotFound; q = PreviousByte(data, q - 1, seq.front()))
        if (std::memcmp(data + q, seq.data(), seq.size()) == 0) return q;
    return kNotFound;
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

std::string Slice(const Replay& replay, Pos p, Pos n) {
    if (n <= 0) return {};
    const std::int64_t begin = std::max<std::int64_t>(p, 0);
    const std::int64_t end = std::min<std::int64_t>(std::int64_t{p} + n, Size(replay));
    if (begin >= end) return {};
    return replay.bytes.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

}  // namespace tarnwick
