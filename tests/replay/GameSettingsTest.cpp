// Operation kind, win condition, victory points, start and resources as the settings reader finds them.
#include <gtest/gtest.h>

#include "replay/GameSettings.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick {
namespace {

using test::ReplayBuilder;

// One match setup, built by the builder, and the values ReadGameSettings must report for it.
struct SettingsCase {
    const char* name;
    ReplayBuilder builder;
    OperationKind operationKind;
    int victoryPoints;
    bool randomStart, highResources, annihilate;
};

// The builder's settings codes as the expectations show them: victory points 1 gives 500, 2 gives
// 1000, 3 gives 0, and with no setting the value is 500. StartingLocation(1) turns randomStart
// off, and StartingResources(1) turns highResources on. For Panzerkrieg, VictoryPoints(0) gives
// 250.
TEST(GameSettings, EachKindOfMatch) {
    const SettingsCase cases[] = {
        {"victory points 500", ReplayBuilder().VictoryPoints(1), kNoOperation, 500, true, false, false},
        {"annihilate, fixed, high", ReplayBuilder().Annihilate(true).StartingLocation(1).StartingResources(1),
         kNoOperation, 500, false, true, true},
        {"unknown victory points", ReplayBuilder().VictoryPoints(3), kNoOperation, 0, true, false, false},
        {"victory points 1000", ReplayBuilder().VictoryPoints(2), kNoOperation, 1000, true, false, false},
        // Operations have no start or resources setting; only Panzerkrieg has victory points.
        {"stonewall", ReplayBuilder().MapPath("DATA:scenarios\\mp\\ops\\stonewall\\stonewall_boucamps.sgb"),
         kStonewall, 0, false, false, false},
        {"panzerkrieg", ReplayBuilder().VictoryPoints(0).MapPath("scenarios\\mp\\ops\\panzerkrieg\\pk.sgb"),
         kPanzerkrieg, 250, false, false, false},
        {"assault", ReplayBuilder().MapPath("scenarios\\mp\\ops\\assault\\assault_sourdeval.sgb"), kAssault, 0,
         false, false, false},
        // An operation path after FOLDINFO does not count.
        {"late operation path", ReplayBuilder().Body("\\mp\\ops\\assault\\"), kNoOperation, 500, true, false, false},
    };
    // Each case gets a fresh cursor at 0, so no search is limited by an earlier case.
    for (const SettingsCase& c : cases) {
        Pos cursor = 0;
        // The replay is a temporary, so nothing may keep a reference to it after this statement.
        const GameSettings settings = ReadGameSettings(Replay{c.builder.Build()}, cursor);
        EXPECT_EQ(settings.operationKind, c.operationKind) << c.name;
        EXPECT_EQ(settings.victoryPoints, c.victoryPoints) << c.name;
        EXPECT_EQ(settings.randomStart, c.randomStart) << c.name;
        EXPECT_EQ(settings.highResources, c.highResources) << c.name;
        EXPECT_EQ(settings.annihilate, c.annihilate) << c.name;
    }
}

// One cursor is carried through four different replays. Each call receives what the previous
// replay left, even kNotFound, and still ends on a marker of its own replay. So the expectations
// show only where each replay's last search stopped.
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
    // Stonewall's last search ends at FOLDINFO, while Panzerkrieg, which also reads victory
    // points, ends at TSSR.
    EXPECT_EQ(cursor, Find(stonewall, "FOLDINFO", 0));
    ReadGameSettings(panzerkrieg, cursor);
    EXPECT_EQ(cursor, Find(panzerkrieg, "TSSR", 0));
}

}  // namespace
}  // namespace tarnwick
