// The shell's synthetic replays, built byte by byte.
#include "tests/app/ShellFixtures.h"

#include "replay/CommandStream.h"
#include "tests/support/CommandBytes.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick::test {

std::string ChatFreeMatchReplay() { return ChatFreeMatchReplay(u"Able", u"Baker", u"Charlie"); }

std::string ChatFreeMatchReplay(const std::u16string& first, const std::u16string& second, const std::u16string& third) {
    // The builder's header (file version 8, description byte 212) is detected as band 9.
    const CommandCodeTable codes = ChooseCommandCodeTable(9);
    const auto code = [&codes](CommandKind kind) { return codes.Code(kind); };
    const std::string body = TickMarkerBytes(9, 65) +
                             CommandBytes({.type = code(CommandKind::Produce), .playerByte = 232, .identifier = 100}) +
                             CommandBytes({.type = code(CommandKind::Retreat), .playerByte = 233}) +
                             CommandBytes({.type = code(CommandKind::Reinforce), .playerByte = 234});
    return ReplayBuilder()
        .AddPlayer({first, 2, 6})
        .AddPlayer({second, 2, 19})
        .AddPlayer({third, 2, 4})
        .Body(body)
        .Build();
}

}  // namespace tarnwick::test
