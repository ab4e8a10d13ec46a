// Operation kind, win condition, victory points, start and resources, and the settings text.
#include <gtest/gtest.h>

#include "replay/GameSettings.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick {
namespace {

using test::ReplayBuilder;

std::string Text(const NarrowRuns& runs) {
    std::string text;
    for (const NarrowRun& run : runs) text += run.text;
    return text;
}

struct SettingsCase {
    const char* name;
    ReplayBuilder builder;
    const char* reversalSuffix;
    std::uint8_t operationKind;
    const char* text;
};

TEST(GameSettings, TextForEachKindOfMatch) {
    const SettingsCase cases[] = {
        {"victory points 500", ReplayBuilder().VictoryPoints(1), "", 0,
         "Win condition: Victory Point (500 pts)\nStarting Location: Random\nStarting Resources: Standard"},
        {"annihilate, fixed, high", ReplayBuilder().Annihilate(true).StartingLocation(1).StartingResources(1), "", 0,
         "Win condition: Annihilate\nStarting Location: Fixed\nStarting Resources: High"},
        {"unknown victory points", ReplayBuilder().VictoryPoints(3), "", 0,
         "Win condition: Victory Point ( pts)\nStarting Location: Random\nStarting Resources: Standard"},
        {"reversed random start", ReplayBuilder().VictoryPoints(2), " (reversed)", 0,
         "Win condition: Victory Point (1000 pts)\nStarting Location: Random (reversed)\nStarting Resources: Standard"},
        {"stonewall", ReplayBuilder().MapPath("DATA:scenarios\\mp\\ops\\stonewall\\stonewall_boucamps.sgb"), "", 1,
         "Operation: Stonewall"},
        {"panzerkrieg", ReplayBuilder().VictoryPoints(0).MapPath("scenarios\\mp\\ops\\panzerkrieg\\pk.sgb"), "", 2,
         "Operation: Panzerkrieg\nWin condition: Victory Point (250 pts)\n"},
        {"assault", ReplayBuilder().MapPath("scenarios\\mp\\ops\\assault\\assault_sourdeval.sgb"), "", 3,
         "Operation: Assault"},
        // An operation path after FOLDINFO does not count.
        {"late operation path", ReplayBuilder().Body("\\mp\\ops\\assault\\"), "", 0,
         "Win condition: Victory Point (500 pts)\nStarting Location: Random\nStarting Resources: Standard"},
    };
    for (const SettingsCase& c : cases) {
        Pos cursor = 0;
        const GameSettings settings = ReadGameSettings(Replay{c.builder.Build()}, cursor);
        EXPECT_EQ(settings.operationKind, c.operationKind) << c.name;
        EXPECT_EQ(Text(BuildSettingsText(settings, c.reversalSuffix)), c.text) << c.name;
    }
}

TEST(GameSettings, LabelsAreBeigeAndValuesWhite) {
    Pos cursor = 0;
    const NarrowRuns runs = BuildSettingsText(ReadGameSettings(Replay{ReplayBuilder().Build()}, cursor), "");
    ASSERT_EQ(runs.size(), 6u);
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].colour, (i % 2 == 0 ? Rgb{229, 219, 198} : kWhite));
}

TEST(GameSettings, SearchCursorEndsWhereTheLastSearchLeftIt) {
    const Replay plain{ReplayBuilder().Build()};
    const Replay annihilate{ReplayBuilder().Annihilate(true).Build()};
    const Replay stonewall{ReplayBuilder().MapPath("scenarios\\mp\\ops\\stonewall\\x.sgb").Build()};
    const Replay panzerkrieg{ReplayBuilder().MapPath("scenarios\\mp\\ops\\panzerkrieg\\x.sgb").Build()};
    Pos cursor = 0;
    ReadGameSettings(plain, cursor);
    EXPECT_EQ(cursor, kNotFound);  // no win-condition pattern
    ReadGameSettings(annihilate, cursor);
    EXPECT_EQ(cursor, Find(annihilate, std::string_view("\x73\xab\xac\x15", 4), 0));
    ReadGameSettings(stonewall, cursor);
    EXPECT_EQ(cursor, Find(stonewall, "FOLDINFO", 0));
    ReadGameSettings(panzerkrieg, cursor);
    EXPECT_EQ(cursor, Find(panzerkrieg, "TSSR", 0));
}

}  // namespace
}  // namespace tarnwick
