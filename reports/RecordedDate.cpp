// Reading the recording machine's date text into its parts.
#include "reports/RecordedDate.h"

#include <array>
#include <cstdio>
#include <optional>

namespace tarnwick {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A small cursor over the text: numbers of a bounded number of digits and single separators.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Stops after maxDigits digits, then fails if fewer than minDigits were read or if yet another
    // digit follows. For example, "12345" fails with a maximum of 4 instead of being split. The
    // cursor is not rewound on failure, and every caller gives up at that point.
    std::optional<int> Number(std::size_t minDigits, std::size_t maxDigits, std::size_t* digits = nullptr) {
        std::size_t count = 0;
        int value = 0;
        while (at_ < text_.size() && IsDigit(text_[at_]) && count < maxDigits) {
            value = value * 10 + (text_[at_] - '0');
            ++at_;
            ++count;
        }
        if (count < minDigits || (at_ < text_.size() && IsDigit(text_[at_]))) return std::nullopt;
        if (digits != nullptr) *digits = count;
        return value;
    }
    bool Take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    // The separator found here is then required as the second one as well, so "2024-10/29" is
    // rejected.
    std::optional<char> Separator() {
        for (const char c : {'/', '-', '.'})
            if (Take(c)) return c;
        return std::nullopt;
    }
    void SkipSpaces() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    }
    std::string_view Rest() const { return text_.substr(at_); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// 1900 is not a leap year, while 2000 and 2024 are.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1 to 12; ValidDay checks that before calling, by short-circuit.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

bool ValidDay(int year, int month, int day) { return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month); }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only `a` is upper-cased, so `b` must already be upper case, as "AM" and "PM" are; "pm"
        // then matches.
        const char x = (a[i] >= 'a' && a[i] <= 'z') ? static_cast<char>(a[i] - 32) : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// The time after the date; false when it is missing or out of range.
bool ReadTime(Reader& reader, RecordedDate& date) {
    reader.SkipSpaces();
    const auto hour = reader.Number(1, 2);
    if (!hour || !reader.Take(':')) return false;
    const auto minute = reader.Number(2, 2);
    if (!minute || *minute > 59) return false;
    if (reader.Take(':')) {
        const auto second = reader.Number(2, 2);
        if (!second || *second > 59) return false;
        date.second = *second;
    }
    reader.SkipSpaces();
    const std::string_view suffix = reader.Rest();
    if (suffix.empty()) {
        if (*hour > 23) return false;
        date.hour = *hour;
    } else if (EqualsNoCase(suffix, "AM") || EqualsNoCase(suffix, "PM")) {
        if (*hour < 1 || *hour > 12) return false;
        // 12 AM becomes 0, 12 PM becomes 12, and 1 PM becomes 13.
        date.hour = *hour % 12 + (EqualsNoCase(suffix, "PM") ? 12 : 0);
    } else {
        // Any other text after the time makes the whole date unread.
        return false;
    }
    date.minute = *minute;
    return true;
}

// Only 2 or 4 digits reach this point; "16" becomes 2016.
int FullYear(int year, std::size_t digits) { return digits == 2 ? 2000 + year : year; }

}  // namespace

RecordedDate ReadRecordedDate(std::string_view text) {
    RecordedDate date;
    Reader reader(text);
    std::size_t firstDigits = 0;
    const auto first = reader.Number(1, 4, &firstDigits);
    const auto separator = first ? reader.Separator() : std::nullopt;
    if (!separator) return {};
    const auto second = reader.Number(1, 2);
    if (!second || !reader.Take(*separator)) return {};
    std::size_t lastDigits = 0;
    const auto third = reader.Number(firstDigits == 4 ? 1 : 2, firstDigits == 4 ? 2 : 4, &lastDigits);
    if (!third) return {};
    if (firstDigits == 4) {
        date.year = *first;
        date.month = *second;
        date.day = *third;
    } else {
        if (firstDigits > 2 || (lastDigits != 2 && lastDigits != 4)) return {};
        date.year = FullYear(*third, lastDigits);
        // For "29/10/2024", 29 is the day. For "10/29/2024", 29 is the day. For "10-12-2016", both
        // numbers are up to 12 and differ, so the date is ambiguous. For "05/05/2024", both
        // readings agree, so day and month are both 5.
        const bool firstIsDay = *first > 12;
        const bool secondIsDay = *second > 12;
        if (firstIsDay && secondIsDay) return {};
        if (!firstIsDay && !secondIsDay && *first != *second) {
            date.dayMonthAmbiguous = true;
            date.writtenFirst = *first;
            date.writtenSecond = *second;
            // Each reading must still be a real date for the text to be one.
            if (!ValidDay(date.year, *first, *second) && !ValidDay(date.year, *second, *first)) return {};
        } else {
            date.day = firstIsDay ? *first : *second;
            date.month = firstIsDay ? *second : *first;
        }
    }
    // An ambiguous date has month and day 0 and was checked above under both readings.
    if (!date.dayMonthAmbiguous && !ValidDay(date.year, date.month, date.day)) return {};
    if (!ReadTime(reader, date)) return {};
    // `read` is set only after the time has been parsed; every failure returns a default date with
    // `read` false.
    date.read = true;
    return date;
}

RecordedDate InDateOrder(const RecordedDate& date, DateOrder order) {
    // An ambiguous date read with Unset keeps month and day at 0.
    if (!date.dayMonthAmbiguous || order == DateOrder::Unset) return date;
    RecordedDate ordered = date;
    ordered.day = order == DateOrder::DayMonth ? date.writtenFirst : date.writtenSecond;
    ordered.month = order == DateOrder::DayMonth ? date.writtenSecond : date.writtenFirst;
    return ordered;
}

std::int64_t DaysSince1970(int year, int month, int day) {
    // Days from 0000-03-01, so that leap days fall at a year's end (the days-from-civil method).
    const int y = month <= 2 ? year - 1 : year;
    // Subtracting 399 makes the division round down for negative years.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // Months are counted from March; March gives 0 and January gives 306.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01: y is 1969, era is 4, yearOfEra is 369, dayOfYear is 306 and dayOfEra is
    // 135080; 4 × 146097 + 135080 − 719468 gives 0.
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

DateOrder OrderByFileDay(const RecordedDate& date, std::int64_t fileDay) {
    if (!date.dayMonthAmbiguous) return DateOrder::Unset;
    const auto distance = [&](DateOrder order) {
        const RecordedDate read = InDateOrder(date, order);
        const std::int64_t days = DaysSince1970(read.year, read.month, read.day) - fileDay;
        return days < 0 ? -days : days;
    };
    // The comparison is strict, so equal distances give DayMonth. For "10-12-2016" with a file day
    // of 2016-10-12, MonthDay is 0 days away and DayMonth (1 December) is 50 days away, so
    // MonthDay is chosen.
    return distance(DateOrder::MonthDay) < distance(DateOrder::DayMonth) ? DateOrder::MonthDay : DateOrder::DayMonth;
}

std::string IsoDateText(const RecordedDate& date) {
    // This also covers an ambiguous date not put in order, whose month and day are still 0.
    if (!date.read || date.month == 0 || date.day == 0) return {};
    // The longest output, with a four-digit year and seconds, is 19 characters.
    char text[32];
    if (date.second >= 0)
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month, date.day, date.hour,
                      date.minute, date.second);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", date.year, date.month, date.day, date.hour,
                      date.minute);
    return text;
}

}  // namespace tarnwick
