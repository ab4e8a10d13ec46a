// The search and read primitives: results at the edges, and no read outside the bytes.
#include <gtest/gtest.h>

#include "replay/Replay.h"

namespace tarnwick {
namespace {

Replay Make(const std::string& bytes) { return Replay{bytes}; }

TEST(ReplayPrimitives, FindTakesTheFirstHitAtOrAfterFrom) {
    const Replay r = Make(std::string("abcabc\0abc", 10));
    struct Case { const char* seq; Pos from; Pos expected; } cases[] = {
        {"abc", 0, 0}, {"abc", 1, 3}, {"abc", 4, 7}, {"abc", 8, -1},
        {"abc", -1, 0},   // a failed search passed on starts at the beginning
        {"abc", 100, -1}, {"x", 0, -1}, {"", 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Find(r, c.seq, c.from), c.expected) << c.seq << " from " << c.from;
        EXPECT_EQ(FindByBlocks(r, c.seq, c.from), c.expected) << c.seq << " from " << c.from;
    }
    EXPECT_EQ(Find(r, std::string_view("\0a", 2), 0), 6);
    EXPECT_EQ(FindByBlocks(r, std::string_view("\0a", 2), 0), 6);
}

TEST(ReplayPrimitives, FindByBlocksFindsWhatFindFinds) {
    // Hits on each side of every 64-byte block edge, at the very end, and cut off by the end.
    for (const std::size_t size : {0u, 1u, 63u, 64u, 65u, 127u, 128u, 200u}) {
        for (std::size_t at = 0; at + 1 < size + 3; at += 7) {
            std::string bytes(size, '\x11');
            bytes.replace(std::min(at, size), 4, "DATA");
            bytes.resize(size);
            const Replay r = Make(bytes);
            for (const Pos from : {0, 1, 63, 64, 65, static_cast<Pos>(at)})
                for (const char* seq : {"DATA", "D", "ATA", "DATAX", "\x11" "D"})
                    EXPECT_EQ(FindByBlocks(r, seq, from), Find(r, seq, from)) << size << " " << at << " " << from << " " << seq;
        }
    }
}

TEST(ReplayPrimitives, RFindTakesTheLastHitThatStartsAtOrBeforeFrom) {
    const Replay r = Make("abcabcab");
    struct Case { const char* seq; Pos from; Pos expected; } cases[] = {
        {"abc", -1, 3},   // whole string
        {"abc", 2, 0}, {"abc", 3, 3}, {"abc", 100, 3},
        {"ab", -1, 6},    // fits at the very end
        {"abcab", 7, 3},
        {"abc", -2, -1},  // below -1 finds nothing rather than wrapping around
        {"zz", -1, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(RFind(r, c.seq, c.from), c.expected) << c.seq << " from " << c.from;
}

// Hits on each side of every 16- and 64-byte step from the end, first and last bytes included,
// against a plain walk back.
TEST(ReplayPrimitives, RFindFindsWhatAWalkBackFinds) {
    for (const std::size_t size : {0u, 1u, 15u, 16u, 63u, 64u, 65u, 129u, 200u}) {
        for (std::size_t at = 0; at < size + 2; at += 5) {
            std::string bytes(size, '\x11');
            bytes.replace(std::min(at, size), 4, "DATA");
            bytes.resize(size);
            const Replay r = Make(bytes);
            for (const Pos from : {-1, 0, 3, 15, 16, 63, 64, 100, static_cast<Pos>(at)}) {
                for (const std::string_view seq : {"DATA", "D", "A", "\x11" "D"}) {
                    Pos expected = kNotFound;
                    const Pos last = static_cast<Pos>(bytes.size()) - static_cast<Pos>(seq.size());
                    for (Pos q = from == -1 ? last : std::min(from, last); q >= 0 && expected == kNotFound; --q)
                        if (bytes.compare(static_cast<std::size_t>(q), seq.size(), seq) == 0) expected = q;
                    EXPECT_EQ(RFind(r, seq, from), expected) << size << " " << at << " " << from << " " << seq;
                }
            }
        }
    }
}

// The one-pass search must give the largest of the single searches, on either side of its
// 64-byte blocks and at the very end.
TEST(ReplayPrimitives, RFindAnyIsTheLastHitOfAnySequence) {
    for (const std::size_t filler : {0u, 5u, 63u, 64u, 65u, 200u}) {
        for (const std::size_t tail : {0u, 1u, 70u}) {
            const Replay r = Make(std::string(filler, 'x') + "Company axis" + std::string(filler, 'y') + "allie" +
                                  std::string(tail, 'z') + "ax");
            const Pos expected = std::max({RFind(r, "Company", -1), RFind(r, "axis", -1), RFind(r, "allies", -1)});
            EXPECT_EQ(RFindAny(r, {"Company", "axis", "allies"}), expected) << filler << " " << tail;
            EXPECT_EQ(RFindAny(r, {"", "ax"}), static_cast<Pos>(Size(r)) - 2);
        }
    }
    EXPECT_EQ(RFindAny(Make("Company"), {"allies", "Company"}), 0);
    EXPECT_EQ(RFindAny(Make("abc"), {"abcd", "zz"}), -1);
}

TEST(ReplayPrimitives, ReadsOutsideTheBytesYieldZero) {
    const Replay r = Make("\x01\x02\x03\xff");
    EXPECT_EQ(Byte(r, 0), 1);
    EXPECT_EQ(Byte(r, 3), 255);
    EXPECT_EQ(SignedByte(r, 3), -1);
    EXPECT_EQ(Byte(r, -1), 0);
    EXPECT_EQ(Byte(r, 4), 0);
    EXPECT_EQ(U16(r, 0), 0x0201u);
    EXPECT_EQ(U24(r, 1), 0xff0302u);
    EXPECT_EQ(U24(r, 2), 0x00ff03u);  // the third byte lies past the end
    EXPECT_EQ(U16(r, -1), 0x0100u);   // the byte at -1 reads as 0
    EXPECT_EQ(U32(r, INT32_MAX), 0u);
    EXPECT_EQ(U32(Replay{}, 0), 0u);
}

// Wide reads inside the bytes and across either edge are the bytes read one at a time.
TEST(ReplayPrimitives, WideReadsAreTheirBytesInLittleEndianOrder) {
    const Replay r = Make("\x81\x02\xf3\x04\x05\xa6\x07");
    const auto bytewise = [&](Pos p, int count) {
        std::uint32_t value = 0;
        for (int k = 0; k < count; ++k) value |= static_cast<std::uint32_t>(Byte(r, p + k)) << (8 * k);
        return value;
    };
    for (Pos p = -5; p <= Size(r) + 1; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(U16(r, p), bytewise(p, 2));
        EXPECT_EQ(U24(r, p), bytewise(p, 3));
        EXPECT_EQ(U32(r, p), bytewise(p, 4));
    }
    EXPECT_EQ(U32(r, 1), 0x0504f302u);
}

TEST(ReplayPrimitives, SliceKeepsToTheBytes) {
    const Replay r = Make("abcdef");
    EXPECT_EQ(Slice(r, 1, 3), "bcd");
    EXPECT_EQ(Slice(r, 4, 10), "ef");
    EXPECT_EQ(Slice(r, -2, 4), "ab");
    EXPECT_EQ(Slice(r, 6, 1), "");
    EXPECT_EQ(Slice(r, 2, -1), "");
    EXPECT_EQ(Slice(r, INT32_MAX, INT32_MAX), "");
}

}  // namespace
}  // namespace tarnwick
