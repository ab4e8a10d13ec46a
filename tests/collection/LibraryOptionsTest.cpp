// The library's remembered options: written and read back whole, and values this program did not
// write leave their defaults.
#include <gtest/gtest.h>

#include "collection/LibraryOptions.h"

namespace tarnwick::collection {
namespace {

// Defaults; every value set, including a non-ASCII path; and a sparse set whose `from` is not a
// date. The round trip must keep even that text as written.
TEST(LibraryOptionsTest, WrittenOptionsReadBackWhole) {
    const LibraryOptions cases[] = {
        {},
        {u"C:\\Playback\\\u0416", true,
         {u"Able", u"Panzer Elite", u"Semois", ResultChoice::AxisWon, u"2024-10-01", u"2024-10-31", u"20:30"},
         true, {110, 0, 85, 4000}, 4, false},
        {u"D:\\league", false, {.result = ResultChoice::Unknown, .from = u"not yet a date"}, false, {}, 0, true},
    };
    // A fresh store for each case, so no value carries over from the one before.
    for (const LibraryOptions& options : cases) {
        integration::MemorySettingsStore store;
        ASSERT_TRUE(WriteLibraryOptions(store, options));
        EXPECT_EQ(ReadLibraryOptions(store), options);
    }
}

// Each case stores one raw value the program would not write. The whole read must equal the
// defaults, so that value is dropped and nothing else is disturbed.
TEST(LibraryOptionsTest, ValuesThisProgramDidNotWriteKeepTheirDefaults) {
    struct Case {
        const char* name;
        const char16_t* value;
        const char16_t* text;
    };
    const Case cases[] = {
        {"a width too large", u"LibraryColumnWidths", u"110,40001"},
        {"a negative width", u"LibraryColumnWidths", u"-5,10"},
        {"a width that is no number", u"LibraryColumnWidths", u"110,wide"},
        {"a trailing comma", u"LibraryColumnWidths", u"110,"},
        {"a sort without direction", u"LibrarySort", u"3"},
        {"a sort direction of 2", u"LibrarySort", u"3,2"},
        {"a sort column far away", u"LibrarySort", u"900,1"},
        {"a switch that is not 0 or 1", u"LibrarySubFolders", u"yes"},
        {"an unknown result", u"LibraryResult", u"draw"},
    };
    for (const Case& c : cases) {
        integration::MemorySettingsStore store;
        store.SetText(c.value, c.text);
        EXPECT_EQ(ReadLibraryOptions(store), LibraryOptions{}) << c.name;
    }
    std::u16string tooMany = u"1";
    // "1" plus kMostLibraryColumns times ",1" gives one width more than the library has. With 3 it
    // would be "1,1,1,1", four widths.
    for (std::size_t i = 0; i < kMostLibraryColumns; ++i) tooMany += u",1";
    integration::MemorySettingsStore store;
    store.SetText(u"LibraryColumnWidths", tooMany);
    // The whole list is refused, not cut down to the first widths.
    EXPECT_TRUE(ReadLibraryOptions(store).columnWidths.empty()) << "more columns than the library has";
}

}  // namespace
}  // namespace tarnwick::collection
