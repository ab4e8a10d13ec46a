// Map catalogue and identification: the rows, the file-name rules, the extent and its fallbacks.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "gamedata/MapCatalogue.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick {
namespace {

using test::LE16;
using test::LE32;
using test::ReplayBuilder;

// Checks the map catalogue and how IdentifyMap turns a replay into a name, a catalogue row and an
// extent. The first test pins every row's names, margins and picture id, and shows that no row
// sets both margins and that the 49 picture ids are distinct. The MapName table runs built or raw
// replays through IdentifyMap and checks the name taken from the path, its lookup and the unlisted
// fallback. The MapSize table checks the extent read through each fallback. A truncation sweep and
// real recordings then check whole files. Small helpers lay out scenario descriptions,
// width/height pairs and marker strings as the replay stores them.
TEST(MapCatalogue, HoldsTheFortyNineRowsInOrder) {
    struct Row { const char* internal; const char* display; int x; int y; int bitmap; } expected[] = {
        {"2p_angoville farms", "Angoville", 0, 0, 60}, {"2p_beaux lowlands", "Beaux Lowlands", 0, 43, 61},
        {"6p_hedgerow_siege", "Hedgerow Siege", 0, 0, 62}, {"6p_hill 331", "Hill 331", 0, 0, 63},
        {"4p_lorraine", "Lorraine", 0, 0, 64}, {"2p_lyon", "Lyon 2p", 20, 0, 65}, {"4p_lyon", "Lyon 4p", 20, 0, 66},
        {"4p_mcgechaens war", "McGechean's War", 0, 0, 67}, {"8p_montargis region", "Montargis Region", 0, 0, 68},
        {"6p_montherme", "Montherme", 0, 21, 69}, {"4p_point_du_hoc", "Pointe du Hoc", 0, 0, 70},
        {"4p_rails and metal", "Rails and Metal", 0, 57, 71}, {"8p_route_n13", "Route N13", 0, 0, 72},
        {"6p_seine_river_docks", "Seine River Docks", 0, 14, 73}, {"2p_semois", "Semois", 0, 0, 74},
        {"4p_st hilaire", "St. Hilaire", 57, 0, 75}, {"2p_sturzdorf", "Sturzdorf", 15, 0, 76},
        {"4p_vire river valley", "Vire River Valley", 58, 0, 77}, {"2p_langres", "Langres", 0, 0, 78},
        {"2p_st_mere_dumont", "St. Mere Dumont", 45, 0, 79}, {"2p_wrecked_train", "Wrecked Train", 0, 0, 80},
        {"2p_bernieres-sur-mer", "Bernieres-Sur-Mer", 0, 35, 81}, {"2p_best", "Best", 0, 25, 82},
        {"2p_circle_wall", "Hinderdam", 0, 0, 83}, {"2p_verrieres_ridge", "Verrieres Ridge", 0, 0, 84},
        {"4p_coastal_harbour", "Gilroy's Harbor", 33, 0, 85}, {"4p_etavaux", "Etavaux", 0, 42, 86},
        {"4p_wolfheze", "Wolfheze", 0, 0, 87}, {"6p_close_river_combat", "The Scheldt", 0, 0, 88},
        {"6p_drekplaats", "Drekplaats", 0, 0, 89}, {"8p_best", "The Hochwald Gap", 0, 11, 90},
        {"4p_bedum", "Bedum", 0, 26, 91}, {"4p_linden", "Linden", 0, 30, 92},
        {"4p_achelous river", "Achelous River", 0, 0, 93}, {"2p_beach_assault", "Beach Assault", 13, 0, 94},
        {"4p_duclair", "Duclair", 0, 44, 95}, {"4p_ecliptic_fields", "Ecliptic Fields", 0, 0, 96},
        {"2p_flooded_plains", "Flooded Plains", 0, 23, 97}, {"2p_industrial_riverbed", "Industrial Riverbed", 0, 0, 98},
        {"8p_king_of_the_hill", "King of the Hill", 0, 0, 99}, {"6p_red_ball_express", "Red Ball Express", 0, 39, 100},
        {"4p_road_to_montherme", "Road to Montherme", 59, 0, 101}, {"2p_ruins_of_rouen", "Ruins of Rouen", 0, 0, 102},
        {"6p_villers_bocage", "Villers-Bocage", 0, 36, 103}, {"6p_vimoutiers", "Vimoutiers", 0, 0, 104},
        {"assault_sourdeval", "Sourdeval", 0, 0, 105}, {"panzerkrieg_industry", "Industry", 29, 0, 106},
        {"panzerkrieg_hebecrevon", "Hebecrevon", 46, 0, 108}, {"stonewall_boucamps", "Boucamps", 0, 0, 107}};
    const auto catalogue = MapCatalogue();
    // The size is asserted first, so the loop below can never index past `expected`.
    ASSERT_EQ(catalogue.size(), std::size(expected));
    std::set<int> bitmaps;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(catalogue[i].internalName, expected[i].internal) << i;
        EXPECT_EQ(catalogue[i].displayName, expected[i].display) << i;
        EXPECT_EQ(catalogue[i].xMargin, expected[i].x) << i;
        EXPECT_EQ(catalogue[i].yMargin, expected[i].y) << i;
        EXPECT_EQ(catalogue[i].bitmapId, expected[i].bitmap) << i;
        // A row may set an x margin or a y margin, never both.
        EXPECT_TRUE(catalogue[i].xMargin == 0 || catalogue[i].yMargin == 0) << i;
        bitmaps.insert(catalogue[i].bitmapId);
        // Looking each internal name up must give back this same row, so no earlier row with an
        // equal name may shadow it.
        const MapEntry entry = LookUpMap(expected[i].internal);
        EXPECT_EQ(entry.displayName, expected[i].display);
        EXPECT_EQ(entry.bitmapId, expected[i].bitmap);
    }
    // 49 distinct ids with 60 as the smallest and 108 as the largest fill that range with no gap
    // (60 + 49 - 1 = 108). The last two rows hold 108 then 107, out of catalogue order.
    EXPECT_EQ(bitmaps.size(), 49u);
    EXPECT_EQ(*bitmaps.begin(), 60);
    EXPECT_EQ(*bitmaps.rbegin(), 108);
    // Row 24 (Verrieres Ridge) carries a second internal name. The VerrieresBunkers case shows
    // that a path with that name resolves to this row.
    EXPECT_EQ(catalogue[24].otherInternalName, "2p_verrieres_bunkers");
}

TEST(MapCatalogue, StartStateIsAnUnlistedMap) {
    // A default-built entry is the unlisted state: empty name, no margins and picture 59.
    // IsFoundAndLookedUp treats picture 59 as "not known".
    const MapEntry start;
    EXPECT_EQ(start.displayName, "");
    EXPECT_EQ(start.xMargin, 0);
    EXPECT_EQ(start.yMargin, 0);
    EXPECT_EQ(start.bitmapId, 59);
}

// The path as the current game stores it, followed by a scenario description whose texts are
// plain (custom maps) or "$" references (the game's maps).
std::string WideText(const std::u16string& text) {
    // The prefix is the count of UTF-16 code units (`text.size()`), not of bytes.
    return LE32(static_cast<std::uint32_t>(text.size())) + test::Utf16Bytes(text);
}
std::string Description(const std::string& hash, const std::u16string& name, const std::u16string& description,
                        int width, int height) {
    // Layout: the 16-byte hash, a 2, three length-prefixed texts (name, empty, description), a 4,
    // then width and height as LE32 values, then 40 zero bytes.
    return hash + LE32(2) + WideText(name) + WideText(u"") + WideText(description) + LE32(4) + LE32(width) +
           LE32(height) + std::string(40, '\0');
}
const std::string kCustomHash = ")>\xa2\x08" "6\xc1wc )\xc5Wp\xd8XX";  // 16 non-zero bytes, as custom maps have
// Four bytes then twelve zeros, the hash shape used with "$" references in GameLayout.
const std::string kGameHash = std::string("&\xa0\xc9\xaa", 4) + std::string(12, '\0');

Replay Built(const ReplayBuilder& builder) { return Replay{builder.Build()}; }
// Only the map path is set; every other field keeps the builder's default.
Replay WithPath(const std::string& path) { return Built(ReplayBuilder().MapPath(path)); }

struct NameCase {
    const char* name;
    Replay replay;
    const char* internalName;
    const char* displayName;
    int bitmapId;
    // Margins default to 0, so most rows give only the name, display name and picture.
    int xMargin = 0;
    int yMargin = 0;
};

class MapName : public testing::TestWithParam<NameCase> {};

TEST_P(MapName, IsFoundAndLookedUp) {
    // Every name case runs with band 9.
    const MapIdentification map = IdentifyMap(GetParam().replay, 9);
    EXPECT_EQ(map.internalName, GetParam().internalName);
    EXPECT_EQ(map.currentMap.displayName, GetParam().displayName);
    // For an unlisted map the display name is the internal name itself, as the CapitalPIsUnlisted
    // row expects.
    EXPECT_EQ(map.mapName, GetParam().displayName);
    EXPECT_EQ(map.currentMap.bitmapId, GetParam().bitmapId);
    EXPECT_EQ(map.currentMap.xMargin, GetParam().xMargin);
    EXPECT_EQ(map.currentMap.yMargin, GetParam().yMargin);
    // Here mapKnown is tied to picture 59: a row expecting 59 expects an unknown map, and every
    // other row expects a known one.
    EXPECT_EQ(map.mapKnown, GetParam().bitmapId != 59);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MapName,
    testing::Values(
        NameCase{"ExtensionDropped", WithPath("DATA:scenarios\\mp\\2p_semois.sgb"), "2p_semois", "Semois", 74},
        NameCase{"Margins", WithPath("DATA:scenarios\\mp\\4p_duclair.sgb"), "4p_duclair", "Duclair", 95, 0, 44},
        NameCase{"VerrieresRidge", WithPath("DATA:scenarios\\mp\\2p_verrieres_ridge.sgb"), "2p_verrieres_ridge", "Verrieres Ridge", 84},
        NameCase{"VerrieresBunkers", WithPath("DATA:scenarios\\mp\\2p_verrieres_bunkers.sgb"), "2p_verrieres_bunkers", "Verrieres Ridge", 84},
        NameCase{"CircleWallIsHinderdam", WithPath("DATA:scenarios\\mp\\2p_circle_wall.sgb"), "2p_circle_wall", "Hinderdam", 83},
        NameCase{"CloseRiverCombatIsTheScheldt", WithPath("DATA:scenarios\\mp\\6p_close_river_combat.sgb"), "6p_close_river_combat", "The Scheldt", 88},
        NameCase{"EightPlayerBest", WithPath("DATA:scenarios\\mp\\8p_best.sgb"), "8p_best", "The Hochwald Gap", 90, 0, 11},
        NameCase{"TwoPlayerBest", WithPath("DATA:scenarios\\mp\\2p_best.sgb"), "2p_best", "Best", 82, 0, 25},
        NameCase{"OperationSubfolder", WithPath("DATA:scenarios\\mp\\operations\\panzerkrieg_hebecrevon.sgb"), "panzerkrieg_hebecrevon", "Hebecrevon", 108, 46, 0},
        NameCase{"SwappedPicture", WithPath("DATA:scenarios\\mp\\operations\\stonewall_boucamps.sgb"), "stonewall_boucamps", "Boucamps", 107},
        NameCase{"CapitalPIsUnlisted", WithPath("DATA:scenarios\\mp\\2P_angoville farms.sgb"), "2P_angoville farms", "2P_angoville farms", 59},
        NameCase{"CapitalAIsUnlisted", WithPath("DATA:scenarios\\mp\\2p_Angoville farms.sgb"), "2p_Angoville farms", "2p_Angoville farms", 59},
        // The current game: a length-prefixed path with hash bytes, no extension.
        NameCase{"GameLayout", Built(ReplayBuilder().MapPath("DATA:scenarios\\mp\\classic\\2p_semois\\2p_semois")
                                         .AfterMapPath(Description(kGameHash, u"$60967", u"$60954", 352, 352))),
                 "2p_semois", "Semois", 74},
        NameCase{"CustomMapUnderUppercaseMP", Built(ReplayBuilder().MapPath("DATA:Scenarios\\MP\\4P_BEAUX LOWLANDS_V0_2")
                                                        .AfterMapPath(Description(kCustomHash, u"Beaux", u"Made", 416, 256))),
                 "4P_BEAUX LOWLANDS_V0_2", "4P_BEAUX LOWLANDS_V0_2", 59, 0, 44},  // 416 x 256: 138 of 225 high
        // Without a length field the path ends at the first 0 byte.
        NameCase{"ZeroEndedWithExtension", Replay{std::string("\xff\xff\xff\xff" "DATA:scenarios\\mp\\2p_best.sgb\0junk", 38)}, "2p_best", "Best", 82, 0, 25},
        NameCase{"ZeroEndedWithoutExtensionKeptWhole", Replay{std::string("\xff" "DATA:mp\\2p_best\0", 17)}, "2p_best", "Best", 82, 0, 25},
        NameCase{"NoZeroAfterPath", Replay{"xxmp\\4p_lorraine.sgb"}, "4p_lorraine", "Lorraine", 64},
        NameCase{"LowercaseFolderWinsOverUppercase", Replay{std::string("\xff" "MP\\2p_semois\0\xff" "mp\\4p_lorraine.sgb\0", 34)}, "4p_lorraine", "Lorraine", 64},
        NameCase{"OnlyAnExtension", Replay{std::string("\xff" "mp\\.sgb\0", 9)}, "", "", 59},
        NameCase{"ShortNameWithDotKept", Replay{std::string("\xff" "mp\\a.b\0", 8)}, "a.b", "a.b", 59},
        NameCase{"NoMapFolder", Replay{std::string("DATA:scenarios\\Mp\\2p_semois.sgb\0", 32)}, "", "", 59},
        NameCase{"EmptyReplay", Replay{}, "", "", 59}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// A map without a picture gets a field of its own shape: the longer side spans the picture.
TEST(MapCatalogue, UnlistedMapsAreSizedToTheirExtent) {
    // 416x256 gives a y margin of 44 and 256x416 gives an x margin of 44, so the margin moves to
    // the other axis with the same size. Square and 0x0 extents give no margin, and 2048x1 gives a
    // y margin of 112.
    struct Case { MapExtent extent; int xMargin; int yMargin; } cases[] = {
        {{416, 256}, 0, 44}, {{256, 416}, 44, 0}, {{512, 512}, 0, 0}, {{2048, 1}, 0, 112}, {{0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.extent.width << " x " << c.extent.height);
        // SizedToExtent keeps the unlisted entry's name "custom" and changes only its margins.
        const MapEntry map = SizedToExtent(LookUpMap("custom"), c.extent);
        EXPECT_EQ(map.xMargin, c.xMargin);
        EXPECT_EQ(map.yMargin, c.yMargin);
        EXPECT_EQ(map.displayName, "custom");
    }
}

// Width and height as the replay stores them: 16-bit values 4 bytes apart.
std::string Dims(int width, int height) {
    // Each value is a 16-bit number followed by a 16-bit zero. Width and height therefore start 4
    // bytes apart, and the pair takes 8 bytes.
    return LE16(static_cast<std::uint16_t>(width)) + LE16(0) + LE16(static_cast<std::uint16_t>(height)) + LE16(0);
}
// Text lengths no description can have, so the scenario-description rule finds nothing.
const std::string kNoDescription(24, '\xff');
// A "$" whose first read gives these values, then the values that lie `distance` bytes before FOLDINFO.
std::string FirstAndFallback(int w1, int h1, int w2, int h2, int distance) {
    // Layout: 24 0xff bytes, "$", 15 bytes of 1, the first pair, 40 0xff bytes, the fallback pair,
    // then `distance - 8` zeros. The fallback pair therefore starts `distance` bytes before what
    // follows, so `distance` must be at least 8. With 33, that is the 8 pair bytes plus 25 zeros.
    return kNoDescription + "$" + std::string(15, '\x01') + Dims(w1, h1) + std::string(40, '\xff') + Dims(w2, h2) +
           std::string(static_cast<std::size_t>(distance) - 8, '\0');
}
// The pair starts 12 bytes before "sound/": 8 pair bytes plus 4 filler bytes.
std::string SoundAt(int width, int height) { return Dims(width, height) + "1234" + "sound/"; }
// The pair starts 15 bytes before "menumouseover": 8 pair bytes plus 7 filler bytes.
std::string MenuMouseOverAt(int width, int height) { return Dims(width, height) + "1234567" + "menumouseover"; }

struct ExtentCase {
    const char* name;
    Replay replay;
    // The band selects which fallback distance applies: 33 is found under band 9, and 21 under
    // band 2 but not band 3.
    VersionBand band;
    int width;
    int height;
};

class MapSize : public testing::TestWithParam<ExtentCase> {};

TEST_P(MapSize, IsReadWithItsFallbacks) {
    const MapExtent extent = IdentifyMap(GetParam().replay, GetParam().band).extent;
    EXPECT_EQ(extent.width, GetParam().width);
    EXPECT_EQ(extent.height, GetParam().height);
}

// The builder's default gives 352x352. When the first read is out of range (width 0), the fallback
// is used. In FallbackBeforeFolderInfo its width 5000 becomes 256 while height 200 is kept. 0x8001
// and 0xFFFF count as negative. A sound marker beats menumouseover even when it comes first. A
// custom map's description size is used only when no sound marker is present. Both sides become
// 256 when the description size is out of range or its length overruns, and when nothing is
// readable.
INSTANTIATE_TEST_SUITE_P(
    Table, MapSize,
    testing::Values(
        ExtentCase{"AfterTheLastDollar", Built(ReplayBuilder()), 9, 352, 352},
        ExtentCase{"Bounds", Built(ReplayBuilder().MapSize(1, 2048)), 9, 1, 2048},
        ExtentCase{"FallbackBeforeFolderInfo", Built(ReplayBuilder().AfterMapPath(FirstAndFallback(0, 300, 5000, 200, 33))), 9, 256, 200},
        ExtentCase{"FallbackUsedWhole", Built(ReplayBuilder().AfterMapPath(FirstAndFallback(0, 300, 512, 640, 33))), 9, 512, 640},
        ExtentCase{"OldBandsFallBackCloser", Built(ReplayBuilder().AfterMapPath(FirstAndFallback(0, 300, 512, 640, 21))), 2, 512, 640},
        ExtentCase{"NewBandsIgnoreTheOldDistance", Built(ReplayBuilder().AfterMapPath(FirstAndFallback(0, 300, 512, 640, 21))), 3, 256, 256},
        ExtentCase{"NegativeIsOutside", Built(ReplayBuilder().AfterMapPath(FirstAndFallback(0x8001, 300, 300, 0xFFFF, 33))), 9, 300, 256},
        ExtentCase{"Over2048IsOutside", Built(ReplayBuilder().MapSize(2049, 100)), 9, 256, 256},
        ExtentCase{"MenuMouseOver", Built(ReplayBuilder().MapSize(0, 0).Body(MenuMouseOverAt(600, 700))), 9, 600, 700},
        ExtentCase{"SoundWinsOverMenuMouseOver",
                   Built(ReplayBuilder().MapSize(0, 0).Body(SoundAt(300, 400) + MenuMouseOverAt(600, 700))), 9, 300, 400},
        // Custom maps: plain-text descriptions defeat the "$" position; the size follows the description.
        ExtentCase{"ScenarioDescription", Built(ReplayBuilder().MapPath("DATA:Scenarios\\MP\\4P_X")
                                                    .AfterMapPath(Description(kCustomHash, u"4P X", u"By someone", 416, 256))), 9, 416, 256},
        ExtentCase{"ScenarioDescriptionOnlyAfterBothPositions",
                   Built(ReplayBuilder().MapPath("DATA:Scenarios\\MP\\4P_X")
                             .AfterMapPath(Description(kCustomHash, u"4P X", u"By someone", 416, 256))
                             .Body(SoundAt(300, 300))), 9, 300, 300},
        ExtentCase{"ScenarioDescriptionOutOfRange", Built(ReplayBuilder().MapPath("DATA:Scenarios\\MP\\4P_X")
                                                              .AfterMapPath(Description(kCustomHash, u"4P X", u"", 4096, 256))), 9, 256, 256},
        ExtentCase{"ScenarioDescriptionPastFolderInfo", Built(ReplayBuilder().MapPath("DATA:Scenarios\\MP\\4P_X")
                                                                  .AfterMapPath(kCustomHash + LE32(2) + LE32(0x7FFFFFFF))), 9, 256, 256},
        ExtentCase{"NothingReadable", Replay{"COH__REC"}, 9, 256, 256},
        ExtentCase{"EmptyReplay", Replay{}, 0, 256, 256}),
    [](const testing::TestParamInfo<ExtentCase>& info) { return std::string(info.param.name); });

// Cut anywhere, a replay still gives a name and a size within 1 to 2048.
TEST(MapIdentification, TruncatedReplaysStayInRange) {
    // Custom path, description 416x256 and a sound marker of 300x300; read whole, the sound
    // marker's 300x300 wins.
    const std::string full = ReplayBuilder().MapPath("DATA:Scenarios\\MP\\4P_X")
                                 .AfterMapPath(Description(kCustomHash, u"4P X", u"By someone", 416, 256))
                                 .Body(SoundAt(300, 300)).Build();
    // `size` runs through the empty prefix and the whole replay inclusive.
    for (std::size_t size = 0; size <= full.size(); ++size) {
        const MapIdentification map = IdentifyMap(Replay{full.substr(0, size)}, 9);
        ASSERT_GE(map.extent.width, 1) << size;
        ASSERT_LE(map.extent.width, 2048) << size;
        ASSERT_GE(map.extent.height, 1) << size;
        ASSERT_LE(map.extent.height, 2048) << size;
        // No prefix names a catalogued map, so the map stays unknown at every cut.
        ASSERT_EQ(map.mapKnown, false) << size;
    }
}

struct RealMap {
    const char* file;
    const char* displayName;
    int bitmapId;
    int width;
    int height;
};

class RealReplayMap : public testing::TestWithParam<RealMap> {};

TEST_P(RealReplayMap, IsNamedAndSized) {
    // The macro binds `path` to the named recording.
    TARNWICK_REQUIRE_REAL_REPLAY(path, GetParam().file);
    std::ifstream in(path, std::ios::binary);
    const Replay replay{std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    // The band comes from the recording's header, as it would in normal use.
    const MapIdentification map = IdentifyMap(replay, DetectVersionFromHeader(replay).band);
    // The custom recordings expect their raw internal name and picture 59, yet the same 416x256
    // extent as the catalogued Duclair.
    EXPECT_EQ(map.mapName, GetParam().displayName);
    EXPECT_EQ(map.currentMap.bitmapId, GetParam().bitmapId);
    EXPECT_EQ(map.extent.width, GetParam().width);
    EXPECT_EQ(map.extent.height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(
    Shared, RealReplayMap,
    testing::Values(RealMap{"nsv-1v1-semois.rec", "Semois", 74, 352, 352},
                    RealMap{"nsv-2v2-duclair.rec", "Duclair", 95, 416, 256},
                    RealMap{"nsv-2v2-custom-duclair.rec", "4P_DUCLAIR_BETTER_PATHING_02", 59, 416, 256},
                    RealMap{"nsv-2v2-custom-beaux.rec", "4P_BEAUX LOWLANDS_V0_2", 59, 416, 256}),
    [](const testing::TestParamInfo<RealMap>& info) {
        std::string name = info.param.file;
        // Strips the first four and last four characters: "nsv-1v1-semois.rec" (18 characters)
        // gives substr(4, 10) = "1v1-semois".
        name = name.substr(4, name.size() - 8);
        // Test names allow only letters, digits and underscores, so "1v1-semois" becomes
        // "1v1_semois".
        for (char& c : name) if (c == '-') c = '_';
        return name;
    });

}  // namespace
}  // namespace tarnwick
