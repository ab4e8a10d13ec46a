// The recording date: the forms real replays use, single digits, a 12-hour clock, year first,
// dates whose day and month cannot be told apart, and texts that are no date.
#include <gtest/gtest.h>

#include "reports/RecordedDate.h"

namespace tarnwick {
namespace {

TEST(RecordedDate, FormsAndTheirIsoText) {
    struct Case { const char* text; const char* iso; bool ambiguous; } cases[] = {
        {"29/10/2024 22:01", "2024-10-29T22:01", false},   // a real replay: day first, the 29 tells
        {"10-12-2016 20:32", "", true},                     // a real replay: either could be the month
        {"5/13/2024 9:05", "2024-05-13T09:05", false},      // month first, single digits
        {"1/2/2024 9:05", "", true},
        {"7.7.2024 7:07", "2024-07-07T07:07", false},       // day and month alike: no doubt
        {"10/29/2024 10:01 PM", "2024-10-29T22:01", false},
        {"10/29/2024 12:30 am", "2024-10-29T00:30", false},
        {"29/10/24 22:01", "2024-10-29T22:01", false},      // two-digit year
        {"2024-10-29 22:01:05", "2024-10-29T22:01:05", false},
        {"2024/1/2 8:00", "2024-01-02T08:00", false},       // year first is always year-month-day
        {"29/02/2024 10:00", "2024-02-29T10:00", false},    // leap day
    };
    for (const auto& c : cases) {
        const RecordedDate date = ReadRecordedDate(c.text);
        EXPECT_TRUE(date.read) << c.text;
        EXPECT_EQ(date.dayMonthAmbiguous, c.ambiguous) << c.text;
        EXPECT_EQ(IsoDateText(date), c.iso) << c.text;
    }
}

TEST(RecordedDate, GarbageIsNotADate) {
    for (const char* text : {"", "yesterday", "29/10/2024", "29/10/2024 22:1", "29/10/2024 24:00", "31/31/2024 10:00",
                             "29/02/2023 10:00", "0/5/2024 10:00", "29-10/2024 22:01", "29/10/2024 13:00 PM",
                             "29/10/2024 22:01 tomorrow", "123/10/2024 22:01", "29/10/20245 22:01",
                             "\xff\xfe/10/2024 22:01"}) {
        const RecordedDate date = ReadRecordedDate(text);
        EXPECT_FALSE(date.read) << text;
        EXPECT_EQ(IsoDateText(date), "") << text;
    }
}

}  // namespace
}  // namespace tarnwick
