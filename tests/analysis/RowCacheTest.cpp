// The row cache: rows come back only for unchanged files, and a damaged or foreign file is never
// trusted.
#include <gtest/gtest.h>

#include "analysis/ListingCache.h"
#include "analysis/RowCache.h"
#include "tests/support/TempFolder.h"

namespace tarnwick {
namespace {

// A fixed key; Find returns a row only when both its size and its modified time equal what the row
// was stored under, so the tests change one member at a time to show a miss.
const RowCacheKey kKey{1234, 5678};

// Puts the library header line in front of the given lines; the parse cases alter its version or
// its kind to show that a header that does not match rejects every line after it.
std::string CacheText(const std::string& lines) { return "Tarnwick row cache 1\tlibrary 1\n" + lines; }

// Builds a fully filled row whose replay name and player names hold non-ASCII characters and a
// backslash, so a round trip through the cache exercises its escaping and wide-text encoding; the
// path is taken as given so the stored key and the decoded row share it.
ListedReplay SampleRow(const std::filesystem::path& file) {
    ListedReplay row{.file = file, .date = "29/10/2024 22:01", .dateOrder = 1066240000, .map = "Semois",
                     .matchType = "1v1", .lengthSeconds = 1500, .replayName = u"Game \u0416\u0409 \\ of"};
    row.players = {{u"Able", "US", Side::Allies}, {u"\u0416enya \U0001F600", "WM", Side::Axis}};
    return row;
}

// Compares field by field rather than as a whole, so a failure names the field that was lost; the
// player counts are asserted equal first so the loop never reads past the shorter list.
void ExpectSameRow(const ListedReplay& a, const ListedReplay& b) {
    EXPECT_EQ(a.file, b.file);
    EXPECT_EQ(a.problem, b.problem);
    EXPECT_EQ(a.date, b.date);
    EXPECT_EQ(a.dateOrder, b.dateOrder);
    EXPECT_EQ(a.map, b.map);
    EXPECT_EQ(a.matchType, b.matchType);
    EXPECT_EQ(a.lengthSeconds, b.lengthSeconds);
    EXPECT_EQ(a.replayName, b.replayName);
    ASSERT_EQ(a.players.size(), b.players.size());
    for (std::size_t i = 0; i < a.players.size(); ++i) {
        EXPECT_EQ(a.players[i].name, b.players[i].name);
        EXPECT_EQ(a.players[i].faction, b.players[i].faction);
        EXPECT_EQ(a.players[i].side, b.players[i].side);
    }
}

TEST(RowCacheTest, RowsSurviveTheFileAndComeBackOnlyForTheSameSizeAndTime) {
    test::TempFolder folder;
    // A folder name outside ASCII shows that paths come back unchanged after Save and Load.
    const std::filesystem::path replay = folder.Path() / u8"\u0416 league" / "a.rec";
    // A row holding only a path and a problem kind is stored and restored like a full row.
    ListedReplay notAReplay{.file = folder.Path() / "junk.rec", .problem = ProblemKind::NotAReplay};
    RowCache cache(kListingCacheKind);
    cache.Store(replay, kKey, ListingCacheFields(SampleRow(replay)));
    cache.Store(notAReplay.file, kKey, ListingCacheFields(notAReplay));
    // The test creates no cache subfolder before calling Save.
    const std::filesystem::path file = folder.Path() / "cache" / "library-cache.txt";
    ASSERT_TRUE(cache.Save(file).Ok());

    const RowCache loaded = RowCache::Load(file, kListingCacheKind);
    ASSERT_EQ(loaded.Size(), 2u);
    const RowFields* fields = loaded.Find(replay, kKey);
    ASSERT_NE(fields, nullptr);
    const std::optional<ListedReplay> row = ListingFromCacheFields(replay, *fields);
    ASSERT_TRUE(row.has_value());
    ExpectSameRow(*row, SampleRow(replay));
    const std::optional<ListedReplay> junk = ListingFromCacheFields(notAReplay.file, *loaded.Find(notAReplay.file, kKey));
    ASSERT_TRUE(junk.has_value());
    ExpectSameRow(*junk, notAReplay);

    // Each key member on its own makes Find fail: one byte more, or one unit later, returns null,
    // as does a path that was never stored.
    EXPECT_EQ(loaded.Find(replay, {kKey.size + 1, kKey.modified}), nullptr) << "size changed";
    EXPECT_EQ(loaded.Find(replay, {kKey.size, kKey.modified + 1}), nullptr) << "written since";
    EXPECT_EQ(loaded.Find(folder.Path() / "other.rec", kKey), nullptr);
}

TEST(RowCacheTest, ForeignDamagedOrOversizedFilesAreIgnored) {
    // The fields are path, size, modified time and then data, separated by tabs; this line alone
    // parses to one entry, so each case either follows it with bad text or leaves it out.
    const std::string good = "C:/r/a.rec\t1234\t5678\tfield\n";
    struct Case {
        const char* what;
        std::string text;
        std::size_t entries;
    };
    // A bad header, whether of another kind, another version or missing, keeps every line out,
    // while each damaged data line is skipped alone and the good line after it still counts; the
    // two limit cases hold only the oversized line, one byte or one field past the limit, so zero
    // entries means that line was refused.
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
    for (const Case& c : cases)
        EXPECT_EQ(RowCache::Parse(c.text, kListingCacheKind).Size(), c.entries) << c.what;

    test::TempFolder folder;
    const std::filesystem::path huge = folder.Write("huge.txt", CacheText(good));
    // resize_file pads the written file with zero bytes to one past the limit, so the header and
    // the good line stay intact and only the size can make Load return an empty cache.
    std::filesystem::resize_file(huge, kMaxRowCacheBytes + 1);
    EXPECT_EQ(RowCache::Load(huge, kListingCacheKind).Size(), 0u);
    // A file that does not exist loads as an empty cache rather than failing.
    EXPECT_EQ(RowCache::Load(folder.Path() / "absent.txt", kListingCacheKind).Size(), 0u);
}

// Starting from fields that decode, each case replaces one field by index, and the case names give
// the meaning of each index; any one bad field must make the whole row decode to nothing.
TEST(RowCacheTest, HostileFieldsDecodeToNoRow) {
    const RowFields good = ListingCacheFields(SampleRow("a.rec"));
    ASSERT_TRUE(ListingFromCacheFields("a.rec", good).has_value());
    struct Case {
        const char* what;
        std::size_t field;
        std::string value;
    };
    const Case cases[] = {
        {"problem out of range", 0, "99"},
        {"problem not a number", 0, "x"},
        {"control character in the map", 3, "Sem\x01ois"},
        {"line break in the date", 1, "29/10\n2024"},
        {"length negative", 5, "-5"},
        {"length with junk", 5, "12x"},
        {"length huge", 5, "99999999999999999999"},
        {"date order not a number", 2, ""},
        {"odd bytes of a wide name", 6, "abc"},
        {"control character in a wide name", 7, std::string("A\0\n\0", 4)},
        {"side out of range", 9, "3"},
    };
    for (const Case& c : cases) {
        RowFields fields = good;
        fields[c.field] = c.value;
        EXPECT_FALSE(ListingFromCacheFields("a.rec", fields).has_value()) << c.what;
    }
    RowFields cut = good;
    // Removing the last field leaves the final player short of its fields.
    cut.pop_back();
    EXPECT_FALSE(ListingFromCacheFields("a.rec", cut).has_value()) << "a player's fields cut short";
    // With seven leading fields and three per player, as the indices above place them, this makes
    // seventeen players, which the decoder must refuse even though every value is "0".
    EXPECT_FALSE(ListingFromCacheFields("a.rec", RowFields(7 + 3 * 17, "0")).has_value()) << "too many players";
}

// Only kept.rec exists on disk, and neither entry's key matches a real file, so DropMissingFiles
// removes an entry on its path's absence alone and ignores the key.
TEST(RowCacheTest, WritingDropsFilesNoLongerThere) {
    test::TempFolder folder;
    const std::filesystem::path kept = folder.Write("kept.rec", "x");
    RowCache cache(kListingCacheKind);
    cache.Store(kept, kKey, {"a"});
    cache.Store(folder.Path() / "gone.rec", kKey, {"b"});
    cache.DropMissingFiles();
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_NE(cache.Find(kept, kKey), nullptr);
}

}  // namespace
}  // namespace tarnwick
