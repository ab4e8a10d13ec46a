// The key timings of a build order: doctrine, first vehicle, each tier building's first construction.
#include <gtest/gtest.h>

#include "reports/BuildOrder.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

// Makes one build-order entry for player 1; only the time, class, verb and name vary between
// cases.
BuildOrderEntry Step(int seconds, CommandClass commandClass, const char* verb, const char* name) {
    return {.seconds = seconds, .playerNumber = 1, .commandClass = commandClass, .verb = verb, .name = name};
}

TEST(KeyTimings, FromABuildOrder) {
    // Each case gives its build order and the expected summary: doctrine time, first vehicle time,
    // then each tier building at its first construction, times as mm:ss.
    struct Case {
        const char* name;
        std::vector<BuildOrderEntry> order;
        const char* text;
    } cases[] = {
        {"nothing", {}, "No doctrine, no vehicle"},
        {"an anti-tank gun is no vehicle",
         {Step(70, CommandClass::Production, "produces", "M1 57mm Anti Tank Gun"),
          Step(90, CommandClass::Building, "builds", "Barracks"),
          Step(95, CommandClass::Building, "builds", "Barracks"),  // only the first counts
          Step(312, CommandClass::DoctrineChoice, "chooses", "Infantry Company"),
          Step(400, CommandClass::Building, "builds", "Bunker"),  // not a tier
          Step(510, CommandClass::Production, "produces", "M8 Armored Car"),
          Step(600, CommandClass::Production, "produces", "Jeep"),
          Step(700, CommandClass::Building, "builds", "Motor Pool")},
         "Doctrine at 05:12, first vehicle at 08:30, Barracks at 01:30, Motor Pool at 11:40"},
        {"British tiers are trucks, not the first vehicle",
         {Step(200, CommandClass::Production, "produces", "Field Support Truck"),
          Step(300, CommandClass::Production, "produces", "Universal Carrier"),
          Step(800, CommandClass::Production, "produces", "Armor Command Truck")},
         "No doctrine, first vehicle at 05:00, Field Support Truck at 03:20, Armor Command Truck at 13:20"},
        {"a vehicle called in", {Step(1500, CommandClass::AbilityUsed, "calls in", "Sherman Firefly")},
         "No doctrine, no vehicle"},  // ability use is no build step
    };
    for (const Case& c : cases) {
        // Names the failing case in the test output.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeyTimingsText(FindKeyTimings(c.order)), c.text);
    }
}

}  // namespace
}  // namespace tarnwick
