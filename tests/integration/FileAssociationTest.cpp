// The ".rec" association: the keys it writes, on and off, a ".rec" taken over, another program path, refused writes.
#include <gtest/gtest.h>

#include "integration/FileAssociation.h"
#include "tests/support/FakeAssociationStore.h"

namespace tarnwick::integration {
namespace {

using Keys = std::map<std::u16string, std::optional<std::u16string>>;

const std::u16string kProgram = u"C:\\Tools\\x.exe";

// The full set of keys that switching on writes for a program, each mapped to its default value.
// nullopt stands for a key that exists but has no default value. Both the icon and the open
// command quote the program path, and ".rec" points at the "Tarnwick" class.
Keys RegisteredKeys(const std::u16string& program) {
    return {{u"Tarnwick", u"Company of Heroes replay"},
            {u"Tarnwick\\DefaultIcon", u"\"" + program + u"\",0"},
            {u"Tarnwick\\shell", u"open"},
            {u"Tarnwick\\shell\\open", std::nullopt},
            {u"Tarnwick\\shell\\open\\command", u"\"" + program + u"\" \"%1\""},
            {u".rec", u"Tarnwick"}};
}

// Each case toggles once, starting from `before`. An association for another program path counts
// as off, so toggling it registers again for kProgram. Switching off while ".rec" points at
// another class removes only the Tarnwick keys.
TEST(FileAssociation, Cases) {
    Keys otherProgram = RegisteredKeys(u"D:\\Old\\tarnwick.exe");
    Keys takenOver = RegisteredKeys(kProgram);
    takenOver[u".rec"] = u"OtherPlayer.rec";
    Keys unrelated = {{u".txt", u"txtfile"}};
    Keys registeredPlusUnrelated = RegisteredKeys(kProgram);
    registeredPlusUnrelated[u".txt"] = u"txtfile";
    struct Case {
        const char* name;
        Keys before;
        bool refuseWrites;
        Keys after;
        bool associated;
        bool failed;
    } cases[] = {
        {"on from nothing", unrelated, false, registeredPlusUnrelated, true, false},
        {"off again", registeredPlusUnrelated, false, unrelated, false, false},
        {"off with .rec taken over keeps .rec", takenOver, false, {{u".rec", u"OtherPlayer.rec"}}, false, false},
        {"another program path re-registers for this one", otherProgram, false, RegisteredKeys(kProgram), true, false},
        {"refused writes when switching on", unrelated, true, unrelated, false, true},
        {"refused deletes when switching off", RegisteredKeys(kProgram), true, RegisteredKeys(kProgram), true, true},
    };
    for (const Case& c : cases) {
        test::FakeAssociationStore store;
        store.keys = c.before;
        store.refuseWrites = c.refuseWrites;
        // When the store is not associated with kProgram the toggle switches the association on,
        // and when it is associated the toggle switches it off.
        const AssociationToggle toggle = ToggleAssociation(store, kProgram);
        EXPECT_EQ(store.keys, c.after) << c.name;
        EXPECT_EQ(toggle.associated, c.associated) << c.name;
        // Reading the association back from the store must agree with what the toggle reports.
        // This includes the refused cases, where the state stays as it was.
        EXPECT_EQ(IsAssociated(store, kProgram), c.associated) << c.name;
        EXPECT_EQ(toggle.failed, c.failed) << c.name;
        // A message is present exactly in the failed cases.
        EXPECT_EQ(toggle.message.empty(), !c.failed) << c.name;
        // The store gets one change announcement per toggle, even when its writes were refused.
        EXPECT_EQ(store.announcements, 1) << c.name;
    }
}

// On and off again leave ".rec" as the user had it: another program's class, subkeys such as
// OpenWithProgids, a key without a default value; only what this program wrote goes.
TEST(FileAssociation, OnAndOffGiveRecBackAsItWas) {
    const Keys otherClass = {{u".rec", u"OtherPlayer.rec"}, {u"OtherPlayer.rec", u"Other player"}};
    Keys otherClassWithProgids = otherClass;
    otherClassWithProgids[u".rec\\OpenWithProgids"] = std::nullopt;
    // Here ".rec" exists with only a subkey and no default value, and after switching off it must
    // be back in exactly that shape.
    const Keys progidsOnly = {{u".rec", std::nullopt}, {u".rec\\OpenWithProgids", std::nullopt}};
    const Keys emptyKey = {{u".rec", std::nullopt}};
    struct Case { const char* name; Keys before; } cases[] = {
        {"nothing", {}},
        {"another program's class", otherClass},
        {"another class and OpenWithProgids", otherClassWithProgids},
        {"only OpenWithProgids", progidsOnly},
        {"an empty .rec key", emptyKey},
    };
    for (const Case& c : cases) {
        test::FakeAssociationStore store;
        store.keys = c.before;
        // Switching on points ".rec" at Tarnwick, whatever ".rec" held before.
        EXPECT_TRUE(ToggleAssociation(store, kProgram).associated) << c.name;
        EXPECT_EQ(store.DefaultValue(u".rec"), std::u16string(u"Tarnwick")) << c.name;
        const AssociationToggle off = ToggleAssociation(store, kProgram);
        EXPECT_FALSE(off.associated) << c.name;
        EXPECT_FALSE(off.failed) << c.name;
        // After switching off, the keys are exactly as they were before. This means the earlier
        // ".rec" default, or the lack of one, was remembered across the two toggles.
        EXPECT_EQ(store.keys, c.before) << c.name;
        // Whatever was kept to remember the earlier ".rec" state is also gone from namedValues.
        EXPECT_TRUE(store.namedValues.empty()) << c.name;
    }
}

// Switching on again for another program path keeps what ".rec" was before the first time.
TEST(FileAssociation, ReRegisteringKeepsTheFirstMemory) {
    test::FakeAssociationStore store;
    store.keys = {{u".rec", u"OtherPlayer.rec"}};
    ToggleAssociation(store, u"D:\\Old\\tarnwick.exe");
    ToggleAssociation(store, kProgram);  // the old path's association is not this program's: on again
    EXPECT_TRUE(IsAssociated(store, kProgram));
    // Switching off brings back the class ".rec" had before the first registration. It does not
    // bring back the "Tarnwick" value that the old path's registration wrote.
    ToggleAssociation(store, kProgram);
    EXPECT_EQ(store.keys, (Keys{{u".rec", u"OtherPlayer.rec"}}));
}

TEST(FileAssociation, InPlaceOnlyWhenTheCommandNamesThisProgramExactly) {
    struct Case { const char* name; std::optional<std::u16string> command; bool associated; } cases[] = {
        {"this program", u"\"C:\\Tools\\x.exe\" \"%1\"", true},
        {"other case", u"\"c:\\tools\\X.EXE\" \"%1\"", false},
        {"other program", u"\"C:\\Tools\\y.exe\" \"%1\"", false},
        {"command key without value", std::nullopt, false},
    };
    for (const Case& c : cases) {
        test::FakeAssociationStore store;
        // Only the open command key is set. IsAssociated compares its value as exact text against
        // the quoted program path, so a difference in letter case, or a key with no value, counts
        // as not associated.
        store.keys[kOpenCommandKey] = c.command;
        EXPECT_EQ(IsAssociated(store, kProgram), c.associated) << c.name;
    }
    test::FakeAssociationStore empty;
    EXPECT_FALSE(IsAssociated(empty, kProgram));
    // An empty store is not associated, even for an empty program path.
    EXPECT_FALSE(IsAssociated(empty, u""));
}

}  // namespace
}  // namespace tarnwick::integration
