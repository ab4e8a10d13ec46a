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

TEST(RecordedDate, AnAmbiguousDateInEitherOrder) {
    const RecordedDate date = ReadRecordedDate("10-12-2016 20:32");
    const std::int64_t december10 = DaysSince1970(2016, 12, 10);
    const std::int64_t october12 = DaysSince1970(2016, 10, 12);
    struct Case { const char* name; DateOrder order; const char* iso; } orders[] = {
        {"day first", DateOrder::DayMonth, "2016-12-10T20:32"},
        {"month first", DateOrder::MonthDay, "2016-10-12T20:32"},
        {"not said", DateOrder::Unset, ""},
    };
    for (const auto& c : orders) {
        EXPECT_EQ(IsoDateText(InDateOrder(date, c.order)), c.iso) << c.name;
        EXPECT_TRUE(InDateOrder(date, c.order).dayMonthAmbiguous) << c.name;
    }
    // A date the text settles keeps its own order whatever is asked.
    EXPECT_EQ(IsoDateText(InDateOrder(ReadRecordedDate("29/10/2024 22:01"), DateOrder::MonthDay)), "2024-10-29T22:01");

    struct ByFile { const char* name; std::int64_t fileDay; DateOrder order; } byFile[] = {
        {"written that December evening", december10, DateOrder::DayMonth},
        {"written that October evening", october12, DateOrder::MonthDay},
        {"copied the next day", october12 + 1, DateOrder::MonthDay},
        {"copied years later", december10 + 3000, DateOrder::DayMonth},
    };
    for (const auto& c : byFile) EXPECT_EQ(OrderByFileDay(date, c.fileDay), c.order) << c.name;
    // 1 February and 2 January lie 15 days either side of 17 January: day first, as most machines write it.
    EXPECT_EQ(OrderByFileDay(ReadRecordedDate("01-02-2016 10:00"), DaysSince1970(2016, 1, 17)), DateOrder::DayMonth);
    EXPECT_EQ(OrderByFileDay(ReadRecordedDate("29/10/2024 22:01"), october12), DateOrder::Unset);
}

TEST(RecordedDate, DaysSince1970) {
    struct Case { int year, month, day; std::int64_t days; } cases[] = {
        {1970, 1, 1, 0}, {1969, 12, 31, -1}, {2000, 3, 1, 11017}, {2024, 2, 29, 19782}, {2016, 12, 10, 17145},
    };
    for (const auto& c : cases) EXPECT_EQ(DaysSince1970(c.year, c.month, c.day), c.days) << c.year << "-" << c.month;
}

}  // namespace
}  // namespace tarnwick
