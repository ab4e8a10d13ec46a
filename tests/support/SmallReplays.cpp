// Small complete replays shared by tests.
#include "tests/support/SmallReplays.h"

#include "tests/support/CommandRecordBytes.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick::test {

// Builds a two-player replay with default header fields, whose body is sixteen 0x11 filler bytes
// followed by one raw command of player byte 232, type 63.
std::string OneRetreatReplay() {
    return ReplayBuilder()
        .AddPlayer({.name = u"Able", .kind = 2, .faction = 6})
        .AddPlayer({.name = u"Otto", .kind = 2, .faction = 4})
        .Body(std::string(16, '\x11') + RawCommandBytes({.playerByte = 232, .length = 16, .type = 63}))
        .Build();
}

}  // namespace tarnwick::test
