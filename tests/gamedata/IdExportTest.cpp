// The identifier export: its exact text, what it includes, reading it back, and write failures.
#include <gtest/gtest.h>

#include <vector>

#include "gamedata/ExternalIdData.h"
#include "gamedata/IdExport.h"
#include "tests/support/IdDataText.h"
#include "tests/support/TempFolder.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

using Loaded = test::LoadedIdData;

Loaded Apply(std::string_view text) { return test::ApplyIdData(text); }

// Splits at CR LF only. Text after the last CR LF would be lost, so the check that start reaches
// the end catches an unterminated final line.
std::vector<NarrowText> Lines(const NarrowText& text) {
    std::vector<NarrowText> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != NarrowText::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

// The lines between "// <band name>" and the next empty line.
std::vector<NarrowText> Section(const NarrowText& text, const NarrowText& bandName) {
    const std::vector<NarrowText> lines = Lines(text);
    std::vector<NarrowText> section;
    bool inside = false;
    for (const NarrowText& line : lines) {
        if (line.empty()) inside = false;
        if (inside) section.push_back(line);
        if (line == "// " + bandName) inside = true;
    }
    return section;
}

// Anything that is neither empty nor a "//" comment counts as a data line.
bool IsDataLine(const NarrowText& line) { return !line.empty() && line.rfind("//", 0) != 0; }

// A default Loaded holds only the built-in rows. The export must open with an empty line, band 0's
// header, and then Engineers and the Heavy Machine Gun Team in that order.
TEST(IdExport, BeginsWithBandZeroAndItsFirstRows) {
    const Loaded loaded;
    const NarrowText text = ExportIdText(loaded.bands, loaded.data);
    EXPECT_EQ(text.rfind("\r\n// 1.0 - 1.2\r\n0,0,UNIT,\"Engineers\",0xa,0\r\n0,0,UNIT,\"Heavy Machine Gun Team\",0xf,0\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\n0,0,COMMANDTREE,\"Airborne Company\",0x0,0\r\n"), NarrowText::npos);
    EXPECT_NE(text.find("\r\n3,0,UNITCOMMAND,\"Become Mobile\",0xb00,0\r\n"), NarrowText::npos);
    EXPECT_NE(text.find("\r\n9,3,UNITCOMMAND,\"Vital Shot\",0xc,1\r\n"), NarrowText::npos);
}

// Every header must follow an empty line, and the headers must equal the ten band names in order.
TEST(IdExport, WritesTenSectionsInBandOrder) {
    const Loaded loaded;
    const std::vector<NarrowText> lines = Lines(ExportIdText(loaded.bands, loaded.data));
    std::vector<NarrowText> headers;
    int dataLines = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("// ", 0) == 0) {
            headers.push_back(lines[i].substr(3));
            EXPECT_TRUE(i > 0 && lines[i - 1].empty()) << "an empty line before " << lines[i];
        }
        if (IsDataLine(lines[i])) ++dataLines;
    }
    EXPECT_EQ(headers, loaded.bands.names);
    // The known rows (305) and the four common rows of each band with operation 0.
    EXPECT_EQ(dataLines, 305 + 4 * 10);
}

// Band 7, named "2.400", has no rows of its own, so its section holds only the four common rows
// 0x1fc to 0x1ff (508 to 511).
TEST(IdExport, BandSevenHasOnlyTheCommonRows) {
    const Loaded loaded;
    const std::vector<NarrowText> expected = {
        "7,0,UNITCOMMAND,\"Place Demolitions\",0x1fc,0", "7,0,UNITCOMMAND,\"Detonate Demolitions\",0x1fd,0",
        "7,0,UNITCOMMAND,\"Hold Fire\",0x1fe,0", "7,0,UNITCOMMAND,\"Fire at Will\",0x1ff,0"};
    EXPECT_EQ(Section(ExportIdText(loaded.bands, loaded.data), "2.400"), expected);
}

// line[2] is the operation digit because built-in band indices are single digits. Lines with a
// nonzero operation may come only from bands 8 and 9, or be the one line the data file added.
TEST(IdExport, OperationLinesOnlyUnderBandsEightAndNine) {
    const Loaded loaded = Apply("3,1,UNIT,Stonewall only,0x5,0\r\n");
    const NarrowText text = ExportIdText(loaded.bands, loaded.data);
    for (const NarrowText& line : Lines(text)) {
        if (!IsDataLine(line) || line[2] == '0') continue;
        EXPECT_TRUE(line.rfind("8,", 0) == 0 || line.rfind("9,", 0) == 0 || line == "3,1,UNIT,\"Stonewall only\",0x5,0") << line;
    }
}

// Data-file entries for band 0 replace the built-in line in place, keeping its position. Entries
// of the external band "Patch X" are never exported, and neither is its name.
TEST(IdExport, IncludesDataFileEntriesOfBuiltInBandsOnly) {
    const Loaded loaded = Apply(
        "0,0,UNIT,Sappers,0xa,0\r\n"          // renames Engineers in place
        "0,0,UNITCOMMAND,Flare,0x20,2\r\n"    // positional 2 is written as 1
        "Patch X,0,UNIT,Hidden,0x3,0\r\n");   // an external band is never written
    const NarrowText text = ExportIdText(loaded.bands, loaded.data);
    const std::vector<NarrowText> band0 = Section(text, "1.0 - 1.2");
    ASSERT_GE(band0.size(), 2u);
    EXPECT_EQ(band0[0], "0,0,UNIT,\"Sappers\",0xa,0");
    EXPECT_EQ(band0[1], "0,0,UNIT,\"Heavy Machine Gun Team\",0xf,0");
    EXPECT_NE(text.find("\r\n0,0,UNITCOMMAND,\"Flare\",0x20,1\r\n"), NarrowText::npos);
    EXPECT_EQ(text.find("Hidden"), NarrowText::npos);
    EXPECT_EQ(text.find("Patch X"), NarrowText::npos);
    // Band 1 is untouched by band 0's rename.
    EXPECT_EQ(Section(text, "1.3 - 1.5").front(), "1,0,UNIT,\"Engineers\",0xa,0");
}

// Positional 7 is written as 1. Upgrade drops positional 1 to 0, since only flagged categories
// carry it. Byte 0xE4 passes through unchanged. Identifiers are lowercase hex with no padding,
// such as 3071 as 0xbff.
TEST(IdExport, LineFormat) {
    struct Case { VersionBand band; OperationKind op; IdCategory category; std::uint32_t id; IdSlot slot; const char* line; } cases[] = {
        {0, 0, IdCategory::Unit, 0, {"A", 0}, "0,0,UNIT,\"A\",0x0,0\r\n"},
        {9, 3, IdCategory::UnitCommand, 3071, {"B", 7}, "9,3,UNITCOMMAND,\"B\",0xbff,1\r\n"},
        {4, 2, IdCategory::Upgrade, 0xab, {"J\xe4ger", 1}, "4,2,UPGRADE,\"J\xe4ger\",0xab,0\r\n"},
        {5, 1, IdCategory::SpecialAbility, 16, {"", 0}, "5,1,SPECIALABILITY,\"\",0x10,0\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(IdExportLine(c.band, c.op, c.category, c.id, c.slot), c.line);
}

// Read back as tarnwick.dat, the export reproduces every table of bands 0 to 9; positional
// bytes above 1 come back as 1, which is all the flag means.
TEST(IdExport, ReadBackAsDataFileReproducesTheTables) {
    // Covers a rename, a positional of 2, a nonzero operation under bands 8 and 9, identifier
    // 3071, a non-ASCII name, and an external band that must vanish on export.
    const Loaded original = Apply(
        "0,0,UNIT,Sappers,0xa,0\r\n"
        "2,0,UNITCOMMAND,Flare,0x20,2\r\n"
        "8,1,UPGRADE,\"Bonus\",0x12,0\r\n"
        "9,2,COMMANDTREE,Tread Breaker,0xbff,0\r\n"
        "9,3,SPECIALABILITY,J\xe4ger,0x0,1\r\n"
        "Patch X,0,UNIT,Hidden,0x3,0\r\n");
    const NarrowText exported = ExportIdText(original.bands, original.data);
    const Loaded reread = Apply(BytesOf(exported));
    EXPECT_EQ(reread.bands.names.size(), kBuiltInBandCount);
    // Exporting the re-read data must give the same text, so export is a fixed point.
    EXPECT_EQ(ExportIdText(reread.bands, reread.data), exported);
    for (VersionBand band = 0; band < kBuiltInBandCount; ++band) {
        for (OperationKind op = 0; op < kOperationKindCount; ++op) {
            const IdTables before = BuildIdTables(band, op, original.data);
            const IdTables after = BuildIdTables(band, op, reread.data);
            for (const IdCategory category : kIdCategories) {
                for (std::uint32_t id = 0; id < kIdentifierCount; ++id) {
                    ASSERT_EQ(LookupIdName(before, category, id), LookupIdName(after, category, id))
                        << int(band) << ',' << int(op) << ',' << IdCategoryKeyword(category) << ',' << id;
                    // Positional is compared only as zero versus nonzero, because export turns any
                    // nonzero byte into 1.
                    ASSERT_EQ(LookupPositional(before, category, id) != 0, LookupPositional(after, category, id) != 0)
                        << int(band) << ',' << int(op) << ',' << IdCategoryKeyword(category) << ',' << id;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarnwick
