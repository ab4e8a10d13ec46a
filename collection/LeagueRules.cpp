// Reading a league's rules file and checking a summary row against it.
#include "collection/LeagueRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "collection/PlainWords.h"
#include "replay/TextEncoding.h"
#include "reports/GameTime.h"

namespace tarnwick::collection {
namespace {

// Faction, doctrine and map names are English.
std::string Folded(std::string_view text) { return AsciiLower(text); }

// Compares after folding both sides through AsciiLower, so "Wehrmacht" and "wehrmacht" are the
// same name.
bool SameName(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

// An empty list gives false; callers test the list for emptiness first, because an empty rule list
// means the rule is not set.
bool Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& item) { return SameName(item, name); });
}

// Separates items with ", ": {"US", "GB"} gives "US, GB", and no items give "".
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

// Accepts only text that is entirely a non-negative decimal number: from_chars takes no sign or
// spaces, so "+3", " 3" and "3a" give nothing, as do empty text and a value too large for int;
// "-5" parses but is refused by the sign test.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

// Reads a length as seconds: one part is minutes, two are MM:SS, three are H:MM:SS. For example,
// "90" gives 5400, "1:30" gives 90 and "1:02:03" gives 3723. Anything over 24 hours gives nothing.
std::optional<int> ReadDuration(std::string_view text) {
    std::vector<int> parts;
    while (true) {
        const auto colon = text.find(':');
        const auto part = WholeNumber(text.substr(0, colon));
        // An empty part, as in "5:" or ":30", ends the read with nothing.
        if (!part || (colon != std::string_view::npos && text.substr(0, colon).empty())) return std::nullopt;
        parts.push_back(*part);
        if (colon == std::string_view::npos) break;
        text.remove_prefix(colon + 1);
    }
    constexpr int kMostSeconds = 24 * 3600;
    // A bare number is checked against 1440 minutes before it is multiplied by 60.
    if (parts.size() == 1) return parts[0] <= kMostSeconds / 60 ? std::optional<int>(parts[0] * 60) : std::nullopt;
    // Four or more parts are refused, as is a last part over 59 or, in H:MM:SS, minutes over 59;
    // the first part has no limit of its own beyond the 24-hour total.
    if (parts.size() > 3 || parts.back() > 59 || (parts.size() == 3 && parts[1] > 59)) return std::nullopt;
    const int seconds = parts.size() == 2 ? parts[0] * 60 + parts[1] : parts[0] * 3600 + parts[1] * 60 + parts[2];
    return seconds <= kMostSeconds ? std::optional<int>(seconds) : std::nullopt;
}

namespace {

// Case-folded, so "Yes", "ON" and "True" all read as true.
std::optional<bool> YesNo(std::string_view text) {
    const std::string folded = Folded(text);
    if (folded == "yes" || folded == "true" || folded == "on" || folded == "1") return true;
    if (folded == "no" || folded == "false" || folded == "off" || folded == "0") return false;
    return std::nullopt;
}

// Splits on commas, trims each item and drops empty ones: "US, ,GB," gives {"US", "GB"}. Empty
// text gives no items.
std::vector<std::string> List(std::string_view text) {
    std::vector<std::string> items;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view item = TrimSpaces(text.substr(0, comma));
        if (!item.empty()) items.emplace_back(item);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return items;
}

}  // namespace

// Matches any of a row's three spellings, code included, case-insensitively, and returns that
// row's two-letter code: "Panzer Elite", "panzerelite" and "pe" all give "PE".
std::optional<std::string> FactionCode(std::string_view name) {
    static constexpr std::array<std::array<std::string_view, 3>, 4> kFactions = {{
        {"US", "americans", "united states"},
        {"GB", "british", "commonwealth"},
        {"WM", "wehrmacht", "germans"},
        {"PE", "panzer elite", "panzerelite"},
    }};
    const std::string folded = Folded(name);
    for (const auto& faction : kFactions)
        if (std::any_of(faction.begin(), faction.end(), [&](std::string_view n) { return Folded(n) == folded; }))
            return std::string(faction[0]);
    return std::nullopt;
}

namespace {

// The match types as the replay's header names them (replay/MatchHeader.cpp).
constexpr std::array<std::string_view, 5> kMatchTypes = {"Multiplayer", "Skirmish", "Campaign", "Playback", "None"};

// "2v2" as 2; the game seats at most four a side.
std::optional<int> TeamSize(std::string_view text) {
    // Exactly three characters with v or V in the middle and the same digit on both sides, so
    // "2v2" passes but "2v3" and "10v10" are refused.
    if (text.size() != 3 || (text[1] != 'v' && text[1] != 'V') || text[0] != text[2]) return std::nullopt;
    if (text[0] < '1' || text[0] > '4') return std::nullopt;
    return text[0] - '0';
}

}  // namespace

// Takes exactly YYYY-MM-DD and returns its day on the DaysSince1970 count.
std::optional<std::int64_t> ReadDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = WholeNumber(text.substr(0, 4));
    const auto month = WholeNumber(text.substr(5, 2));
    const auto day = WholeNumber(text.substr(8, 2));
    // WholeNumber refuses signs, so "-" inside a field fails here.
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
    const std::int64_t first = DaysSince1970(*year, *month, 1);
    const std::int64_t next = *month == 12 ? DaysSince1970(*year + 1, 1, 1) : DaysSince1970(*year, *month + 1, 1);
    // The month's length is the gap between its first day and the next month's first day, so leap
    // years come from DaysSince1970. For example, "2024-02-30" finds 29 days and is refused.
    if (*day > next - first) return std::nullopt;
    return first + *day - 1;
}

// The civil-from-days method.
std::string DayText(std::int64_t days) {
    // The count is shifted to start on 0000-03-01 so that a leap day ends its year. Eras are
    // 400-year blocks of 146097 days, floored for negative counts. Trace for 0: days 719468, era
    // 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306, mp 10, day 1, month 1, year 369+1600+1 =
    // 1970, giving "1970-01-01".
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[64];  // room for any year a damaged file time gives
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day));
    return text;
}

// Floor division of a minute count into days, so negative counts round down: -1 minute is day -1,
// not day 0. RuleBreaches compares the result with ReadDay's days.
std::int64_t RowDay(const ReplayRow& row) {
    constexpr std::int64_t kMinutesADay = 24 * 60;
    return row.dateOrder / kMinutesADay - (row.dateOrder % kMinutesADay < 0 ? 1 : 0);
}

namespace {

// Unknown, and any value outside the listed ones, is named "unknown".
std::string ResourcesName(StartingResources resources) {
    switch (resources) {
        case StartingResources::Standard: return "standard";
        case StartingResources::High: return "high";
        case StartingResources::Unknown: break;
    }
    return "unknown";
}

// Reads one value into the rules; the error without the line number.
std::string ReadValue(std::string_view key, std::string_view value, LeagueRules& rules) {
    // Returns an empty string on success. The caller has trimmed the value and made sure this key
    // appears only once, so list keys such as factions cannot pile up from two lines.
    if (value.empty()) return "'" + std::string(key) + "' has no value";
    const std::string quoted = "'" + std::string(value) + "'";
    if (key == "factions") {
        for (const std::string& name : List(value)) {
            const auto code = FactionCode(name);
            if (!code) return "unknown faction '" + name + "' (US, GB, WM, PE)";
            rules.factions.push_back(*code);
        }
    } else if (key == "doctrines" || key == "maps") {
        (key == "maps" ? rules.maps : rules.doctrines) = List(value);
    } else if (key == "min_length") {
        rules.minLengthSeconds = ReadDuration(value);
        if (!rules.minLengthSeconds) return "min_length takes minutes or MM:SS, not '" + std::string(value) + "'";
    } else if (key == "max_lag_warnings") {
        rules.maxLagWarnings = WholeNumber(value);
        if (!rules.maxLagWarnings) return "max_lag_warnings takes a whole number, not '" + std::string(value) + "'";
    } else if (key == "humans_only" || key == "no_cut_files") {
        const auto on = YesNo(value);
        if (!on) return std::string(key) + " takes yes or no, not '" + std::string(value) + "'";
        (key == "humans_only" ? rules.humansOnly : rules.noCutFiles) = *on;
    } else if (key == "team_size") {
        for (const std::string& size : List(value)) {
            const auto players = TeamSize(size);
            if (!players) return "team_size takes 1v1, 2v2, 3v3 or 4v4, not '" + size + "'";
            rules.teamSizes.push_back(*players);
        }
    } else if (key == "match_type") {
        for (const std::string& type : List(value)) {
            const auto known = std::find_if(kMatchTypes.begin(), kMatchTypes.end(),
                                            [&](std::string_view name) { return SameName(name, type); });
            if (known == kMatchTypes.end())
                return "unknown match type '" + type + "' (Multiplayer, Skirmish, Campaign, Playback, None)";
            // Stores the spelling from kMatchTypes rather than the user's, so "skirmish" is kept
            // as "Skirmish".
            rules.matchTypes.emplace_back(*known);
        }
    } else if (key == "roster") {
        // Only the name is kept here; LoadRoster reads the file later, relative to the rules
        // folder.
        rules.rosterFile = std::string(value);
    } else if (key == "from" || key == "until") {
        const auto day = ReadDay(value);
        if (!day) return std::string(key) + " takes a date as YYYY-MM-DD, not " + quoted;
        (key == "from" ? rules.fromDay : rules.untilDay) = day;
        // Checked whenever the second date of the pair arrives, so the order in which the two
        // lines appear does not matter.
        if (rules.fromDay && rules.untilDay && *rules.untilDay < *rules.fromDay)
            return "until " + DayText(*rules.untilDay) + " comes before from " + DayText(*rules.fromDay);
    } else if (key == "resources") {
        const std::string folded = Folded(value);
        if (folded != "standard" && folded != "high") return "resources takes standard or high, not " + quoted;
        rules.resources = folded == "high" ? StartingResources::High : StartingResources::Standard;
    } else if (key == "victory_points") {
        rules.victoryPoints = WholeNumber(value);
        // A value that is not a number leaves nothing, which also fails this test and gets the
        // same message.
        if (rules.victoryPoints != 250 && rules.victoryPoints != 500 && rules.victoryPoints != 1000)
            return "victory_points takes 250, 500 or 1000, not " + quoted;
    } else {
        // Any other key is refused, and the message lists the keys that are known.
        return "unknown key '" + std::string(key) + "' (keys: " + std::string(kLeagueRuleKeys) + ")";
    }
    return {};
}

// Narrow replay text is taken as Windows-1252 and turned into UTF-8 for messages and comparisons.
std::string Utf8(NarrowView text) { return Utf8FromWindows1252(text); }

// For example, "player 2 " followed by the player's name in UTF-8.
std::string PlayerLabel(const RowPlayer& player) {
    return "player " + std::to_string(player.number) + " " + Utf8FromUtf16(player.name);
}

std::string Time(int seconds) { return Utf8FromWindows1252(FormatShortGameTime(seconds)); }

}  // namespace

// Reads line by line, skipping blank lines and lines starting with '#'. The first error ends the
// read as Refused, with "line N: " before it. Keys are trimmed and case-folded, so "Factions" and
// "factions" count as the same key for the duplicate check.
Result<LeagueRules> ReadLeagueRules(std::string_view text) {
    LeagueRules rules;
    // Windows editors may start a UTF-8 file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::set<std::string, std::less<>> seen;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        const std::string_view line = TrimSpaces(text.substr(0, end));
        // A last line without a newline takes the rest of the text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        const auto equals = line.find('=');
        std::string error;
        if (equals == std::string_view::npos) {
            error = "expected 'key = value'";
        } else {
            const std::string key = Folded(TrimSpaces(line.substr(0, equals)));
            if (!seen.insert(key).second) error = "'" + key + "' is given twice";
            else error = ReadValue(key, TrimSpaces(line.substr(equals + 1)), rules);
        }
        if (!error.empty()) return Problem{ProblemKind::Refused, "line " + std::to_string(lineNumber) + ": " + error};
        // Notes the line on which roster was set, since LoadRoster reports its errors against that
        // line.
        if (!rules.rosterFile.empty() && rules.rosterLine == 0) rules.rosterLine = lineNumber;
    }
    return rules;
}

// Does nothing without a roster. The name's bytes become a u8string so that the path is read as
// UTF-8.
Result<> LoadRoster(LeagueRules& rules, const std::filesystem::path& rulesFolder) {
    if (rules.rosterFile.empty()) return Done{};
    const std::u8string name(rules.rosterFile.begin(), rules.rosterFile.end());
    const std::string where = "line " + std::to_string(rules.rosterLine) + ": roster " + rules.rosterFile;
    const Result<std::string> text = ReadRulesFile(rulesFolder / std::filesystem::path(name));
    // A failure to read the file keeps its kind; a roster that will not parse becomes Refused.
    // Both messages start with "line N: roster NAME".
    if (!text) return Problem{text.Failure().kind, where + ": " + text.Failure().message};
    Result<Roster> roster = ReadRoster(*text);
    if (!roster) return Problem{ProblemKind::Refused, where + ", " + roster.Failure().message};
    rules.roster = std::move(*roster);
    return Done{};
}

Result<std::string> ReadRulesFile(const std::filesystem::path& file) {
    std::error_code ec;
    // Errors come back through ec rather than as exceptions. A missing file or a folder is
    // reported by name; any other type is CouldNotOpen if status itself failed, otherwise
    // NotRegularFile.
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    switch (status.type()) {
    case std::filesystem::file_type::not_found: return Problem{ProblemKind::Missing, "no such file"};
    case std::filesystem::file_type::directory: return Problem{ProblemKind::CouldNotOpen, "it is a folder"};
    case std::filesystem::file_type::regular: break;
    default:
        if (ec) return Problem{ProblemKind::CouldNotOpen, ec.message()};
        return Problem{ProblemKind::NotRegularFile, "not a regular file"};
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return Problem{ProblemKind::CouldNotOpen, ec.message()};
    // The size limit is checked before anything is read, so an oversized file is never loaded.
    if (size > kMaxRulesFileBytes) return Problem{ProblemKind::TooLarge, "larger than 1 MB: no rules file"};
    std::ifstream in(file, std::ios::binary);
    if (!in) return Problem{ProblemKind::CouldNotOpen, "no permission to read it"};
    std::string text(std::istreambuf_iterator<char>(in), {});
    // bad() marks a read error, as opposed to simply reaching the end of the file.
    if (in.bad()) return Problem{ProblemKind::CouldNotOpen, "it could not be read"};
    // Notepad's "Unicode": every other byte zero. The rules are read as UTF-8 only.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return Problem{ProblemKind::Refused, "UTF-16 text: save it as UTF-8"};
    return text;
}

// Returns one readable line per broken rule; an empty result means the row passes. A rule that is
// empty, nothing, false or Unknown is not checked.
std::vector<std::string> RuleBreaches(const LeagueRules& rules, const ReplayRow& row) {
    std::vector<std::string> breaches;
    // Whatever the rules: a file without players or commands holds no match to judge.
    if (row.players.empty()) breaches.push_back("no players: not a match");
    else if (row.commandCount == 0) breaches.push_back("no commands: not a match");
    for (const RowPlayer& player : row.players) {
        const std::string faction = Utf8(player.faction);
        // A player whose faction text is empty is not judged by the faction list.
        if (!rules.factions.empty() && !faction.empty() && !Contains(rules.factions, faction))
            breaches.push_back(PlayerLabel(player) + " plays " + faction + ", not allowed (" + Joined(rules.factions) +
                               ")");
    }
    for (const RowPlayer& player : row.players) {
        // "None": the player never chose a doctrine, which breaks no list.
        const std::string doctrine = Utf8(player.doctrine);
        if (!rules.doctrines.empty() && doctrine != "None" && !Contains(rules.doctrines, doctrine))
            breaches.push_back(PlayerLabel(player) + " chose " + doctrine + ", not an allowed doctrine");
    }
    const std::string map = Utf8(row.map);
    if (!rules.maps.empty() && !Contains(rules.maps, map)) breaches.push_back("map " + map + " is not in the pool");
    if (rules.minLengthSeconds && row.lengthSeconds < *rules.minLengthSeconds)
        breaches.push_back("length " + Time(row.lengthSeconds) + " is under the minimum " + Time(*rules.minLengthSeconds));
    if (rules.humansOnly) {
        for (const RowPlayer& player : row.players)
            if (!player.human) breaches.push_back(PlayerLabel(player) + " is an AI seat");
    }
    // A maximum of 0 is a real limit: any lag warning then breaks it.
    if (rules.maxLagWarnings && row.lagWarnings > *rules.maxLagWarnings)
        breaches.push_back(std::to_string(row.lagWarnings) + " lag warnings, more than " +
                           std::to_string(*rules.maxLagWarnings));
    if (rules.noCutFiles && row.cut.IsCut()) breaches.push_back(Utf8(DescribeRecordingCut(row.cut)));
    // Only Allies and Axis seats are counted. The two sides must be equal and that size listed: 2
    // against 1 gives "teams of 2v1, not 2v2".
    if (!rules.teamSizes.empty() && !row.players.empty()) {
        const auto count = [&](Side side) {
            return std::count_if(row.players.begin(), row.players.end(), [&](const RowPlayer& p) { return p.side == side; });
        };
        const auto allies = count(Side::Allies), axis = count(Side::Axis);
        const bool allowed = allies == axis && std::find(rules.teamSizes.begin(), rules.teamSizes.end(), allies) !=
                                                    rules.teamSizes.end();
        if (!allowed) {
            std::string sizes;
            for (int size : rules.teamSizes)
                sizes += (sizes.empty() ? "" : ", ") + std::to_string(size) + "v" + std::to_string(size);
            breaches.push_back("teams of " + std::to_string(allies) + "v" + std::to_string(axis) + ", not " + sizes);
        }
    }
    const std::string type = Utf8(row.matchType);
    // An empty match type never matches a set list, so it always breaks the rule and is shown as
    // "unknown".
    if (!rules.matchTypes.empty() && !Contains(rules.matchTypes, type))
        breaches.push_back("match type " + (type.empty() ? std::string("unknown") : type) + ", not " +
                           Joined(rules.matchTypes));
    if (rules.roster) {
        // AI seats are nobody's entry.
        for (const RowPlayer& player : row.players)
            if (player.human && !FindRosterPlayer(*rules.roster, player.name))
                breaches.push_back(PlayerLabel(player) + " is not on the roster");
    }
    if (rules.fromDay || rules.untilDay) {
        const std::int64_t day = RowDay(row);
        // Month 0 means no date was read from the replay, so the day comes from when the file was
        // written, and the message says so. Both ends are inclusive: a match on fromDay or
        // untilDay passes.
        const bool recorded = RowDate(row).month != 0;
        const std::string played = (recorded ? "played " : "date unread, file written ") + DayText(day);
        if (rules.fromDay && day < *rules.fromDay)
            breaches.push_back(played + ", before " + DayText(*rules.fromDay));
        if (rules.untilDay && day > *rules.untilDay)
            breaches.push_back(played + ", after " + DayText(*rules.untilDay));
    }
    // A row with unknown resources breaks any resources rule that is set.
    if (rules.resources != StartingResources::Unknown && row.resources != rules.resources)
        breaches.push_back("starting resources " + ResourcesName(row.resources) + ", not " +
                           ResourcesName(rules.resources));
    // A row value of 0 is shown as "unknown" and breaks any victory-points rule that is set.
    if (rules.victoryPoints && row.victoryPoints != *rules.victoryPoints)
        breaches.push_back("victory points " + (row.victoryPoints == 0 ? std::string("unknown") : std::to_string(row.victoryPoints)) +
                           ", not " + std::to_string(*rules.victoryPoints));
    return breaches;
}

}  // namespace tarnwick::collection
