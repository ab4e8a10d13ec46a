// Version override: the band the tables use, and the version line.
#include <gtest/gtest.h>

#include "gamedata/VersionSelection.h"

namespace tarnwick {
namespace {

// IdTablesBand takes the override's band when one is set and the detected band otherwise. Without
// an override, VersionText gives the header's own text when it has one, as "2.502" for band 8, and
// otherwise the band's built-in name: band 1 gives "1.3 - 1.5". In both override cases here, the
// overriding band's name is shown with a star.
TEST(VersionOverride, ChangesOnlyTheTablesBandAndMarksTheVersionLine) {
    const BandNameList bands = InitBandNameList();
    const HeaderVersion detected{1, ""};
    const VersionOverride none;
    const VersionOverride band7{true, 7};
    EXPECT_EQ(IdTablesBand(detected.band, none), 1);
    EXPECT_EQ(IdTablesBand(detected.band, band7), 7);
    EXPECT_EQ(VersionText(detected, none, bands), "1.3 - 1.5");
    EXPECT_EQ(VersionText(detected, band7, bands), "2.400*");
    EXPECT_EQ(VersionText(HeaderVersion{8, "2.502"}, none, bands), "2.502");
    EXPECT_EQ(VersionText(HeaderVersion{8, "2.502"}, VersionOverride{true, 3}, bands), "2.101*");
}

TEST(BuiltInBandNames, TenNamesInIndexOrderAndNothingBeyond) {
    const char* expected[] = {"1.0 - 1.2",     "1.3 - 1.5",     "1.6 - 1.71", "2.101",         "2.102 - 2.103",
                              "2.200 - 2.201", "2.300 - 2.301", "2.400",      "2.500 - 2.502", "2.6+"};
    // Indexes 0 to 9 each return the matching entry of the table above.
    for (VersionBand band = 0; band < kBuiltInBandCount; ++band) EXPECT_STREQ(BuiltInBandName(band), expected[band]);
    // Indexes past the built-in ten, here 10 and 255, give an empty name instead of failing.
    EXPECT_STREQ(BuiltInBandName(10), "");
    EXPECT_STREQ(BuiltInBandName(255), "");
}

}  // namespace
}  // namespace tarnwick
