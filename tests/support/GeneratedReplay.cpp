// GeneratedReplayBytes: commands of the common kinds, spread over ticks as a long match has them.
#include "tests/support/GeneratedReplay.h"

#include <cstdint>
#include <random>

#include "tests/support/CommandRecordBytes.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick::test {

std::string GeneratedReplayBytes(std::size_t targetBytes) {
    ReplayBuilder builder;
    builder.SecondChunkFile();
    const char16_t* names[] = {u"Able", u"Baker", u"Charlie", u"Dog", u"Easy", u"Fox", u"George", u"How"};
    const std::uint8_t factions[] = {6, 19, 6, 19, 4, 17, 4, 17};
    for (int i = 0; i < 8; ++i) builder.AddPlayer({.name = names[i], .kind = 2, .faction = factions[i]});
    const std::uint8_t types[] = {45, 3, 87, 95, 63, 55, 54, 51};  // move, produce, build, ability, retreat ...
    // The fixed seed 7 makes the same targetBytes give the same bytes on every run.
    std::mt19937 random(7);
    std::string body;
    std::uint16_t sequence[8] = {};
    // Ticks are added until the body reaches targetBytes, so the body can pass it by up to one
    // tick's bytes.
    for (std::uint32_t tick = 1; body.size() < targetBytes; ++tick) {
        std::string commands;
        // Zero to three commands per tick; a draw of 0 leaves a tick with only filler.
        for (int k = static_cast<int>(random() % 4); k > 0; --k) {
            const int player = static_cast<int>(random() % 8);
            commands += RawCommandBytes({.playerByte = static_cast<std::uint8_t>(232 + player),
                                         .length = 38,
                                         .type = types[random() % 8],
                                         .sequence = sequence[player]++,
                                         .identifier = static_cast<std::uint16_t>(random() % 400)});
        }
        body += TickRecord(tick, commands + std::string(40, '\x11'));
    }
    // The match length is set from the body size, one tick per 60 bytes.
    builder.LengthTicks(static_cast<std::uint32_t>(body.size() / 60));
    builder.Body(body);
    return builder.Build();
}

}  // namespace tarnwick::test
