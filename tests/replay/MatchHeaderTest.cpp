// Match header readers on synthetic replays: length, player entries, names, type, date, version line.
#include <gtest/gtest.h>

#include "analysis/Analysis.h"
#include "replay/MatchHeader.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

using test::PlayerEntryFields;
using test::ReplayBuilder;

// Builds the bytes and wraps them as a replay for the reader under test.
Replay Make(const ReplayBuilder& builder) { return Replay{builder.Build()}; }

// Band 9 unless a test needs another. Each call starts a fresh cursor at 0.
PlayerEntries Entries(const ReplayBuilder& builder, VersionBand band = 9) {
    Pos cursor = 0;
    return ReadPlayerEntries(Make(builder), band, cursor);
}

// Seconds are ticks divided by 8, rounded down. 7 gives 0, 8 * 2153 + 7 gives 2153, and 0xFFFFFF
// (16777215) gives 2097151.
TEST(MatchHeader, GameLengthIsTicksOverEight) {
    struct Case { std::uint32_t ticks; int seconds; } cases[] = {{0, 0}, {7, 0}, {8 * 2153 + 7, 2153}, {0xFFFFFF, 2097151}};
    for (const auto& c : cases) {
        Pos cursor = 5;
        EXPECT_EQ(ReadGameLengthSeconds(Make(ReplayBuilder().LengthTicks(c.ticks)), cursor), c.seconds);
        // The reader overwrites the incoming cursor: 5 goes in, and 0 comes out.
        EXPECT_EQ(cursor, 0);
    }
    Pos cursor = 0;
    EXPECT_EQ(ReadGameLengthSeconds(Replay{"abc"}, cursor), 0);  // no DATADATA: reads near the start, safely
}

// The builder's kind codes as expected here: 2 is remote human, 0 local human, 3 remote AI, 1
// local AI and 7 n/a. The faction codes are 6 US and 19 GB for the Allies, 17 PE and 21 WM for the
// Axis, and 99 none.
TEST(MatchHeader, PlayerEntriesGiveKindFactionSideAndNumbers) {
    const PlayerEntries e = Entries(ReplayBuilder()
                                        .AddPlayer({u"Able", 2, 6})
                                        .AddPlayer({.emptySlot = true})
                                        .AddPlayer({u"Baker", 0, 17})
                                        .AddPlayer({u"Charlie", 3, 19})
                                        .AddPlayer({u"Dog", 1, 21})
                                        .AddPlayer({u"Easy", 7, 99}));
    struct Expected { const char16_t* name; int number; int playerByte; const char* kind; const char* faction; Side side; };
    const Expected expected[] = {
        {u"Able", 1, 232, "remote human", "US", Side::Allies},   {u"Baker", 2, 234, "local human", "PE", Side::Axis},
        {u"Charlie", 3, 235, "remote AI", "GB", Side::Allies},   {u"Dog", 4, 236, "local AI", "WM", Side::Axis},
        {u"Easy", 5, 237, "n/a", "", Side::None},
    };
    ASSERT_EQ(e.players.size(), std::size(expected));
    for (std::size_t i = 0; i < e.players.size(); ++i) {
        const PlayerRecord& p = e.players[i];
        EXPECT_EQ(p.name, expected[i].name);
        EXPECT_EQ(p.playerNumber, expected[i].number);
        // Player bytes count every slot from 232, so Baker, in the third slot, is 234. Player
        // numbers skip the empty slot, so Baker is 2.
        EXPECT_EQ(p.playerByte, expected[i].playerByte);  // the empty slot still counts
        EXPECT_EQ(p.kindText, expected[i].kind);
        EXPECT_EQ(p.faction, expected[i].faction);
        EXPECT_EQ(p.side, expected[i].side);
    }
    // Easy has no side, so the allied and axis counts exclude it. Baker, the only local human, is
    // the recording player.
    EXPECT_EQ(e.emptySlotCount, 1);
    EXPECT_EQ(e.alliedCount, 2);
    EXPECT_EQ(e.axisCount, 2);
    EXPECT_EQ(e.recordedBy, u"Baker");
}

// Player bytes end at 255: entries past the 24th are not read, and thousands of "DATAINFO"s
// cannot make the analysis walk the file once per entry.
TEST(MatchHeader, AtMostTwentyFourEntriesAreRead) {
    // Thirty entries are written but only 24 are read. The last one has player byte 232 + 23 =
    // 255.
    ReplayBuilder builder;
    for (int i = 0; i < 30; ++i) builder.AddPlayer({i % 2 ? u"Able" : u"Baker", 2, 6});
    const PlayerEntries e = Entries(builder);
    ASSERT_EQ(e.players.size(), 24u);
    EXPECT_EQ(e.players.back().playerByte, 255);

    // A bare 12-byte file start followed by 20000 "DATAINFO" tags must still yield only 24 players
    // from the whole analysis.
    std::string many;
    for (int i = 0; i < 20000; ++i) many += "DATAINFO";
    const AnalysisResult result = RunAnalysis(Replay{std::string("\x08\0\0\0COH__REC", 12) + many}, {}, BuiltInGameData());
    EXPECT_EQ(result.players.size(), 24u);
}

// A damaged entry must not make the rest of the file a name that every log line copies.
TEST(MatchHeader, NamesStopAtSixtyFourUnits) {
    for (const bool writeLength : {false, true}) {
        const PlayerEntries e = Entries(ReplayBuilder().AddPlayer({std::u16string(100, u'x'), 2, 6, false, writeLength}));
        ASSERT_EQ(e.players.size(), 1u);
        EXPECT_EQ(e.players[0].name, std::u16string(64, u'x')) << writeLength;
        EXPECT_EQ(e.players[0].rawName.size(), 127u) << writeLength;
    }
}

// With two local humans the later entry wins. With no local human, recordedBy stays empty.
TEST(MatchHeader, TheLastLocalHumanIsTheRecordingPlayer) {
    EXPECT_EQ(Entries(ReplayBuilder().AddPlayer({u"First", 0, 6}).AddPlayer({u"Second", 0, 4})).recordedBy, u"Second");
    EXPECT_EQ(Entries(ReplayBuilder().AddPlayer({u"Remote", 2, 6})).recordedBy, u"");
}

TEST(MatchHeader, NamesAreWholeSoForeignLettersKeepKindAndFaction) {
    struct Case { std::u16string name; bool writeLength; NarrowText kind; NarrowText faction; };
    const Case cases[] = {
        {u"\u2660", true, "local human", "US"},
        {u"Red\u2122 \U0001F3C5", true, "local human", "US"},
        {u"\u0392\u03b7c|Diamondback", true, "local human", "US"},
        {u"Zo\u00eb", true, "local human", "US"},
        // Without a stored length the name ends at the kind word's first unit (0-8), so letters
        // of any script stay in it.
        {u"Plain", false, "local human", "US"},
        {u"Zo\u00eb", false, "local human", "US"},
        {u"\u0418\u0432\u0430\u043d\u0401", false, "local human", "US"},  // U+0401's low byte is 1
        {u"\ud55c\uad6d\u4e2d\u6587", false, "local human", "US"},
    };
    for (const Case& c : cases) {
        // The fifth field chooses whether the builder writes the name's length, so both ways of
        // finding the name's end are checked.
        const PlayerEntries e = Entries(ReplayBuilder().AddPlayer({c.name, 0, 6, false, c.writeLength}));
        ASSERT_EQ(e.players.size(), 1u);
        EXPECT_EQ(e.players[0].name, c.name);
        EXPECT_EQ(e.players[0].kindText, c.kind);
        EXPECT_EQ(e.players[0].faction, c.faction);
    }
}

// "Ab™" in UTF-16LE is 41 00 62 00 22 21. Dropping the last byte leaves the five bytes expected.
TEST(MatchHeader, RawNameIsTheUtf16BytesWithoutTheLastByte) {
    const PlayerEntries e = Entries(ReplayBuilder().AddPlayer({u"Ab\u2122", 2, 6}));
    EXPECT_EQ(e.players[0].rawName, std::string("A\0b\0\x22", 5));
}

TEST(MatchHeader, ALengthThatRunsPastTheNextEntryFallsBackToTheScan) {
    // A length of 5000 units would reach far beyond the next entry.
    std::string bytes = ReplayBuilder().AddPlayer({u"Alpha", 2, 6}).AddPlayer({u"Bravo", 2, 4}).Build();
    // The first entry's name length sits 28 bytes after its DATAINFO. The bytes 88 13 read
    // little-endian as 0x1388, which is 5000.
    const std::size_t lengthAt = bytes.find("DATAINFO") + 28;
    bytes[lengthAt] = '\x88';
    bytes[lengthAt + 1] = '\x13';
    Pos cursor = 0;
    // Even with the bad length, both names and the first faction come out right, and the cursor
    // ends at kNotFound.
    const PlayerEntries e = ReadPlayerEntries(Replay{bytes}, 9, cursor);
    ASSERT_EQ(e.players.size(), 2u);
    EXPECT_EQ(e.players[0].name, u"Alpha");
    EXPECT_EQ(e.players[0].faction, "US");
    EXPECT_EQ(e.players[1].name, u"Bravo");
    EXPECT_EQ(cursor, kNotFound);
}

// Only the first player, with faction 6 and the allied upgrade, is marked in band 9. Band 7 marks
// nobody.
TEST(MatchHeader, UpgradeMarkerOnlyInBandsEightAndNine) {
    const ReplayBuilder builder = ReplayBuilder()
                                      .AddPlayer({u"Us", 2, 6, false, true, "upgrade\\upgrade_allied_hellcat"})
                                      .AddPlayer({u"Wm", 2, 4, false, true, "upgrade\\upgrade_allied_hellcat"})
                                      .AddPlayer({u"Pe", 2, 17});
    const PlayerEntries band9 = Entries(builder, 9);
    EXPECT_TRUE(band9.players[0].upgradeMarker);
    EXPECT_FALSE(band9.players[1].upgradeMarker);  // an allied upgrade does not mark an axis player
    EXPECT_FALSE(band9.players[2].upgradeMarker);
    EXPECT_FALSE(Entries(builder, 7).players[0].upgradeMarker);
}

// The long layout moves the length and the name 8 bytes later. The name always starts 4 bytes
// after its length field, the cursor is left on KTPV, and each size field is 12 bytes after its
// tag.
TEST(MatchHeader, InternalNameInBothLayouts) {
    for (const auto layout : {test::InternalNameLayout::Short, test::InternalNameLayout::Long}) {
        const Replay r = Make(ReplayBuilder().InternalName(u"Pretty GG", layout));
        Pos cursor = 0;
        const InternalName name = ReadInternalName(r, cursor);
        EXPECT_EQ(name.name, u"Pretty GG");
        EXPECT_EQ(name.length, 9);
        const Pos k = Find(r, "KTPV", 0);
        EXPECT_EQ(cursor, k);
        const Pos shift = layout == test::InternalNameLayout::Long ? 8 : 0;
        EXPECT_EQ(name.lengthPosition, k + 5 + shift);
        EXPECT_EQ(name.namePosition, k + 9 + shift);
        EXPECT_EQ(name.infoFolderSizePosition, Find(r, "FOLDINFO", 0) + 12);
        EXPECT_EQ(name.baseChunkSizePosition, Find(r, "DATABASE", 0) + 12);
    }
    Pos cursor = 0;
    const std::u16string longName(60, u'x');
    // A 60-unit stored name reads as its first 40 units.
    EXPECT_EQ(ReadInternalName(Make(ReplayBuilder().InternalName(longName)), cursor).name.size(), 40u);
}

// The date is read without a cursor. The match name moves the cursor to "matchname", and the match
// type reads on from there.
TEST(MatchHeader, MatchNameTypeAndDate) {
    Pos cursor = 0;
    const Replay r = Make(ReplayBuilder().MatchName("2v2 beaux beta").MatchType(2).Date(u"14/07/2025 23:59"));
    const MatchName name = ReadMatchName(r, cursor);
    EXPECT_TRUE(name.found);
    EXPECT_EQ(name.name, "2v2 beaux beta");
    EXPECT_EQ(cursor, Find(r, "matchname", 0));
    EXPECT_EQ(ReadMatchType(r, cursor), "Skirmish");
    EXPECT_EQ(ReadDate(r), "14/07/2025 23:59");

    // With no "matchname", found is false and the cursor becomes kNotFound.
    EXPECT_FALSE(ReadMatchName(Make(ReplayBuilder().NoMatchName()), cursor).found);
    EXPECT_EQ(cursor, kNotFound);

    // Types 5 and 6 have no name and read as empty text.
    const char* types[] = {"None", "Campaign", "Skirmish", "Multiplayer", "Playback", "", ""};
    for (std::uint8_t t = 0; t < 7; ++t) EXPECT_EQ(ReadMatchType(Make(ReplayBuilder().MatchType(t)), cursor), types[t]);
    // Characters outside printable ASCII are left out without ending the date.
    EXPECT_EQ(ReadDate(Make(ReplayBuilder().Date(u"1\u00e9.2\u0007.3"))), "1.2.3");
}

// An overridden band is shown with an asterisk after its name, and a detected band has none.
TEST(MatchHeader, VersionLineShowsTheOverriddenBandWithAnAsterisk) {
    const Replay r = Make(ReplayBuilder().FileVersion(8).NoMatchName());
    const AnalysisResult detected = RunAnalysis(r, {}, BuiltInGameData());
    EXPECT_EQ(detected.match.versionText, "2.6+");
    EXPECT_EQ(BuildViews(detected).headerText[2].text, u"\nVersion: ");  // no match line without "matchname"
    EXPECT_EQ(RunAnalysis(r, {.overrideBand = true, .band = 3}, BuiltInGameData()).match.versionText, "2.101*");
    // A band that tarnwick.dat added shows under its own name.
    GameData withExternal = BuiltInGameData();
    withExternal.bandNames.names.push_back("Community 3.0");
    EXPECT_EQ(RunAnalysis(r, {.overrideBand = true, .band = 10}, withExternal).match.versionText, "Community 3.0*");
}

}  // namespace
}  // namespace tarnwick
