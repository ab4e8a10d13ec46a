// Match keys: copies of one match share a key; other matches on the same map and day do not.
#include <gtest/gtest.h>

#include "reports/MatchKey.h"

namespace tarnwick {
namespace {

// The base match: date text, map, two player names and a length in seconds, which every case
// changes in one field.
const MatchIdentity kMatch{"29/10/2024 22:01", "Semois", {"Able", "Otto"}, 1500};

// Copies kMatch and applies one change; capture-free lambdas convert to the function pointer.
MatchIdentity With(void (*change)(MatchIdentity&)) {
    MatchIdentity identity = kMatch;
    change(identity);
    return identity;
}

TEST(MatchKey, CopiesShareAKeyOtherMatchesDoNot) {
    // Player order does not matter, and lengths 45 seconds apart still share a key; 61 seconds
    // apart, a later start time, another opponent or another map each give a different key.
    struct Case { const char* name; MatchIdentity other; bool same; } cases[] = {
        {"a plain copy", kMatch, true},
        {"players listed in another order", With([](MatchIdentity& m) { m.playerNames = {"Otto", "Able"}; }), true},
        {"the copy of who left first, shorter", With([](MatchIdentity& m) { m.lengthSeconds -= 45; }), true},
        {"a later match the same evening", With([](MatchIdentity& m) { m.dateText = "29/10/2024 22:41"; }), false},
        {"another pair on the same map and day", With([](MatchIdentity& m) { m.playerNames = {"Able", "Zed"}; }), false},
        {"another map", With([](MatchIdentity& m) { m.map = "Duclair"; }), false},
        {"lengths far apart", With([](MatchIdentity& m) { m.lengthSeconds += 61; }), false},
    };
    for (const auto& c : cases) {
        // Keys are assigned to the whole list at once, one per identity in the same order.
        const std::vector<std::string> keys = AssignMatchKeys({kMatch, c.other});
        EXPECT_EQ(keys[0] == keys[1], c.same) << c.name << ": " << keys[0] << " " << keys[1];
    }
}

TEST(MatchKey, LengthsChainWithinAMinuteAndKeysAreStable) {
    // Lengths 100, 150 and 200 share a key though 100 and 200 are 100 seconds apart, because each
    // lies within a minute of the next; 400 is too far and gets the first key with -2 appended.
    const std::vector<MatchIdentity> identities = {
        With([](MatchIdentity& m) { m.lengthSeconds = 100; }), With([](MatchIdentity& m) { m.lengthSeconds = 150; }),
        With([](MatchIdentity& m) { m.lengthSeconds = 200; }), With([](MatchIdentity& m) { m.lengthSeconds = 400; })};
    const std::vector<std::string> keys = AssignMatchKeys(identities);
    EXPECT_EQ(keys[0], keys[1]);
    EXPECT_EQ(keys[1], keys[2]);
    EXPECT_NE(keys[2], keys[3]);
    EXPECT_EQ(keys[3], keys[0] + "-2");
    EXPECT_EQ(AssignMatchKeys(identities), keys);  // the same files give the same keys on every run
}

}  // namespace
}  // namespace tarnwick
