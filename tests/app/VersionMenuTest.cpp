// The version popup's commands and item texts.
#include <gtest/gtest.h>

#include "app/VersionMenu.h"
#include "resources/ResourceIds.h"

namespace tarnwick::app {
namespace {

// Command 5199 gives a default VersionOverride, and 5100 + n picks band n only while n is below
// the list's size. So 5110 fails with 10 bands but gives band 10 with 11, and 5099 or 6000 give
// nothing.
TEST(VersionMenu, CommandsChooseBandsOfTheListOrDetection) {
    BandNameList bands = InitBandNameList();
    struct Case { int command; std::size_t bandCount; std::optional<VersionOverride> expected; } cases[] = {
        {5199, 10, VersionOverride{}},
        {5100, 10, VersionOverride{true, 0}},
        {5107, 10, VersionOverride{true, 7}},
        {5109, 10, VersionOverride{true, 9}},
        {5110, 10, std::nullopt},
        {5110, 11, VersionOverride{true, 10}},
        {5198, 99, VersionOverride{true, 98}},
        {5099, 10, std::nullopt},
        {6000, 10, std::nullopt},
    };
    for (const auto& c : cases) {
        // resize shrinks as well as grows, so after the case with 99 bands the later cases again
        // see exactly 10.
        bands.names.resize(c.bandCount, "External");
        const auto choice = VersionOverrideFromMenuCommand(c.command, bands);
        ASSERT_EQ(choice.has_value(), c.expected.has_value()) << c.command;
        if (!choice) continue;
        EXPECT_EQ(choice->active, c.expected->active) << c.command;
        EXPECT_EQ(choice->band, c.expected->band) << c.command;
    }
}

TEST(VersionMenu, BandItemsNumberedAndNamedFromTheList) {
    // Band n's command is 5100 + n, so band 10 maps to 5110.
    EXPECT_EQ(BandMenuCommand(10), 5110);
    EXPECT_EQ(ExternalBandMenuText("Patch X"), "External: Patch X");
    EXPECT_EQ(BuiltInBandMenuText("2.6+"), "Parse with 2.6+ data");
    // The last band a full list can hold still lies below Auto-detect.
    EXPECT_LT(BandMenuCommand(static_cast<VersionBand>(kMaxBandCount - 1)), IDM_AUTO_DETECT_BAND);
}

}  // namespace
}  // namespace tarnwick::app
