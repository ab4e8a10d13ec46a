// tarnwick.dat: the line and field rules, band names and new bands, and reading the file safely.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "gamedata/ExternalIdData.h"
#include "tests/support/IdDataText.h"
#include "tests/support/TempFolder.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

// One loaded entry together with where it sits (operation, band, category), so that a whole load
// can be compared as a vector; the defaulted == compares all six fields, positional included.
struct FlatEntry {
    int operation;
    int band;
    IdCategory category;
    std::uint16_t identifier;
    NarrowText name;
    int positional;
    bool operator==(const FlatEntry&) const = default;
};

// GoogleTest picks up this overload to print a FlatEntry in failure messages, showing the category
// by its file keyword instead of a number.
void PrintTo(const FlatEntry& e, std::ostream* os) {
    *os << "{op " << e.operation << ", band " << e.band << ", " << IdCategoryKeyword(e.category) << ", "
        << e.identifier << ", \"" << e.name << "\", " << e.positional << "}";
}

// Flattens in a fixed order: operation, then band, then category in kIdCategories order, then file
// order within one category list. Expected vectors must follow this order, not the order of the
// file's lines.
std::vector<FlatEntry> Flatten(const ExternalIdData& data) {
    std::vector<FlatEntry> out;
    for (std::size_t op = 0; op < kOperationKindCount; ++op) {
        // The band count is taken from each operation's own vector, so bands the file added, such
        // as index 10, are included.
        for (std::size_t band = 0; band < data.operations[op].size(); ++band) {
            for (const IdCategory category : kIdCategories) {
                for (const ExternalIdEntry& e : data.operations[op][band].categories[static_cast<std::size_t>(category)]) {
                    out.push_back({int(op), int(band), category, e.identifier, e.name, e.positional});
                }
            }
        }
    }
    return out;
}

using Loaded = test::LoadedIdData;

Loaded Apply(std::string_view text) { return test::ApplyIdData(text); }

// One table row: the line to load, what it should give, and the test name, which is taken from
// name.
struct LineCase {
    const char* name;
    const char* line;
    std::optional<FlatEntry> entry;  // none: the line is skipped
    const char* newBand = "";        // the band name the line adds, if any
};

class DataLine : public testing::TestWithParam<LineCase> {};

// The line gets CR LF appended. It must give at most one entry. The band list must then hold the
// ten built-in names, plus one when the line names a new band.
TEST_P(DataLine, GivesItsEntryOrNone) {
    const Loaded loaded = Apply(std::string(GetParam().line) + "\r\n");
    const std::vector<FlatEntry> entries = Flatten(loaded.data);
    if (GetParam().entry) {
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0], *GetParam().entry);
    } else {
        EXPECT_TRUE(entries.empty());
    }
    const NarrowText newBand = GetParam().newBand;
    ASSERT_EQ(loaded.bands.names.size(), newBand.empty() ? 10u : 11u);
    if (!newBand.empty()) {
        EXPECT_EQ(loaded.bands.names[10], newBand);
    }
    // Each operation must keep one slot per band name, including a band the line added, even when
    // the line itself was skipped.
    for (const auto& operation : loaded.data.operations) EXPECT_EQ(operation.size(), loaded.bands.names.size());
}

using C = IdCategory;
// Worked cases: "0x00bff" reads only four digits, "00bf", so 0xbf; "0xbff00" reads "bff0" = 49136,
// which is above 3071, so the line is dropped. Positional 257 keeps its low byte 1, -1 gives 255,
// and an overlong number gives 0xFF. Band "2.6+" maps to index 9, while "10" is taken as a new
// band name. Positional survives only for SPECIALABILITY and UNITCOMMAND. A seventh field left
// empty by a trailing comma is accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, DataLine,
    testing::Values(
        LineCase{"ExportForm", "0,0,UNIT,\"Engineers\",0xa,0", FlatEntry{0, 0, C::Unit, 10, "Engineers", 0}},
        LineCase{"NoQuotesUppercaseHex", "0,0,UNIT,Engineers,0x000A,0", FlatEntry{0, 0, C::Unit, 10, "Engineers", 0}},
        LineCase{"EveryQuoteRemoved", "0,0,UNIT,\"Eng\"ine\"ers\",0xa,0", FlatEntry{0, 0, C::Unit, 10, "Engineers", 0}},
        LineCase{"EmptyNameAllowed", "0,0,UNIT,,0xa,0", FlatEntry{0, 0, C::Unit, 10, "", 0}},
        LineCase{"BandByName", "1.0 - 1.2,0,UNIT,X,0xa,0", FlatEntry{0, 0, C::Unit, 10, "X", 0}},
        LineCase{"BuiltInNameWithOperation", "2.6+,3,UNIT,X,0x71,0", FlatEntry{3, 9, C::Unit, 0x71, "X", 0}},
        LineCase{"TwoDigitsAreAName", "10,0,UNIT,X,0xa,0", FlatEntry{0, 10, C::Unit, 10, "X", 0}, "10"},
        LineCase{"NonDigitBandIsZero", "x,0,UNIT,X,0xa,0", FlatEntry{0, 0, C::Unit, 10, "X", 0}},
        LineCase{"NewBandStaysWhenLineFails", "Patch X,0,BOGUS,X,0xa,0", std::nullopt, "Patch X"},
        LineCase{"EmptyBandSkipped", ",0,UNIT,X,0xa,0", std::nullopt},
        LineCase{"OperationOfTwoCharacters", "0,00,UNIT,X,0xa,0", std::nullopt},
        LineCase{"OperationSeven", "0,7,UNIT,X,0xa,0", std::nullopt},
        LineCase{"NonDigitOperationIsZero", "0,x,UNIT,X,0xa,0", FlatEntry{0, 0, C::Unit, 10, "X", 0}},
        LineCase{"Identifier3072", "0,0,UNIT,X,0xc00,0", std::nullopt},
        LineCase{"Identifier3071", "0,0,UNIT,X,0xbff,0", FlatEntry{0, 0, C::Unit, 3071, "X", 0}},
        LineCase{"FourOfFiveDigitsRead", "0,0,UNIT,X,0x00bff,0", FlatEntry{0, 0, C::Unit, 0xbf, "X", 0}},
        LineCase{"FourOfFiveDigitsTooLarge", "0,0,UNIT,X,0xbff00,0", std::nullopt},
        LineCase{"TextBeforeFirst0x", "0,0,UNIT,X,id 0xA1 0x2,0", FlatEntry{0, 0, C::Unit, 0xa1, "X", 0}},
        LineCase{"NoHexDigitsIsZero", "0,0,UNIT,X,0xzz,0", FlatEntry{0, 0, C::Unit, 0, "X", 0}},
        LineCase{"No0xSkipped", "0,0,UNIT,X,a,0", std::nullopt},
        LineCase{"UppercaseXIsNo0x", "0,0,UNIT,X,0XA,0", std::nullopt},
        LineCase{"NegativeIdentifier", "0,0,UNIT,X,0x-5,0", std::nullopt},
        LineCase{"FiveFields", "0,0,UNIT,X,0xa,", std::nullopt},
        LineCase{"SevenFields", "0,0,UNIT,X,0xa,0,1", std::nullopt},
        LineCase{"TrailingCommaDoesNotCount", "0,0,UNIT,X,0xa,0,", FlatEntry{0, 0, C::Unit, 10, "X", 0}},
        LineCase{"KeywordCaseSensitive", "0,0,unit,X,0xa,0", std::nullopt},
        LineCase{"PositionalCleared", "0,0,SPECIALABILITY,\"Strafing Run\",0x5,0", FlatEntry{0, 0, C::SpecialAbility, 5, "Strafing Run", 0}},
        LineCase{"PositionalLowByte", "0,0,SPECIALABILITY,\"Strafing Run\",0x5,257", FlatEntry{0, 0, C::SpecialAbility, 5, "Strafing Run", 1}},
        LineCase{"PositionalNegative", "0,0,UNITCOMMAND,X,0xc,-1", FlatEntry{0, 0, C::UnitCommand, 12, "X", 255}},
        LineCase{"PositionalLeadingSpace", "9,3,UNITCOMMAND,\"Vital Shot\",0xc, 1", FlatEntry{3, 9, C::UnitCommand, 12, "Vital Shot", 1}},
        LineCase{"PositionalHugeNumber", "0,0,UNITCOMMAND,X,0xc,99999999999999999999999", FlatEntry{0, 0, C::UnitCommand, 12, "X", 0xFF}},
        LineCase{"PositionalNotKeptForUnit", "0,0,UNIT,X,0xa,7", FlatEntry{0, 0, C::Unit, 10, "X", 0}},
        LineCase{"CommentLine", "// 2.6+", std::nullopt},
        LineCase{"EmptyLine", "", std::nullopt}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(ExternalIdText, SplitsAtCrLfOnly) {
    // The lone LF joins two lines into one of eleven fields, which is skipped; the empty line is
    // skipped; the last line needs no CR LF.
    const Loaded loaded = Apply("0,0,UNIT,A,0x1,0\n0,0,UNIT,B,0x2,0\r\n\r\n0,0,UNIT,C,0x3,0\r\n0,0,UNIT,D,0x4,0");
    std::vector<NarrowText> names;
    for (const FlatEntry& e : Flatten(loaded.data)) names.push_back(e.name);
    // A and B share the single eleven-field line that is dropped, so only C and D come through, C
    // first.
    EXPECT_EQ(names, (std::vector<NarrowText>{"C", "D"}));
}

TEST(ExternalIdText, SameNewBandTwiceIsOneBandWithBothEntries) {
    // The second "Patch X" line reuses band index 10 rather than adding a band. Flatten puts band
    // 0's Z ahead of A, although A comes first in the file.
    const Loaded loaded = Apply("Patch X,0,UNIT,A,0x1,0\r\n0,0,UNIT,Z,0x9,0\r\nPatch X,2,UPGRADE,B,0x2,0\r\n");
    ASSERT_EQ(loaded.bands.names.size(), 11u);
    EXPECT_EQ(loaded.bands.names[10], "Patch X");
    const std::vector<FlatEntry> expected = {{0, 0, C::Unit, 9, "Z", 0}, {0, 10, C::Unit, 1, "A", 0}, {2, 10, C::Upgrade, 2, "B", 0}};
    EXPECT_EQ(Flatten(loaded.data), expected);
}

// Both lines have identifier 7, and the load keeps both in file order; it does not merge them.
TEST(ExternalIdText, EntriesKeepFileOrderWithinABand) {
    const Loaded loaded = Apply("0,0,UNIT,First,0x7,0\r\n0,0,UNIT,Second,0x7,0\r\n");
    const auto& units = loaded.data.operations[0][0].categories[0];
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].name, "First");
    EXPECT_EQ(units[1].name, "Second");
}

// The shell's menu commands and the one-byte index leave room for 89 added bands.
TEST(ExternalIdText, NinetiethNewBandIsRefused) {
    // Lines "Band 0" to "Band 89" each ask for a new band. Only 89 fit, so "Band 89" and its entry
    // are refused. "Band 5" already exists at index 15, so its repeat line lands there.
    std::string text;
    for (int i = 0; i < 90; ++i) text += "Band " + std::to_string(i) + ",0,UNIT,N" + std::to_string(i) + ",0x1,0\r\n";
    text += "Band 5,0,UNIT,Again,0x2,0\r\n";
    const Loaded loaded = Apply(text);
    ASSERT_EQ(loaded.bands.names.size(), kMaxBandCount);
    EXPECT_EQ(loaded.bands.names.back(), "Band 88");
    const std::vector<FlatEntry> entries = Flatten(loaded.data);
    // Flatten orders by band, so indices 5 and 6 are band 15's two entries: N5 from the first
    // line, then Again.
    ASSERT_EQ(entries.size(), 90u);  // 89 bands' first entries and the later line for Band 5
    EXPECT_EQ(entries[5].name, "N5");
    EXPECT_EQ(entries[6].name, "Again");
}

// The bytes form a deterministic pseudo-random mix, followed by long runs of commas and quotes.
// Only crashing and the band cap are checked; the contents are not.
TEST(ExternalIdText, ArbitraryBytesNeverCrash) {
    std::string junk;
    for (int i = 0; i < 100000; ++i) junk += static_cast<char>((i * 7919 + i / 13) & 0xFF);
    junk += std::string(5000, ',') + "\r\n" + std::string(5000, '"');
    const Loaded loaded = Apply(junk);
    EXPECT_LE(loaded.bands.names.size(), kMaxBandCount);
}

// Both a path to a file that does not exist and a path that is a directory must leave the ten
// default bands and no entries.
TEST(ExternalIdFile, MissingFolderOrDirectoryAddsNothing) {
    const test::TempFolder folder;
    for (const auto& path : {folder.Path() / "tarnwick.dat", folder.Path()}) {
        Loaded loaded;
        LoadExternalIdData(path, loaded.bands, loaded.data);
        EXPECT_TRUE(Flatten(loaded.data).empty());
        EXPECT_EQ(loaded.bands.names.size(), 10u);
    }
}

// Through ExternalIdDataPath, the file holds a leading empty line, a comment line, and a final
// line with no CR LF; both data lines must still load.
TEST(ExternalIdFile, ReadsTheFileBesideTheProgram) {
    const test::TempFolder folder;
    folder.Write("tarnwick.dat", "\r\n// 1.0 - 1.2\r\n0,0,UNIT,\"Sappers\",0xa,0\r\nPatch X,0,UNIT,Y,0x1,0");
    Loaded loaded;
    LoadExternalIdData(ExternalIdDataPath(folder.Path()), loaded.bands, loaded.data);
    const std::vector<FlatEntry> expected = {{0, 0, C::Unit, 10, "Sappers", 0}, {0, 10, C::Unit, 1, "Y", 0}};
    EXPECT_EQ(Flatten(loaded.data), expected);
}

// Only the first 16 MB are read, and the line cut there is dropped: read up to the cut it
// would give positional 2 instead of 25.
TEST(ExternalIdFile, HugeFileIsReadUpToTheCapWithoutItsCutLine) {
    const test::TempFolder folder;
    const std::string first = "0,0,UNIT,Before,0xa,0\r\n";
    const std::string cut = "0,0,UNITCOMMAND,Cut,0xc,25\r\n";
    std::string bytes = first;
    // The filler is sized so that the whole text before After is the cap plus 3 bytes. The cap
    // therefore falls just after the "2" of "25", leaving "5\r\n" beyond it.
    bytes += std::string(kMaxExternalIdDataBytes - first.size() - (cut.size() - 3) - 2, 'x') + "\r\n";
    bytes += cut;
    ASSERT_EQ(bytes.size(), kMaxExternalIdDataBytes + 3);
    // After lies wholly beyond the cap, so it must not appear either.
    bytes += "0,0,UNIT,After,0xb,0\r\n";
    Loaded loaded;
    LoadExternalIdData(folder.Write("tarnwick.dat", bytes), loaded.bands, loaded.data);
    const std::vector<FlatEntry> expected = {{0, 0, C::Unit, 10, "Before", 0}};
    EXPECT_EQ(Flatten(loaded.data), expected);
}

}  // namespace
}  // namespace tarnwick
