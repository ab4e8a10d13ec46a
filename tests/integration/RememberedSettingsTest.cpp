// The recent replays and the window's place as stored values: order, limits and what a damaged value gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "integration/KeepMatchesOptions.h"
#include "integration/RecentReplays.h"
#include "integration/WindowPlace.h"

namespace tarnwick::integration {
namespace {

// Ten paths are added, "1" to "9" and then "0". Each goes to the front and the list keeps eight,
// so "0" ends up first and "3" last, while "1" and "2" drop off.
TEST(RecentReplaysTest, NewestFirstWithoutDuplicatesAndAtMostEight) {
    RecentReplays list;
    for (const char16_t digit : std::u16string_view(u"1234567890"))
        list = WithRecentReplayFirst(std::move(list), u"C:\\r\\" + std::u16string(1, digit) + u".rec");
    ASSERT_EQ(list.size(), kRecentReplayCount);
    EXPECT_EQ(list.front(), u"C:\\r\\0.rec");
    EXPECT_EQ(list.back(), u"C:\\r\\3.rec");

    // SameReplayPath ignores letter case and slash direction. So "c:/R/5.REC" takes the place of
    // "C:\r\5.rec", moves to the front in its new spelling, and the size stays eight.
    list = WithRecentReplayFirst(std::move(list), u"c:/R/5.REC");
    EXPECT_EQ(list.size(), kRecentReplayCount) << "the same file in other letters moves, it is not added";
    EXPECT_EQ(list.front(), u"c:/R/5.REC");
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto& p) { return SameReplayPath(p, u"C:\\r\\5.rec"); }), 1);

    // Removal matches in the same way, so "C:\R\0.rec" removes the entry "C:\r\0.rec".
    list = WithoutRecentReplay(std::move(list), u"C:\\R\\0.rec");
    EXPECT_EQ(list.size(), kRecentReplayCount - 1);
}

TEST(RecentReplaysTest, StoredListRoundTripsAndShrinks) {
    MemorySettingsStore store;
    EXPECT_TRUE(ReadRecentReplays(store).empty());
    const RecentReplays three{u"C:\\a.rec", u"D:\\b.rec", u"E:\\c.rec"};
    ASSERT_TRUE(WriteRecentReplays(store, three));
    EXPECT_EQ(ReadRecentReplays(store), three);
    // Writing a shorter list must also clear the higher places. Otherwise the stale "E:\c.rec"
    // would be read back.
    ASSERT_TRUE(WriteRecentReplays(store, {u"D:\\b.rec"}));
    EXPECT_EQ(ReadRecentReplays(store), RecentReplays{u"D:\\b.rec"});
    EXPECT_FALSE(store.Text(u"Recent2").has_value()) << "places no longer filled are removed";
}

TEST(RecentReplaysTest, DamagedValuesAreLeftOut) {
    MemorySettingsStore store;
    store.SetText(u"Recent1", u"");
    store.SetText(u"Recent2", u"C:\\a.rec");
    store.SetText(u"Recent3", u"c:\\A.REC");
    store.SetText(u"Recent4", std::u16string(40000, u'x'));
    store.SetText(u"Recent9", u"C:\\beyond.rec");
    // Only Recent2 survives. The empty value, the repeat in other letter case, the 40000-character
    // value and the place beyond the eighth are each skipped. Skipping Recent1 does not stop the
    // read.
    EXPECT_EQ(ReadRecentReplays(store), RecentReplays{u"C:\\a.rec"});
}

TEST(WindowPlaceTest, FirstStartTakesThreeQuartersOfTheScreen) {
    // In the first case, 1920*3/4 = 1440 and 1040*3/4 = 780, centred at (1920-1440)/2 = 240 and
    // (1040-780)/2 = 130. On the small screen, 768x546 would be under 815x595, so the smallest
    // size is centred instead: (1024-815)/2 = 104 and (728-595)/2 = 66. On the second screen, the
    // left edge is 1920 + (1280-960)/2 = 2080.
    struct Case { WorkArea area; WindowPlace expected; } cases[] = {
        {{0, 0, 1920, 1040}, {240, 130, 1440, 780, false}},
        {{0, 0, 3840, 2120}, {480, 265, 2880, 1590, false}},
        {{0, 0, 1024, 728}, {104, 66, 815, 595, false}},   // three quarters would be below the smallest size
        {{1920, 0, 1280, 984}, {2080, 123, 960, 738, false}},  // a second screen on the right
    };
    // The last two arguments are the smallest width and height allowed.
    for (const Case& c : cases) EXPECT_EQ(FirstWindowPlace(c.area, 815, 595), c.expected) << c.area.width;
}

TEST(WindowPlaceTest, RememberedPlaceKeepsItsTitleBarReachable) {
    const WorkArea screen{0, 0, 1920, 1040};
    // In the shifted cases, 120 pixels of width and 30 of height stay on the screen: 1920-1800 =
    // 120 and 1040-1010 = 30, and -680+800 = 120. A window larger than the screen is cut down to
    // the screen's size.
    struct Case { const char* name; WindowPlace remembered; WindowPlace expected; } cases[] = {
        {"whole on the screen", {100, 100, 800, 600, false}, {100, 100, 800, 600, false}},
        {"only a bottom-right corner shows", {1900, 1030, 800, 600, false}, {1800, 1010, 800, 600, false}},
        {"title bar above the screen", {100, -400, 800, 600, false}, {100, 0, 800, 600, false}},
        {"mostly off to the left", {-780, 100, 800, 600, false}, {-680, 100, 800, 600, false}},
        {"larger than the screen", {0, 0, 3000, 2000, true}, {0, 0, 1920, 1040, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(KeptReachable(c.remembered, screen), c.expected) << c.name;
}

TEST(WindowPlaceTest, RoundTripsAndRefusesDamagedValues) {
    MemorySettingsStore store;
    EXPECT_FALSE(ReadWindowPlace(store).has_value());
    const WindowPlace place{-1200, 40, 1024, 700, true};
    ASSERT_TRUE(WriteWindowPlace(store, place));
    // The place is stored as "x,y,width,height,maximized", with maximized written as 1.
    EXPECT_EQ(store.Text(u"Window"), u"-1200,40,1024,700,1");
    EXPECT_EQ(ReadWindowPlace(store), place);

    int index = 0;
    // Each of these must read as nothing: no text, too few or too many fields, a zero width, a
    // negative height, a maximized flag of 2, a letter, a trailing space, an oversized width, or a
    // trailing non-ASCII character.
    for (const char16_t* damaged : {u"", u"1,2,3,4", u"1,2,3,4,1,6", u"1,2,0,4,0", u"1,2,3,-4,0", u"1,2,3,4,2",
                                    u"a,2,3,4,0", u"1,2,3,4,0 ", u"1,2,999999999,4,0", u"1,2,3,4,0\u00e9"}) {
        store.SetText(u"Window", damaged);
        EXPECT_FALSE(ReadWindowPlace(store).has_value()) << "value " << index;
        ++index;
    }
}

TEST(KeepMatchesOptionsTest, RoundTripsAndDamagedValuesAreOff) {
    MemorySettingsStore store;
    // With nothing stored, the options read as the defaults.
    EXPECT_EQ(ReadKeepMatchesOptions(store), KeepMatchesOptions{}) << "nothing stored: off";
    for (const KeepMatchesOptions& options :
         {KeepMatchesOptions{true, u"D:\\Matches \u00e9t\u00e9", true}, KeepMatchesOptions{false, u"E:\\kept", true},
          KeepMatchesOptions{true, u"C:\\k", false}, KeepMatchesOptions{}}) {
        // Each set, including a folder with non-ASCII letters, must read back unchanged after
        // writing.
        ASSERT_TRUE(WriteKeepMatchesOptions(store, options));
        EXPECT_EQ(ReadKeepMatchesOptions(store), options);
    }

    struct Damaged {
        const char16_t* on;
        std::u16string folder;
        const char16_t* openNewest;
        KeepMatchesOptions read;
    };
    int index = 0;
    // "yes" and "2" are not read as on, so those flags are off. An empty folder turns the first
    // flag off but keeps the third. An overlong folder, or one with an embedded NUL character,
    // makes every option read as its default.
    for (const Damaged& d : {Damaged{u"yes", u"C:\\k", u"2", {false, u"C:\\k", false}},
                             Damaged{u"1", u"", u"1", {false, u"", true}},
                             Damaged{u"1", std::u16string(40000, u'x'), u"0", {}},
                             Damaged{u"1", std::u16string(u"C:\\a\0b", 6), u"0", {}}}) {
        store.SetText(u"KeepMatches", d.on);
        store.SetText(u"KeepMatchesFolder", d.folder);
        store.SetText(u"KeepMatchesOpenNewest", d.openNewest);
        EXPECT_EQ(ReadKeepMatchesOptions(store), d.read) << "case " << index;
        ++index;
    }
}

}  // namespace
}  // namespace tarnwick::integration
