// Matches of players named in many scripts.
#include "tests/support/NamedPlayersReplay.h"

#include "tests/support/CommandBytes.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick::test {

const std::vector<NamedMatch>& NamedMatches() {
    // A function-local static, built on the first call and returned by reference on later calls.
    static const std::vector<NamedMatch> matches = {
        // "김민" starts "김민준", whose next unit (U+C900) has the low byte 0, which reads like a
        // sender byte after the shorter name.
        {"Cyrillic, Greek, Hangul and a Hangul prefix", {u"ИванПетровичЖЖ", u"Αλέξανδρος", u"김민준", u"김민"}},
        {"Chinese, emoji, combining marks, Arabic", {u"王小明", u"Red™ 🏅", u"Zoe\u0308 Jose\u0301", u"محمد علي"}},
        {"one letter, its own prefix, a Cyrillic prefix", {u"Ж", u"ЖЖ", u"Ива", u"Иван"}},
        {"Hebrew, a Latin prefix, a symbol", {u"שלום", u"Kim", u"Kimberly", u"♠"}},
    };
    return matches;
}

// Each player 232 + i produces Engineers at ticks 8, 16, 24 and 32. Chat follows at ticks 80 to
// 104: the first two names on channel 0 and the last two on channel 1. After tick 160 come three
// message records: one from names[0], one from kOutsiderName, and one with an empty sender whose
// lag notice names names[3].
std::string NamedPlayersReplay(const FourNames& names) {
    constexpr std::uint8_t kProduce = 3;      // the current release's command code
    constexpr std::uint16_t kEngineers = 0xa;
    std::string stream;
    for (std::uint8_t i = 0; i < 4; ++i) {
        const auto playerByte = static_cast<std::uint8_t>(232 + i);
        stream += TickRecord(8u * (i + 1u), CommandBytes({.type = kProduce, .playerByte = playerByte, .identifier = kEngineers}));
    }
    for (std::uint32_t i = 0; i < 4; ++i) {
        stream += TickRecord(8u * (10u + i), "");
        stream += ChatLine(names[i], static_cast<int>(232 + i), i < 2 ? 0 : 1, u"line " + std::u16string(1, u'0' + i));
    }
    stream += TickRecord(8u * 20u, "");
    stream += MessageRecord(names[0], 0, 3, 4, u"psst");
    stream += MessageRecord(kOutsiderName, 0, 3, 3, u"hello");
    stream += MessageRecord(u"", 0, 2, 2, u"Waiting for player " + names[3] + u" to catch up ( lag grace left : 9s ).");
    // The first player is added with kind 0 and the other three with kind 2.
    return ReplayBuilder()
        .AddPlayer({names[0], 0, 6})
        .AddPlayer({names[1], 2, 19})
        .AddPlayer({names[2], 2, 4})
        .AddPlayer({names[3], 2, 17})
        .SecondChunkFile()
        .Body(stream)
        .Build();
}

}  // namespace tarnwick::test
