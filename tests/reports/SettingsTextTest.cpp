// The game settings box and the settings' texts, from settings the reader finds.
#include "reports/SettingsText.h"

#include <gtest/gtest.h>

#include "tests/support/ReplayBuilder.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

using test::ReplayBuilder;

// Joins the runs and drops their colours, so the cases compare characters only.
NarrowText Text(const NarrowRuns& runs) {
    NarrowText text;
    for (const NarrowRun& run : runs) text += run.text;
    return text;
}

// reversalSuffix is added after the starting location's value. operationKind is the value the
// reader should find: 0 for none, and 1, 2 and 3 for the Stonewall, Panzerkrieg and Assault paths
// below.
struct SettingsCase {
    const char* name;
    ReplayBuilder builder;
    const char* reversalSuffix;
    std::uint8_t operationKind;
    const char* text;
};

// The builder's victory point indexes 0, 1 and 2 give 250, 500 and 1000, and index 3 gives an
// empty number. An operation replaces the usual lines: Panzerkrieg keeps only its victory points
// and ends with a newline, and the others show only the operation.
TEST(SettingsText, TextForEachKindOfMatch) {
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
        // Each case reads its own replay from a cursor at position 0.
        Pos cursor = 0;
        const GameSettings settings = ReadGameSettings(Replay{c.builder.Build()}, cursor);
        EXPECT_EQ(settings.operationKind, c.operationKind) << c.name;
        EXPECT_EQ(Text(BuildSettingsText(settings, c.reversalSuffix)), c.text) << c.name;
    }
}

// Three lines give six runs, one label and one value each. Even indexes are labels in beige (229,
// 219, 198) and odd indexes are values in white.
TEST(SettingsText, LabelsAreBeigeAndValuesWhite) {
    Pos cursor = 0;
    const NarrowRuns runs = BuildSettingsText(ReadGameSettings(Replay{ReplayBuilder().Build()}, cursor), "");
    ASSERT_EQ(runs.size(), 6u);
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].colour, (i % 2 == 0 ? Rgb{229, 219, 198} : kWhite));
}

// Zero victory points give an empty text. Panzerkrieg gives no resources text even when
// highResources is set.
TEST(SettingsText, VictoryPointsAndStartingResources) {
    struct Case { GameSettings settings; const char* victoryPoints; const char* resources; };
    const Case cases[] = {
        {{.victoryPoints = 250}, "250", "Standard"},
        {{.victoryPoints = 1000, .highResources = true}, "1000", "High"},
        {{.victoryPoints = 0}, "", "Standard"},
        {{.operationKind = kPanzerkrieg, .victoryPoints = 500, .highResources = true}, "500", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VictoryPointsText(c.settings), c.victoryPoints);
        EXPECT_EQ(StartingResourcesText(c.settings), c.resources) << c.victoryPoints;
    }
}

}  // namespace
}  // namespace tarnwick
