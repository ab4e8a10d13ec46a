// Replay file names from templates: every field, recorded date forms, and hostile names that must
// still give one valid Windows file name inside the target folder.
#include <gtest/gtest.h>

#include <string>

#include "reports/ReplayNameTemplate.h"

namespace tarnwick {
namespace {

// Each test starts from a fresh copy of these 2v2 fields. "12/12" reads the same whichever of day
// and month comes first, so the date is never ambiguous here. The players list is interleaved,
// unlike allies then axis, so {players} shows its own order. The stem is what {file} prints.
ReplayNameFields Match() {
    ReplayNameFields f;
    f.recordedDate = "12/12/2026 20:15";
    f.map = "Duclair";
    f.allies = {"Able", "Baker"};
    f.axis = {"Charlie", "Dora"};
    f.players = {"Able", "Charlie", "Baker", "Dora"};
    f.matchType = "2v2";
    f.replayName = "Pretty GG";
    f.fileStem = "2p_duclair.2026-12-12.20-15-01";
    return f;
}

// A failed parse counts as a test failure through EXPECT_TRUE but does not abort. The empty string
// then makes the caller's comparison fail, instead of dereferencing a failed Result.
std::string Built(std::string_view nameTemplate, const ReplayNameFields& fields) {
    const Result<ReplayNameTemplate> parsed = ParseReplayNameTemplate(nameTemplate);
    EXPECT_TRUE(parsed) << nameTemplate;
    return parsed ? BuildReplayFileName(*parsed, fields) : std::string();
}

// Counts UTF-16 code units by skipping continuation bytes (10xxxxxx) and counting each lead byte.
// A lead byte of 0xF0 or more starts a character outside the BMP, which needs a surrogate pair.
// For example, "\xE6\x9D\xB1" counts 1 and "\xF0\x9F\x98\x80" counts 2.
std::size_t Utf16Units(const std::string& utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

// The expected names show that an extension written as ".REC" comes out as ".rec", and that a
// template without one gains ".rec". They also show that the default template writes the time
// without a colon and joins each team's names with ", ".
TEST(ReplayNameTemplate, EveryField) {
    struct Case { const char* nameTemplate; const char* name; } cases[] = {
        {kDefaultReplayNameTemplate.data(), "2026-12-12 2015 Duclair - Able, Baker vs Charlie, Dora.rec"},
        {"{players}", "Able, Charlie, Baker, Dora.rec"},
        {"{type} {name} [{file}].REC", "2v2 Pretty GG [2p_duclair.2026-12-12.20-15-01].rec"},
        {"{date}_{time}_{map}.rec", "2026-12-12_2015_Duclair.rec"},
        {"no fields", "no fields.rec"},
    };
    for (const Case& c : cases) EXPECT_EQ(Built(c.nameTemplate, Match()), c.name) << c.nameTemplate;
}

// Only a phrase is looked for in each message, so the wording around it may change. Field names
// are case-sensitive, so {Map} is refused. A second '{' before the '}' counts as an unclosed
// brace.
TEST(ReplayNameTemplate, RefusesUnknownFieldsAndOpenBraces) {
    struct Case { const char* nameTemplate; const char* message; } cases[] = {
        {"{date} {winner}.rec", "unknown field {winner}"},
        {"{}.rec", "unknown field {}"},
        {"{Map}.rec", "unknown field {Map}"},
        {"{date.rec", "'{' without its '}'"},
        {"{da{te}.rec", "'{' without its '}'"},
        {"", "the template is empty"},
    };
    for (const Case& c : cases) {
        const Result<ReplayNameTemplate> parsed = ParseReplayNameTemplate(c.nameTemplate);
        // ASSERT stops this case before Failure() would be read from a template that parsed.
        ASSERT_FALSE(parsed) << c.nameTemplate;
        EXPECT_NE(parsed.Failure().message.find(c.message), std::string::npos) << parsed.Failure().message;
    }
}

// Dates come out as ISO year-month-day and times as four digits HHMM on a 24-hour clock, so "12:05
// am" becomes 0005. An ambiguous date keeps its digits joined by '-'. "99/99/9999 99:99" keeps its
// date digits but gets no time, while "yesterday" gets neither.
TEST(ReplayNameTemplate, RecordedDateForms) {
    struct Case { const char* recorded; const char* date; const char* time; } cases[] = {
        {"29/10/2024 22:01", "2024-10-29", "2201"},
        {"10/29/2024 10:01 PM", "2024-10-29", "2201"},
        {"12/29/2024 12:05 am", "2024-12-29", "0005"},
        {"2024-10-29 22:01:12", "2024-10-29", "2201"},
        {"29.10.2024 7:05", "2024-10-29", "0705"},
        // Day and month cannot be told apart: the digits stay in their recorded order.
        {"10-12-2016 20:32", "10-12-2016", "2032"},
        {"12/12/2026 20:15", "2026-12-12", "2015"},  // the same either way
        {"5/6/24 9:15", "5-6-24", "0915"},
        {"13/06/24 9:15", "2024-06-13", "0915"},
        {"", "", ""},
        {"yesterday", "", ""},
        {"99/99/9999 99:99", "99-99-9999", ""},
    };
    for (const Case& c : cases) {
        const NameDateTime got = DateTimeForName(c.recorded);
        EXPECT_EQ(got.date, c.date) << c.recorded;
        EXPECT_EQ(got.time, c.time) << c.recorded;
    }
}

// An order resolves only a date whose day and month could be swapped. "29/10" stays October
// whatever is asked.
TEST(ReplayNameTemplate, TheDateOrderSettlesAnAmbiguousDate) {
    struct Case { const char* recorded; DateOrder order; const char* date; } cases[] = {
        {"10-12-2016 20:32", DateOrder::Unset, "10-12-2016"},
        {"10-12-2016 20:32", DateOrder::DayMonth, "2016-12-10"},
        {"10-12-2016 20:32", DateOrder::MonthDay, "2016-10-12"},
        {"29/10/2024 22:01", DateOrder::MonthDay, "2024-10-29"},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTimeForName(c.recorded, c.order).date, c.date) << c.recorded;
    const Result<ReplayNameTemplate> parsed = ParseReplayNameTemplate("{date} {time}");
    ASSERT_TRUE(parsed.Ok());
    // The other fields keep their defaults. The template has no extension, so ".rec" is added:
    // "2016-10-12 2032.rec".
    ReplayNameFields fields{.recordedDate = "10-12-2016 20:32", .dayMonthOrder = DateOrder::MonthDay};
    EXPECT_EQ(BuildReplayFileName(*parsed, fields), "2016-10-12 2032.rec");
}

// Control, bidi and forbidden characters each become '_'. Each byte of a malformed sequence
// becomes '_', as the three bytes of "\xED\xA0\xBD" show. Leading dots and trailing dots and
// spaces go, and runs of spaces shrink to one. A stem left empty becomes "replay". Device names
// get a leading '_' in any case, with an extension, or with a superscript digit.
TEST(ReplayNameTemplate, HostileNamesGiveOneValidWindowsName) {
    const std::string longName(300, 'x');
    std::string longCjk;
    // 150 characters of 3 bytes and 1 unit each: 450 bytes. The expected cut, at a whole
    // character, is set by kMaxStemBytes.
    for (int i = 0; i < 150; ++i) longCjk += "\xE6\x9D\xB1";  // U+6771
    std::string longEmoji;
    // 80 characters of 4 bytes and 2 units each: 320 bytes and 160 units. The expected cut is set
    // by kMaxStemUnits, so no surrogate pair is split.
    for (int i = 0; i < 80; ++i) longEmoji += "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
    struct Case { const char* label; std::string map; std::string name; } cases[] = {
        {"forbidden characters", "a<b>c:d\"e/f\\g|h?i*j", "a_b_c_d_e_f_g_h_i_j.rec"},
        {"control characters", "tab\there\nnew\x1b[31m\x7f", "tab_here_new_[31m_.rec"},
        {"bidi override", "evil\xE2\x80\xAEper.exe", "evil_per.exe.rec"},
        {"malformed UTF-8", "a\xC3\x28z\xED\xA0\xBD", "a_(z___.rec"},
        {"parent folder", "..", "replay.rec"},
        {"path climbing", "../../etc/passwd", "_.._etc_passwd.rec"},
        {"only dots and spaces", " . . ", "replay.rec"},
        {"trailing dots and spaces", "  name. . ", "name.rec"},
        {"leading dot", ".hidden", "hidden.rec"},
        {"runs of spaces", "a     b", "a b.rec"},
        {"device name", "CON", "_CON.rec"},
        {"device name, lower case", "nul", "_nul.rec"},
        {"device name with a dot", "com1.x", "_com1.x.rec"},
        {"device name, superscript", "LPT\xC2\xB9", "_LPT\xC2\xB9.rec"},
        {"not a device name", "CONSOLE", "CONSOLE.rec"},
        {"non-Latin", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 \xE6\x9D\xB1\xE4\xBA\xAC",
         "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 \xE6\x9D\xB1\xE4\xBA\xAC.rec"},
        {"very long", longName, std::string(kMaxStemUnits, 'x') + ".rec"},
        {"very long, three bytes each", longCjk, longCjk.substr(0, 3 * (kMaxStemBytes / 3)) + ".rec"},
        {"very long, outside the BMP", longEmoji, longEmoji.substr(0, 4 * (kMaxStemUnits / 2)) + ".rec"},
        {"huge", std::string(1 << 22, '.') + "x", "replay.rec"},
        {"cut before a trailing dot", std::string(kMaxStemUnits - 1, 'x') + ". tail", std::string(kMaxStemUnits - 1, 'x') + ".rec"},
    };
    // Whatever the input, the name must stay within both limits plus the 4 units and bytes of
    // ".rec".
    for (const Case& c : cases) {
        ReplayNameFields fields = Match();
        fields.map = c.map;
        const std::string got = Built("{map}.rec", fields);
        EXPECT_EQ(got, c.name) << c.label;
        EXPECT_LE(Utf16Units(got), kMaxStemUnits + 4) << c.label;
        EXPECT_LE(got.size(), kMaxStemBytes + 4) << c.label;
    }
}

// Names are cleaned one by one before joining, so "AUX" gets the device prefix only when it makes
// up the whole stem.
TEST(ReplayNameTemplate, PlayerNamesAreCleanedInEveryList) {
    ReplayNameFields fields = Match();
    fields.allies = {"A/B", "C:D"};
    fields.axis = {"AUX"};
    EXPECT_EQ(Built("{axis} - {allies}", fields), "AUX - A_B, C_D.rec");
    EXPECT_EQ(Built("{axis}", fields), "_AUX.rec");
}

}  // namespace
}  // namespace tarnwick
