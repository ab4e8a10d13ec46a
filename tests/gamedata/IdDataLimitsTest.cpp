// Data files from editors and from hostile hands: a byte order mark is skipped, and identifier
// and band names stop at their length limit.
#include <gtest/gtest.h>

#include "tests/support/IdDataText.h"

namespace tarnwick {
namespace {

// EF BB BF is the UTF-8 byte order mark. If it were left in place, the first field would not be
// "9", and the line would go to a new band instead of band 9.
TEST(IdDataLimits, ByteOrderMarkIsSkipped) {
    const test::LoadedIdData loaded = test::ApplyIdData("\xEF\xBB\xBF" "9,0,UNIT,Marked,0x7,0\r\n");
    EXPECT_EQ(loaded.bands.names.size(), kBuiltInBandCount) << "no phantom band from the mark";
    const auto& units = loaded.data.operations[0][9].categories[0];
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].name, "Marked");
}

// Identifier names and band names are both cut to kMaxIdDataNameBytes. A 1 MiB band name still
// adds exactly one band.
TEST(IdDataLimits, NamesStopAtTheirLimit) {
    const std::string huge(1 << 20, 'n');
    struct Case { const char* name; std::string text; std::size_t bands; std::size_t nameBytes; } cases[] = {
        {"huge identifier name", "9,0,UNIT," + huge + ",0x7,0\r\n", kBuiltInBandCount, kMaxIdDataNameBytes},
        {"name at the limit", "9,0,UNIT," + std::string(kMaxIdDataNameBytes, 'n') + ",0x7,0\r\n", kBuiltInBandCount,
         kMaxIdDataNameBytes},
        {"huge band name", std::string(1 << 20, 'B') + ",0,UNIT,x,0x7,0\r\n", kBuiltInBandCount + 1, 1},
    };
    for (const auto& c : cases) {
        const test::LoadedIdData loaded = test::ApplyIdData(c.text);
        ASSERT_EQ(loaded.bands.names.size(), c.bands) << c.name;
        EXPECT_LE(loaded.bands.names.back().size(), kMaxIdDataNameBytes) << c.name;
        // The entry lands in band 9 for the first two cases. For the huge band name it lands in
        // the new band at index kBuiltInBandCount, and its name is the one byte "x".
        const auto band = static_cast<VersionBand>(c.bands == kBuiltInBandCount ? 9 : kBuiltInBandCount);
        const auto& units = loaded.data.operations[0][band].categories[0];
        ASSERT_EQ(units.size(), 1u) << c.name;
        EXPECT_EQ(units[0].name.size(), c.nameBytes) << c.name;
    }
}

}  // namespace
}  // namespace tarnwick
