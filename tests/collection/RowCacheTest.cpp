// The row cache and its one codec: rows come back exactly and only for unchanged files, a damaged
// or foreign file is never trusted, and the cache never replaces a file that is not one.
#include <gtest/gtest.h>

#include <fstream>

#include "collection/RowCache.h"
#include "collection/RowCodec.h"
#include "tests/support/SmallReplays.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::collection {
namespace {

// Checks the row cache from both ends: rows stored under a path and a key of size and modified
// time are saved to a text file, loaded back and decoded into rows equal to those stored, while
// any change to the key finds nothing. The parser is fed texts with a wrong header, damaged lines
// and overlong fields to show what it keeps, and the codec is fed fields with one bad value each
// to show it returns no row. Save is tried on replays, foreign files and folders to show it
// refuses them, and DropMissingFiles is shown to forget paths that do not exist.
const RowCacheKey kKey{1234, 5678};

// Every field set, names that no narrow text could hold, a leaving and a cut.
ReplayRow SampleRow(const std::filesystem::path& file) {
    // File bytes, date order, band and command count are all nonzero, so a codec that dropped any
    // of them would change the fields compared after the round trip.
    ReplayRow row{.file = file, .fileBytes = 123456, .date = "29/10/2024 22:01", .dateOrder = 1066240000,
                  .map = "Semois", .matchName = NarrowText("League \xe9 final"), .matchType = "1v1",
                  .lengthSeconds = 1500, .band = 9, .operation = kPanzerkrieg, .recordedBy = u"\u0416enya",
                  .replayName = u"Game \u0416\u0409 \\ of", .commandCount = 812};
    row.players = {{.number = 1, .name = u"Able\tA", .faction = "US", .side = Side::Allies, .doctrine = "Airborne Company",
                    .commands = 400, .lastCommandSeconds = 1400},
                   {.number = 2, .name = u"\u0416enya \U0001F600", .faction = "WM", .side = Side::Axis,
                    .doctrine = "None", .commands = 412, .lastCommandSeconds = 1201, .human = false,
                    .leftAtSeconds = 1210}};
    // The leaving names a player by index, so 1 is the second player, the one whose leftAtSeconds
    // is also 1210; the codec rejects an index past the players.
    row.result = {Side::Allies, ResultReason::OneTeamLeft, {{1, 1210}}};
    // A cut with a reason, a second below the length and the row's full 1500 seconds, so every cut
    // value goes through the codec.
    row.cut = {CutReason::EndsEarly, 1300, 1500};
    row.lagWarnings = 3;
    row.victoryPoints = 500;
    row.resources = StartingResources::High;
    row.dayMonthOrder = DateOrder::MonthDay;
    row.dayMonthByFileTime = true;
    return row;
}

// Rows are compared through their cache fields, which cover every value the codec writes. The path
// is checked on its own because RowFromCacheFields takes it as a separate argument.
void ExpectSameRow(const ReplayRow& a, const ReplayRow& b) {
    EXPECT_EQ(RowCacheFields(a), RowCacheFields(b));
    EXPECT_EQ(a.file, b.file);
}

// Puts the header Parse expects in front of the lines: format name and version, a tab, then the
// kind of rows, which must equal kKind for any line to count.
std::string CacheText(const std::string& lines) { return "Tarnwick row cache 1\tlibrary 1\n" + lines; }

const std::string kKind = "library 1";

TEST(RowCacheTest, RowsSurviveTheFileAndComeBackOnlyForTheSameSizeAndTime) {
    test::TempFolder folder;
    // The replay is never written. The cache keys on path and key alone, so no file has to exist
    // for Store and Find, and a folder name outside ASCII checks that paths survive the text file.
    const std::filesystem::path replay = folder.Path() / u8"\u0416 league" / "a.rec";
    // A row with only a problem set, which checks that a row with almost nothing in it still
    // round-trips.
    ReplayRow notAReplay{.file = folder.Path() / "junk.rec", .problem = ProblemKind::NotAReplay};
    RowCache cache(kKind);
    cache.Store(replay, kKey, RowCacheFields(SampleRow(replay)));
    cache.Store(notAReplay.file, kKey, RowCacheFields(notAReplay));
    // The cache folder does not exist yet, so Save has to create it.
    const std::filesystem::path file = folder.Path() / "cache" / "library-cache.txt";
    ASSERT_TRUE(cache.Save(file).Ok());

    const RowCache loaded = RowCache::Load(file, kKind);
    ASSERT_EQ(loaded.Size(), 2u);
    const RowFields* fields = loaded.Find(replay, kKey);
    ASSERT_NE(fields, nullptr);
    const std::optional<ReplayRow> row = RowFromCacheFields(replay, *fields);
    ASSERT_TRUE(row.has_value());
    ExpectSameRow(*row, SampleRow(replay));
    const std::optional<ReplayRow> junk = RowFromCacheFields(notAReplay.file, *loaded.Find(notAReplay.file, kKey));
    ASSERT_TRUE(junk.has_value());
    ExpectSameRow(*junk, notAReplay);

    // A hit needs the path, size and modified time all equal; changing either number by one, or
    // asking for another path, finds nothing.
    EXPECT_EQ(loaded.Find(replay, {kKey.size + 1, kKey.modified}), nullptr) << "size changed";
    EXPECT_EQ(loaded.Find(replay, {kKey.size, kKey.modified + 1}), nullptr) << "written since";
    EXPECT_EQ(loaded.Find(folder.Path() / "other.rec", kKey), nullptr);
}

TEST(RowCacheTest, ForeignDamagedOrOversizedFilesAreIgnored) {
    // One entry line: path, size, modified time, then the row's fields, all tab separated.
    const std::string good = "C:/r/a.rec\t1234\t5678\tfield\n";
    struct Case {
        const char* what;
        std::string text;
        std::size_t entries;
    };
    // Any fault in the header, including no header or bytes before it, leaves even the good line
    // uncounted. In the damaged case each bad line is skipped on its own: a size that is no number
    // or is negative, an overflowing time, a missing time, a bad or cut escape, an empty path, a
    // space before a number. Only the good line at the end counts.
    const Case cases[] = {
        {"good", CacheText(good), 1},
        {"other rows' kind", "Tarnwick row cache 1\tsummary 1\n" + good, 0},
        {"other version", "Tarnwick row cache 2\tlibrary 1\n" + good, 0},
        {"no header", good, 0},
        {"binary junk", std::string("\0\xff\x01\n", 4) + good, 0},
        {"damaged lines skipped",
         CacheText("C:/r/b.rec\tx\t5678\n"
                   "C:/r/c.rec\t-1\t5678\n"
                   "C:/r/d.rec\t1\t99999999999999999999999\n"
                   "C:/r/e.rec\t1\n"
                   "C:/r/f.rec\t1\t2\tbad escape \\zz\n"
                   "C:/r/g.rec\t1\t2\tcut escape \\0\n"
                   "\t1\t2\n"
                   "C:/r/h.rec\t 1\t2\n" + good),
         1},
        {"field too long", CacheText("C:/r/b.rec\t1\t2\t" + std::string(kMaxRowCacheFieldBytes + 1, 'x') + "\n"), 0},
        {"too many fields", CacheText("C:/r/b.rec\t1\t2" + std::string(kMaxRowCacheFields + 1, '\t') + "\n"), 0},
    };
    // Parse works on text in memory, so every case runs without a file.
    for (const Case& c : cases)
        EXPECT_EQ(RowCache::Parse(c.text, kKind).Size(), c.entries) << c.what;

    test::TempFolder folder;
    const std::filesystem::path huge = folder.Write("huge.txt", CacheText(good));
    // resize_file pads the valid cache with zero bytes past kMaxRowCacheBytes. The header and good
    // line still lead it, so the empty result comes from the size limit alone.
    std::filesystem::resize_file(huge, kMaxRowCacheBytes + 1);
    EXPECT_EQ(RowCache::Load(huge, kKind).Size(), 0u);
    // A missing cache file loads as an empty cache rather than an error.
    EXPECT_EQ(RowCache::Load(folder.Path() / "absent.txt", kKind).Size(), 0u);
}

TEST(RowCacheTest, ARowReadFromAReplayComesBackWhole) {
    test::TempFolder folder;
    const std::filesystem::path replay = folder.Write("a.rec", test::OneRetreatReplay());
    // A row from the real reader rather than built by hand, so any value the reader sets and the
    // codec drops shows up here.
    const ReplayRow row = ReadReplayRow(replay, BuiltInGameData());
    ASSERT_FALSE(row.problem.has_value());
    const std::optional<ReplayRow> back = RowFromCacheFields(replay, RowCacheFields(row));
    ASSERT_TRUE(back.has_value());
    ExpectSameRow(*back, row);
}

TEST(RowCacheTest, HostileFieldsDecodeToNoRow) {
    // The path given to SampleRow and RowFromCacheFields is only a name; no file is read.
    const RowFields good = RowCacheFields(SampleRow("a.rec"));
    ASSERT_TRUE(RowFromCacheFields("a.rec", good).has_value());
    // 25 row fields, then 9 per player, so the sample's two players make 43. The indices below
    // rely on this layout: 16 holds leavings as index:seconds, and 25 + 9 + 8 is the second
    // player's leave time.
    ASSERT_EQ(good.size(), 25u + 2 * 9u);
    struct Case {
        const char* what;
        std::size_t field;
        std::string value;
    };
    const Case cases[] = {
        {"problem out of range", 0, "99"},
        {"problem not a number", 0, "x"},
        {"bytes negative", 1, "-1"},
        {"line break in the date", 2, "29/10\n2024"},
        {"date order not a number", 3, ""},
        {"control character in the map", 4, "Sem\x01ois"},
        {"flag not 0 or 1", 5, "2"},
        {"length negative", 8, "-5"},
        {"length with junk", 8, "12x"},
        {"length huge", 8, "99999999999999999999"},
        {"band past a byte", 9, "256"},
        {"operation out of range", 10, "4"},
        {"odd bytes of a wide name", 12, "abc"},
        {"winner out of range", 14, "7"},
        {"reason out of range", 15, "9"},
        {"leaving of no player", 16, "2:100"},
        {"leaving without a time", 16, "1"},
        {"leaving with junk", 16, "1:10 x"},
        {"cut reason out of range", 17, "3"},
        {"victory points negative", 21, "-250"},
        {"resources out of range", 22, "3"},
        {"day and month order out of range", 23, "3"},
        {"file time flag not 0 or 1", 24, "2"},
        {"side out of range", 25 + 3, "3"},
        {"commands negative", 25 + 5, "-1"},
        {"left at not a number", 25 + 9 + 8, "soon"},
    };
    for (const Case& c : cases) {
        // Each case changes one field of a valid set, so the failure comes from that value alone.
        RowFields fields = good;
        fields[c.field] = c.value;
        EXPECT_FALSE(RowFromCacheFields("a.rec", fields).has_value()) << c.what;
    }
    RowFields cut = good;
    // Dropping the last field leaves 42 fields, which is 25 plus no whole number of nine-field
    // players.
    cut.pop_back();
    EXPECT_FALSE(RowFromCacheFields("a.rec", cut).has_value()) << "a player's fields cut short";
    // 178 fields make 25 row fields and 17 whole player groups, so the count of players is what is
    // rejected, not a split group.
    EXPECT_FALSE(RowFromCacheFields("a.rec", RowFields(25 + 9 * 17, "0")).has_value()) << "too many players";
    RowFields problemWithPlayers = good;
    // Field 0 gets a problem while the sample's two players remain; a problem row must have none.
    problemWithPlayers[0] = "4";
    EXPECT_FALSE(RowFromCacheFields("a.rec", problemWithPlayers).has_value()) << "a problem row holds no players";
    RowFields fileTimeWithoutOrder = good;
    // The sample sets the file-time flag in field 24, so clearing the order in field 23 leaves a
    // flag with no order it chose.
    fileTimeWithoutOrder[23] = "0";
    EXPECT_FALSE(RowFromCacheFields("a.rec", fileTimeWithoutOrder).has_value()) << "the file time chose no order";
}

TEST(RowCacheTest, NeverReplacesAFileThatIsNoCache) {
    test::TempFolder folder;
    const std::string replayBytes = test::OneRetreatReplay();
    const std::filesystem::path replay = folder.Write("match.rec", replayBytes);
    const std::filesystem::path notes = folder.Write("notes.txt", "my notes\n");
    const std::filesystem::path ours = folder.Write("cache.txt", CacheText(""));
    std::filesystem::create_directories(folder.Path() / "folder");
    RowCache cache(kKind);
    // One entry with a single field is enough: these cases test where Save may write, not what it
    // writes.
    cache.Store(folder.Path() / "x.rec", kKey, {"a"});
    struct Case {
        const char* what;
        std::filesystem::path file;
        bool written;
    };
    // Save judges the target itself. It refuses a replay, any name ending in .rec in either case
    // even when absent, a text file without the cache header, or a folder. It writes a file that
    // starts with the header, or a new file, making any missing folders.
    const Case cases[] = {
        {"a replay", replay, false},
        {"a .rec name not there yet", folder.Path() / "new.REC", false},
        {"a foreign text file", notes, false},
        {"a folder", folder.Path() / "folder", false},
        {"a cache of ours", ours, true},
        {"a new file", folder.Path() / "deeper" / "cache.txt", true},
    };
    for (const Case& c : cases) {
        const Result<> saved = cache.Save(c.file);
        EXPECT_EQ(saved.Ok(), c.written) << c.what;
        if (!c.written) {
            // Every refused target fails with the Refused kind.
            EXPECT_EQ(saved.Failure().kind, ProblemKind::Refused) << c.what;
        }
    }
    // The refused files keep their bytes, and the refused new name is never created.
    EXPECT_EQ(test::ReadFileBytes(replay), replayBytes);
    EXPECT_EQ(test::ReadFileBytes(notes), "my notes\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "new.REC"));
}

TEST(RowCacheTest, WritingDropsFilesNoLongerThere) {
    test::TempFolder folder;
    const std::filesystem::path kept = folder.Write("kept.rec", "x");
    RowCache cache(kKind);
    cache.Store(kept, kKey, {"a"});
    cache.Store(folder.Path() / "gone.rec", kKey, {"b"});
    // gone.rec was stored but never written to disk, so only the entry for kept.rec survives.
    cache.DropMissingFiles();
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_NE(cache.Find(kept, kKey), nullptr);
}

}  // namespace
}  // namespace tarnwick::collection
