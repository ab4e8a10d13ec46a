// Template expansion, the recorded date for names, and the rules that keep a built name a valid
// Windows file name inside the target folder.
#include "reports/ReplayNameTemplate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "reports/RecordedDate.h"

namespace tarnwick {
namespace {

// The order here is the order the refusal message lists the fields in; a field name is valid only
// if it appears in this list.
constexpr std::array<std::string_view, 9> kFieldNames = {"date", "time", "map", "allies", "axis",
                                                         "players", "type", "name", "file"};
constexpr std::string_view kExtension = ".rec";
constexpr char kStandIn = '_';
// Cap on the expanded template before cleaning, far above any stem limit, so a huge field value
// cannot make the per-character pass large.
constexpr std::size_t kMaxExpandedBytes = 64 * 1024;

// Comma-and-space list of the names; an empty list gives an empty string, and one name comes back
// unchanged.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

// ParseReplayNameTemplate admits only the names in kFieldNames, so the final fallback can only be
// reached by "file".
std::string FieldValue(std::string_view field, const ReplayNameFields& f) {
    if (field == "date") return DateTimeForName(f.recordedDate, f.dayMonthOrder).date;
    if (field == "time") return DateTimeForName(f.recordedDate, f.dayMonthOrder).time;
    if (field == "map") return f.map;
    if (field == "allies") return Joined(f.allies);
    if (field == "axis") return Joined(f.axis);
    if (field == "players") return Joined(f.players);
    if (field == "type") return f.matchType;
    if (field == "name") return f.replayName;
    return f.fileStem;
}

// One code point of UTF-8 at `i`, which moves past it; nothing (and one byte) for malformed
// input, including overlong forms and encoded surrogates.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t cp = 0;
    // Leads 0xC0 and 0xC1 can only start overlong two-byte forms, and leads 0x80 to 0xBF are
    // continuation bytes, so both fall through to nullopt. Example: C3 A9 gives cp 0x03, then
    // (0x03 << 6) | 0x29 = 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF) { more = 1; cp = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { more = 2; cp = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { more = 3; cp = lead & 0x07; }
    else return std::nullopt;
    // A sequence cut off by the end of the text is refused rather than read past the end.
    if (i + more > text.size()) return std::nullopt;
    for (int k = 0; k < more; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Two-byte overlongs are already excluded by the 0xC2 lead bound, so only the three- and
    // four-byte forms need the value check; lead 0xF4 can still exceed 0x10FFFF, which the next
    // line refuses.
    const bool overlong = (more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
    i += more;
    return cp;
}

bool RefusedInName(char32_t cp) {
    // C0 controls, DEL and the C1 controls.
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;
    if (std::u32string_view(U"<>:\"/\\|?*").find(cp) != std::u32string_view::npos) return true;
    // Bidi marks, embeddings, overrides and isolates would let a name show a false extension.
    return cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) ||
           cp == 0xFEFF;
}

struct Character {
    std::string bytes;
    int units = 1;  // UTF-16 units
};

// The text as characters valid in a Windows name, runs of spaces made one.
std::vector<Character> CleanCharacters(std::string_view text) {
    std::vector<Character> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const std::optional<char32_t> cp = NextCodePoint(text, i);
        Character c;
        if (!cp || RefusedInName(*cp)) c.bytes = std::string(1, kStandIn);
        else c.bytes = std::string(text.substr(start, i - start));
        // Code points above 0xFFFF take a surrogate pair in UTF-16, which is what the
        // kMaxStemUnits limit counts.
        if (cp && *cp >= 0x10000) c.units = 2;
        // Only ASCII spaces collapse; a space is dropped when the previous kept character is
        // already a space.
        if (c.bytes == " " && !out.empty() && out.back().bytes == " ") continue;
        out.push_back(std::move(c));
    }
    return out;
}

// Only the ASCII dot and space count; other space characters are left in place.
bool IsDotOrSpace(const Character& c) { return c.bytes == "." || c.bytes == " "; }

void TrimEnd(std::vector<Character>& chars) {
    while (!chars.empty() && IsDotOrSpace(chars.back())) chars.pop_back();
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Case-insensitive, so "x.REC" also matches and its extension is not doubled.
bool EndsWithExtension(std::string_view name) {
    return name.size() >= kExtension.size() && Lower(name.substr(name.size() - kExtension.size())) == kExtension;
}

// Windows opens the device instead of the file for these names, whatever follows the first dot.
bool IsReservedDeviceName(std::string_view stem) {
    // Only the part before the first dot counts, lowered and stripped of trailing spaces, so "Nul
    // .txt" reduces to "nul" and is reserved.
    std::string base = Lower(stem.substr(0, stem.find('.')));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    static constexpr std::array<std::string_view, 6> kPlain = {"con", "prn", "aux", "nul", "conin$", "conout$"};
    if (std::find(kPlain.begin(), kPlain.end(), base) != kPlain.end()) return true;
    // "com" or "lpt" alone is too short to match; the remainder after the three letters must be
    // one ASCII digit or one of the three listed byte pairs.
    if (base.size() < 4 || (base.compare(0, 3, "com") != 0 && base.compare(0, 3, "lpt") != 0)) return false;
    const std::string_view number = std::string_view(base).substr(3);
    return (number.size() == 1 && std::isdigit(static_cast<unsigned char>(number[0]))) || number == "\xC2\xB9" ||
           number == "\xC2\xB2" || number == "\xC2\xB3";
}

// A run of ASCII digits: its value, its digit count, its exact text with leading zeros, and where
// it ends in the source.
struct DigitGroup {
    int value = 0;
    std::size_t length = 0;
    std::string text;
    std::size_t end = 0;  // the position after it
};

std::vector<DigitGroup> DigitGroups(std::string_view text) {
    std::vector<DigitGroup> groups;
    for (std::size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        DigitGroup g;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            g.text += text[i];
            // The value stops growing once it reaches 100000, so a long run cannot overflow an
            // int; text and length still keep every digit.
            if (g.value < 100000) g.value = g.value * 10 + (text[i] - '0');
        }
        g.length = g.text.size();
        g.end = i;
        groups.push_back(std::move(g));
    }
    return groups;
}

// The last two decimal digits, zero-padded: 7 gives "07" and 123 gives "23".
std::string TwoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) + static_cast<char>('0' + value % 10);
}

std::string CertainDate(int year, int month, int day) {
    return std::to_string(year) + '-' + TwoDigits(month) + '-' + TwoDigits(day);
}

// Three groups with a four-digit year first read as Y-M-D. With the year last, the order is
// settled only when day and month are equal, or when one of them is above 12 and must therefore be
// the day. Example: 29/10/2024 gives 2024-10-29, while 10-12-2016 stays ambiguous and falls
// through to "10-12-2016".
std::string DateOf(const std::vector<DigitGroup>& g) {
    if (g.size() == 3) {
        // Checks only the ranges 1 to 12 and 1 to 31, whatever the month.
        const auto fits = [](int month, int day) { return month >= 1 && month <= 12 && day >= 1 && day <= 31; };
        if (g[0].length == 4 && fits(g[1].value, g[2].value)) return CertainDate(g[0].value, g[1].value, g[2].value);
        if (g[2].length == 4) {
            if (g[0].value == g[1].value && fits(g[0].value, g[1].value))
                return CertainDate(g[2].value, g[0].value, g[1].value);
            if (g[0].value > 12 && fits(g[1].value, g[0].value)) return CertainDate(g[2].value, g[1].value, g[0].value);
            if (g[1].value > 12 && fits(g[0].value, g[1].value)) return CertainDate(g[2].value, g[0].value, g[1].value);
        }
    }
    // Any other shape is the groups' own digits joined by '-', and no groups at all gives an empty
    // date.
    std::string date;
    for (const DigitGroup& group : g) date += (date.empty() ? "" : "-") + group.text;
    return date;
}

}  // namespace

// Walks the text, alternating literal runs and brace fields. A literal piece is pushed only when
// text precedes the next '{', and the rest of the text becomes a literal once no '{' remains.
// Example: "{date} x" gives the field date, then the literal " x".
Result<ReplayNameTemplate> ParseReplayNameTemplate(std::string_view text) {
    if (text.empty()) return Problem{ProblemKind::Refused, "the template is empty"};
    ReplayNameTemplate parsed;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('{', i);
        if (open != i) {
            parsed.pieces.push_back({false, std::string(text.substr(i, open - i))});
            if (open == std::string_view::npos) break;
        }
        const std::size_t close = text.find('}', open);
        // A second '{' before the closing brace is refused as an unclosed field, so fields cannot
        // nest.
        const std::size_t nextOpen = text.find('{', open + 1);
        if (close == std::string_view::npos || nextOpen < close)
            return Problem{ProblemKind::Refused, "the template has a '{' without its '}'"};
        const std::string field(text.substr(open + 1, close - open - 1));
        // "{}" yields an empty field name, which is not in the list and is refused with the same
        // message as an unknown field.
        if (std::find(kFieldNames.begin(), kFieldNames.end(), field) == kFieldNames.end()) {
            std::string known;
            for (std::string_view name : kFieldNames) known += (known.empty() ? "{" : " {") + std::string(name) + "}";
            return Problem{ProblemKind::Refused,
                           "unknown field {" + field + "} in the template; the fields are " + known};
        }
        parsed.pieces.push_back({true, field});
        i = close + 1;
    }
    return parsed;
}

NameDateTime DateTimeForName(std::string_view recordedDate, DateOrder order) {
    std::vector<DigitGroup> groups = DigitGroups(recordedDate);
    NameDateTime result;
    // The time is the first "H:MM"; the date the groups before it (all of them without a time).
    auto hour = std::find_if(groups.begin(), groups.end(), [&](const DigitGroup& g) {
        // The hour is the first group of at most two digits immediately followed by ':'. In
        // "29/10/2024 22:01" the groups are 29, 10, 2024, 22 and 01, and 22 is the hour.
        return g.end < recordedDate.size() && recordedDate[g.end] == ':' && g.length <= 2;
    });
    const auto minute = hour == groups.end() ? hour : hour + 1;
    // The minute must be exactly two digits, and hour and minute must be in range; otherwise time
    // stays empty.
    if (minute != groups.end() && minute->length == 2 && hour->value < 24 && minute->value < 60) {
        int h = hour->value;
        const std::string after = Lower(recordedDate.substr(minute->end));
        // Skips spaces, colons and further digits such as seconds, then takes the next two letters
        // as the marker, so "10:05:33 pm" gives h = 22 and "12:30 am" gives h = 0.
        const std::size_t letters = after.find_first_not_of(" :0123456789");
        const std::string_view marker = letters == std::string::npos ? "" : std::string_view(after).substr(letters, 2);
        if (marker == "pm" && h < 12) h += 12;
        if (marker == "am" && h == 12) h = 0;
        result.time = TwoDigits(h) + minute->text;
    }
    // When no hour was found, hour is end() and nothing is erased; otherwise the date uses only
    // the groups before the time.
    groups.erase(hour, groups.end());
    result.date = DateOf(groups);
    // The forms the reports know win; the digits above serve the rest and dates that stay ambiguous.
    const RecordedDate read = InDateOrder(ReadRecordedDate(recordedDate), order);
    // When the shared reader understands the text, its hour and minute always replace the
    // digit-based time. Its date replaces the digit-based one only when it has a month; a month of
    // 0 keeps the digit form.
    if (read.read) {
        result.time = TwoDigits(read.hour) + TwoDigits(read.minute);
        if (read.month != 0) result.date = CertainDate(read.year, read.month, read.day);
    }
    return result;
}

std::string BuildReplayFileName(const ReplayNameTemplate& nameTemplate, const ReplayNameFields& fields) {
    std::string expanded;
    for (const TemplatePiece& piece : nameTemplate.pieces)
        expanded += piece.isField ? FieldValue(piece.text, fields) : piece.text;
    // A name far past the limits only costs memory from here on; the cut end gets its ".rec" back.
    if (expanded.size() > kMaxExpandedBytes) expanded.resize(kMaxExpandedBytes);
    std::vector<Character> chars = CleanCharacters(expanded);
    std::string joined;
    for (const Character& c : chars) joined += c.bytes;
    // The four extension bytes are ASCII, so each is one Character, and dropping four Characters
    // removes exactly the matched extension. The extension is removed here so it is not counted
    // against the stem limits and is not doubled at the end.
    if (EndsWithExtension(joined)) chars.resize(chars.size() - kExtension.size());

    // Trailing dots and spaces go first, so a name of only dots and spaces empties out entirely.
    TrimEnd(chars);
    chars.erase(chars.begin(),
                std::find_if(chars.begin(), chars.end(), [](const Character& c) { return !IsDotOrSpace(c); }));
    // Keeps characters whole until the next one would pass either limit. Example: after 99 units,
    // a two-unit character stops the stem at 99.
    std::size_t units = 0, bytes = 0, kept = 0;
    for (; kept < chars.size(); ++kept) {
        if (units + chars[kept].units > kMaxStemUnits || bytes + chars[kept].bytes.size() > kMaxStemBytes) break;
        units += chars[kept].units;
        bytes += chars[kept].bytes.size();
    }
    chars.resize(kept);
    // Trims again because the cut can leave a dot or space at the new end.
    TrimEnd(chars);

    std::string stem;
    for (const Character& c : chars) stem += c.bytes;
    // This fallback also covers "." and "..", since the trims above have already removed every dot
    // of such names.
    if (stem.empty()) stem = "replay";
    if (IsReservedDeviceName(stem)) stem.insert(0, 1, kStandIn);
    return stem + std::string(kExtension);
}

}  // namespace tarnwick
