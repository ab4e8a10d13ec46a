// The shell's synthetic replays, built byte by byte.
#include "tests/app/ShellFixtures.h"

#include <utility>

#include "replay/CommandStream.h"
#include "tests/support/CommandBytes.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick::test {

// Delegates with the default names, in the order first, second, third.
std::string ChatFreeMatchReplay() { return ChatFreeMatchReplay(u"Able", u"Baker", u"Charlie"); }

std::string ChatFreeMatchReplay(const std::u16string& first, const std::u16string& second, const std::u16string& third) {
    // The builder's header (file version 8, description byte 212) is detected as band 9.
    const CommandCodeTable codes = ChooseCommandCodeTable(9);
    // Maps a command kind to its type byte under band 9, the band the builder's header is detected
    // as.
    const auto code = [&codes](CommandKind kind) { return codes.Code(kind); };
    // Each player byte goes with one player added below, in order: 232 for the first, 233 for the
    // second, 234 for the third. The closing marker at 600 seconds makes the recording reach 10
    // minutes.
    const std::string body = TickMarkerBytes(9, 65) +
                             CommandBytes({.type = code(CommandKind::Produce), .playerByte = 232, .identifier = 100}) +
                             CommandBytes({.type = code(CommandKind::Retreat), .playerByte = 233}) +
                             CommandBytes({.type = code(CommandKind::Reinforce), .playerByte = 234}) +
                             TickMarkerBytes(9, 600);  // the recording reaches the stated 10 minutes
    // The three players are added in the order that the player bytes 232 to 234 refer to.
    return ReplayBuilder()
        .AddPlayer({first, 2, 6})
        .AddPlayer({second, 2, 19})
        .AddPlayer({third, 2, 4})
        .Body(body)
        .Build();
}

// The only tick marker, at 600 seconds, comes before the moves, so all three happen at 00:10:00
// and nothing earlier exists. LengthTicks(8 * 700) is 5,600 ticks for the stated 00:11:40, which
// is 700 seconds.
std::string LateMovesReplay() {
    const CommandCodeTable codes = ChooseCommandCodeTable(9);
    std::string body = TickMarkerBytes(9, 600);
    // Band 9 keeps the move's target 14 bytes after the player byte.
    for (const auto& [x, z] : {std::pair{10.0f, -20.0f}, std::pair{50.0f, 40.0f}, std::pair{-60.0f, 30.0f}})
        body += CommandBytes({.type = codes.Code(CommandKind::AttackMove), .playerByte = 232, .points = {{14, x, z}}});
    return ReplayBuilder().AddPlayer({u"Able", 2, 6}).AddPlayer({u"Charlie", 2, 4}).LengthTicks(8 * 700).Body(body).Build();
}

namespace {

// Able starts producing `commands` times at 00:01:05.
std::string ProducingBody(const CommandCodeTable& codes, int commands) {
    // One marker at 65 seconds, then `commands` Produce commands from player byte 232 with
    // sequence numbers 1 to `commands`; with zero commands only the marker is left.
    std::string body = TickMarkerBytes(9, 65);
    for (int i = 0; i < commands; ++i)
        body += CommandBytes({.type = codes.Code(CommandKind::Produce), .playerByte = 232,
                              .sequence = static_cast<std::uint16_t>(i + 1), .identifier = 100});
    return body;
}

// Wraps a body in a replay of two players, so 232 is Able and 233 is Charlie.
std::string AbleAndCharlie(const std::string& body) {
    return ReplayBuilder().AddPlayer({u"Able", 2, 6}).AddPlayer({u"Charlie", 2, 4}).Body(body).Build();
}

}  // namespace

// Builds the producing body under band 9, then wraps it for the two players.
std::string LongCommandLogReplay(int commands) { return AbleAndCharlie(ProducingBody(ChooseCommandCodeTable(9), commands)); }

// After the producing commands, a marker at 600 seconds and one Retreat from player byte 233, the
// second player added (Charlie), give the log a distinct last line.
std::string LongCommandLogEndingLateReplay(int commands) {
    const CommandCodeTable codes = ChooseCommandCodeTable(9);
    return AbleAndCharlie(ProducingBody(codes, commands) + TickMarkerBytes(9, 600) +
                          CommandBytes({.type = codes.Code(CommandKind::Retreat), .playerByte = 233}));
}

}  // namespace tarnwick::test
