// File names for replays built from a template such as "{date} {time} {map} - {allies} vs {axis}.rec":
// names, maps and dates come from untrusted replays, so every name is made valid on Windows and
// can only ever name a file directly inside the target folder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "replay/Result.h"
#include "reports/RecordedDate.h"

namespace tarnwick {

inline constexpr std::string_view kDefaultReplayNameTemplate = "{date} {time} {map} - {allies} vs {axis}.rec";

// The values of the fields, UTF-8.
struct ReplayNameFields {
    std::string recordedDate;  // as the replay records it: "29/10/2024 22:01", "10-12-2016 20:32", ...
    DateOrder dayMonthOrder = DateOrder::Unset;  // how an ambiguous date reads; Unset: as written
    std::string map;
    std::vector<std::string> allies;
    std::vector<std::string> axis;
    std::vector<std::string> players;  // every player, in the replay's order
    std::string matchType;
    std::string replayName;
    std::string fileStem;  // the original file name without ".rec"
};

// One piece of a template: literal text, or a field between braces.
struct TemplatePiece {
    bool isField = false;
    std::string text;  // the literal text, or the field's name without braces
};

struct ReplayNameTemplate {
    std::vector<TemplatePiece> pieces;
};

// The known fields: date time map allies axis players type name file. An unknown field, an
// empty one, a '{' without its '}' or an empty template is refused (ProblemKind::Refused) with a message naming it.
Result<ReplayNameTemplate> ParseReplayNameTemplate(std::string_view text);

// {date} and {time} of a recorded date. `date` is YYYY-MM-DD when the order of day and month is
// certain or given by `order`, otherwise the recorded digit groups joined by '-'; `time` is HHMM
// (24 hours). Either is empty when the text does not hold it.
struct NameDateTime {
    std::string date;
    std::string time;
};
NameDateTime DateTimeForName(std::string_view recordedDate, DateOrder order = DateOrder::Unset);

// Longest stem (the name before ".rec" and before any " (2)") in UTF-16 units and in UTF-8
// bytes: well inside Windows' 255 units per name and the 255 bytes of Linux file systems, with
// room left for the folder in a 260-character path.
inline constexpr std::size_t kMaxStemUnits = 100;
inline constexpr std::size_t kMaxStemBytes = 200;

// The file name the template gives, made safe: characters Windows refuses in names (<>:"/\|?*),
// control characters, bidi controls and malformed UTF-8 become '_', runs of spaces one space,
// leading dots and spaces and trailing dots and spaces go, a reserved device name (CON, NUL,
// COM1, LPT1, ...) gets a leading '_', the stem is cut at a character to the limits above, and
// ".rec" is added when the template does not end with it. Never empty, never "." or "..".
std::string BuildReplayFileName(const ReplayNameTemplate& nameTemplate, const ReplayNameFields& fields);

}  // namespace tarnwick
