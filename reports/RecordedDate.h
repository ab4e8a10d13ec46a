// The recording date as the recording machine wrote it ("29/10/2024 22:01", "10-12-2016 20:32"),
// read into its parts so that rows from many machines can be sorted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

struct RecordedDate {
    bool read = false;               // false: not a form we know; the text is all there is
    bool dayMonthAmbiguous = false;  // year last and both numbers up to 12: either could be the month
    int year = 0;
    int month = 0;  // 0 when ambiguous
    int day = 0;    // 0 when ambiguous
    int writtenFirst = 0;   // when ambiguous: the two numbers before the year, as written
    int writtenSecond = 0;
    int hour = 0;   // 0 to 23
    int minute = 0;
    int second = -1;  // -1 when the text has no seconds
};

// Reads year-first (2024-10-29, 2024/10/29, 2024.10.29) and year-last (29/10/2024, 10/29/2024,
// 10-12-2016, 29.10.2024; two-digit years are 20yy) dates, then a time H:MM or H:MM:SS, with AM or
// PM for a 12-hour clock. A year-last date is day first or month first by its machine's settings,
// which the file does not record: only a number over 12 tells them apart.
RecordedDate ReadRecordedDate(std::string_view text);

// How the two numbers of an ambiguous date are read: `--date-order dmy` or `mdy`, or not said.
enum class DateOrder { Unset, DayMonth, MonthDay };

// The date with day and month taken in that order when they are ambiguous (month and day set,
// `dayMonthAmbiguous` kept, as the text stays ambiguous); any other date as it is.
RecordedDate InDateOrder(const RecordedDate& date, DateOrder order);

// For an ambiguous date, the order whose reading lies nearer the day the file was last written
// (days since 1970-01-01): the game writes a replay as its match ends, so the nearer reading is
// the likelier one. Day first when both lie as near. Unset for a date that is not ambiguous.
DateOrder OrderByFileDay(const RecordedDate& date, std::int64_t fileDay);

// Days since 1970-01-01 of a civil date (the proleptic Gregorian calendar).
std::int64_t DaysSince1970(int year, int month, int day);

// "2024-10-29T22:01" (":SS" when the text has seconds); empty unless read with day and month
// known (unambiguous, or ambiguous and put in order by InDateOrder).
std::string IsoDateText(const RecordedDate& date);

}  // namespace tarnwick
