// Text ends and phrase hits answered from earlier scans must match a fresh scan, in any order.
#include "replay/TextScan.h"

#include <gtest/gtest.h>

#include "tests/support/ReplayBuilder.h"

namespace tarnwick {
namespace {

using test::Utf16Bytes;

TEST(TextScan, ReusedScansAnswerAsFreshOnesInAnyOrder) {
    // Texts at both byte parities, one holding the phrase, one ending at the file's end.
    const std::string bytes = "\x01" + Utf16Bytes(u"hello") + std::string(2, '\0') + Utf16Bytes(u"a lag here") +
                              std::string("\x02\0", 2) + Utf16Bytes(u"lag") + "\x7f" + Utf16Bytes(u"tail");
    const Replay replay{bytes};
    std::vector<Pos> starts;
    for (Pos p = -2; p <= Size(replay) + 1; ++p) starts.push_back(p);
    std::vector<Pos> backwards(starts.rbegin(), starts.rend());

    for (const auto* order : {&starts, &backwards}) {
        TextScan reused(replay, u"lag");
        for (const Pos p : *order) {
            TextScan fresh(replay, u"lag");
            EXPECT_EQ(reused.UnitsAt(p), fresh.UnitsAt(p)) << p;
            EXPECT_EQ(reused.HoldsPhrase(p), TextScan(replay, u"lag").HoldsPhrase(p)) << p;
        }
    }
    TextScan scan(replay, u"lag");
    EXPECT_EQ(scan.UnitsAt(1), 5);
    EXPECT_FALSE(scan.HoldsPhrase(1));
    EXPECT_TRUE(scan.HoldsPhrase(13));           // "a lag here"
    EXPECT_FALSE(scan.HoldsPhrase(14));          // the other parity reads other units
    EXPECT_FALSE(scan.HoldsPhrase(13 + 2 * 5));  // "here": the later "lag" lies past its end
    EXPECT_EQ(scan.UnitsAt(Size(replay) - 8), 4);  // "tail" runs to the end
}

}  // namespace
}  // namespace tarnwick
