// Command framing: the accept test, the 8-byte step, code tables per band group, last commands.
#include <gtest/gtest.h>

#include "replay/CommandStream.h"
#include "tests/support/CommandRecordBytes.h"

namespace tarnwick {
namespace {

using test::RawCommand;
using test::RawCommandBytes;

// Collects every accepted hit for one player byte in file order. The first search starts at 0, and
// each later one starts from the previous hit, so the loop ends only because NextCommandPosition
// moves past the position it is given before it returns the next hit.
std::vector<Pos> Walk(const Replay& r, std::uint8_t playerByte) {
    std::vector<Pos> hits;
    for (Pos h = NextCommandPosition(r, playerByte, 0); h != kNotFound; h = NextCommandPosition(r, playerByte, h))
        hits.push_back(h);
    return hits;
}

// Each case changes one field of an otherwise default record. The plain record must give exactly
// one hit. A zero type, a zero length, or a zero byte six after the player byte must give none.
// 232 is 0xE8, the player byte the default record carries.
TEST(CommandStream, AcceptTestRejectsZeroTypeLengthAndAfterByte) {
    struct Case { const char* name; RawCommand command; bool accepted; } cases[] = {
        {"plain", {}, true},
        {"type 0", {.type = 0}, false},
        {"length 0", {.length = 0}, false},
        {"byte +6 is 0", {.afterByte = 0}, false},
    };
    for (const auto& c : cases) {
        // Sixteen 0x11 bytes come before the record, so the record does not start at offset 0.
        const Replay r{std::string(16, '\x11') + RawCommandBytes(c.command)};
        EXPECT_EQ(Walk(r, 232).size(), c.accepted ? 1u : 0u) << c.name;
    }
}

TEST(CommandStream, HitsCloserThanEightBytesAreNeverExamined) {
    // A rejected hit five bytes before a good command hides it.
    std::string bytes(16, '\x11');
    bytes += '\xe8';                     // rejected: +1 holds the next command's length, not 3
    bytes += RawCommandBytes({});        // its player byte lands 5 bytes after the rejected hit
    // The rejected hit is at 16. The real player byte is at 21, which is inside the eight bytes
    // after that hit, so the search steps past it and finds nothing.
    EXPECT_TRUE(Walk(Replay{bytes}, 232).empty());

    // Two whole records back to back are far enough apart for both to be examined. The second hit
    // reading sequence 2 shows that hits come in file order.
    std::string spaced = std::string(16, '\x11') + RawCommandBytes({.sequence = 1}) + RawCommandBytes({.sequence = 2});
    const std::vector<Pos> hits = Walk(Replay{spaced}, 232);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(ReadCommand(Replay{spaced}, hits[1]).sequence, 2);
}

TEST(CommandStream, ReadCommandFieldsAndIdentifierPastTheEnd) {
    const std::string bytes = std::string(16, '\x11') + RawCommandBytes({.length = 18, .type = 90, .sequence = 513, .identifier = 289});
    const Replay r{bytes};
    // ReadCommand takes the player byte's position, not the record's start, so the offset from the
    // support header is added to the 16 padding bytes.
    const CommandRecord c = ReadCommand(r, 16 + test::kRawCommandPlayerByteOffset);
    EXPECT_EQ(c.length, 18);
    EXPECT_EQ(c.type, 90);
    EXPECT_EQ(c.sequence, 513);
    EXPECT_EQ(c.identifier, 289u);
    // Cutting the bytes here leaves the identifier incomplete. ReadCommand then reports 0 rather
    // than reading past the end.
    const Replay cut{bytes.substr(0, 16 + test::kRawCommandPlayerByteOffset + 11)};  // +11 is just past the end
    EXPECT_EQ(ReadCommand(cut, 16 + test::kRawCommandPlayerByteOffset).identifier, 0u);
}

// Each row is a band from a group that shares one table: bands 0 and 2, 3 and 7, 8 alone, then 9
// and 12. A code of 0 means the kind does not exist in that group. Produce is 3 in every group.
TEST(CommandStream, CodeTablePerBandGroup) {
    struct Case { VersionBand band; std::uint8_t attack, callIn, unitCommandSecond, directFire, obtain; } cases[] = {
        {0, 42, 0, 0, 0, 86}, {2, 42, 0, 0, 0, 86}, {3, 43, 75, 0, 0, 90}, {7, 43, 75, 0, 0, 90},
        {8, 49, 81, 17, 30, 97}, {9, 50, 82, 17, 30, 98}, {12, 50, 82, 17, 30, 98},
    };
    for (const auto& c : cases) {
        const CommandCodeTable t = ChooseCommandCodeTable(c.band);
        EXPECT_EQ(t.Code(CommandKind::Attack), c.attack) << int(c.band);
        EXPECT_EQ(t.Code(CommandKind::CallIn), c.callIn) << int(c.band);
        EXPECT_EQ(t.Code(CommandKind::UnitCommandSecond), c.unitCommandSecond) << int(c.band);
        EXPECT_EQ(t.Code(CommandKind::DirectFire), c.directFire) << int(c.band);
        EXPECT_EQ(t.Code(CommandKind::ObtainSpecialAbility), c.obtain) << int(c.band);
        EXPECT_EQ(t.Code(CommandKind::Produce), 3);
        // In bands 0 and 2 the CallIn code is 0, so Is must treat a zero code as absent rather
        // than match a type byte of 0.
        EXPECT_FALSE(t.Is(CommandKind::CallIn, 0));  // a missing kind never matches
    }
}

// Tick markers for band 3: 00 00 00 20 followed by a 16-bit tick number at +5.
std::string Tick(std::uint16_t tick) {
    // Ten bytes: 01, the 00 00 00 20 pattern, 09, the tick low byte then high byte, and two zero
    // bytes. For example, Tick(160) puts A0 00 at offsets 6 and 7.
    return std::string("\x01\0\0\0\x20\x09", 6) + std::string(1, char(tick & 0xFF)) + char(tick >> 8) + std::string(2, '\0');
}

// The expected numbers line up as sequence + 1 for totalCommands and the preceding tick / 8 for
// seconds. Player 0's last accepted command is sequence 9 after tick 160, giving 10 and 20. The
// three records after Tick(240) are not counted for player 0 (a type of 233, a 14 at +6, a player
// byte of 233), so its time does not become 30.
TEST(CommandStream, LastCommandSkipsForeignTypesAndStopsAtTheTakeover) {
    const std::string bytes = std::string(16, '\x11') + Tick(80) + RawCommandBytes({.sequence = 4}) + Tick(160) +
                              RawCommandBytes({.sequence = 9}) + Tick(240) +
                              RawCommandBytes({.type = 233, .sequence = 50}) +   // a type byte of another player
                              RawCommandBytes({.sequence = 51, .afterByte = 14}) +  // +6 = 14: no command
                              RawCommandBytes({.playerByte = 233, .sequence = 7});
    const Replay r{bytes};
    // Band 3 is the band whose tick marker layout Tick writes.
    const TickClock clock = MakeTickClock(r, 3);
    std::vector<PlayerRecord> players(3);
    players[0].playerByte = 232;
    players[1].playerByte = 232;
    // The pattern is the player byte 232, the byte 3 that follows it, and the low sequence byte 9.
    // Its first match is the sequence-9 record, so player 1 stops before it and keeps sequence 4
    // after tick 80: 5 commands and 10 seconds.
    players[1].tally.aiTakeoverPosition = Find(r, std::string_view("\xe8\x03\x09", 3), 0);  // the sequence-9 command
    players[2].playerByte = 234;  // no commands at all
    const LastCommands last = FindLastCommands(r, clock, players);
    // 20 is the latest time any player reaches, which is player 0's 160 / 8.
    EXPECT_EQ(last.matchLastSeconds, 20);
    const struct { int totalCommands, seconds; } expected[] = {{10, 20}, {5, 10}, {0, 0}};
    ASSERT_EQ(last.players.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(last.players[i].totalCommands, expected[i].totalCommands) << i;
        EXPECT_EQ(last.players[i].seconds, expected[i].seconds) << i;
    }
}

}  // namespace
}  // namespace tarnwick
