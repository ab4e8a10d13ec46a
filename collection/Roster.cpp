// Reading a roster and finding a player by any of their names.
#include "collection/Roster.h"

#include "collection/PlainWords.h"

#include <map>

namespace tarnwick::collection {
namespace {

// Names are the players' own, in any script; only Latin case is forgiven.
std::string Folded(std::string_view text) { return AsciiLower(TrimSpaces(text)); }

}  // namespace

// Reads the text one line at a time and stops at the first bad line. The `owners` map spans every
// line, so a name is matched against the names of all earlier players as well as those earlier on
// its own line.
Result<Roster> ReadRoster(std::string_view text) {
    Roster roster;
    // Skips a leading UTF-8 byte order mark so that it does not become part of the first name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::map<std::string, std::string, std::less<>> owners;  // folded name -> its player
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view line = TrimSpaces(text.substr(0, end));
        // When no newline is left, the last line takes the rest of the text.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        const auto refused = [&](const std::string& why) {
            return Problem{ProblemKind::Refused, "line " + std::to_string(lineNumber) + ": " + why};
        };
        // The conversion only tests the line; its result is thrown away.
        if (!Utf16FromUtf8(line)) return refused("not UTF-8 text");
        RosterPlayer player;
        bool first = true;
        while (true) {
            const auto comma = line.find(',');
            const std::string name(TrimSpaces(line.substr(0, comma)));
            // Catches lines such as ", Able". Empty names later in a line, as in "Able,,Able2",
            // are skipped.
            if (first && name.empty()) return refused("a line starts with no name");
            if (!name.empty()) {
                const std::string owner = first ? name : player.name;
                const auto [at, added] = owners.emplace(Folded(name), owner);
                // A repeated alias of the same player is let through and not added again. For
                // "Able, Able2, able2" the third name finds owner "Able" and is dropped. A first
                // name that is already known is always refused.
                if (!added && (first || at->second != owner)) return refused("'" + name + "' is already a name of " + at->second);
                if (first) player.name = name;
                else if (added) player.aliases.push_back(name);
                first = false;
            }
            if (comma == std::string_view::npos) break;
            line.remove_prefix(comma + 1);
        }
        roster.players.push_back(std::move(player));
    }
    return roster;
}

// Scans players in roster order and folds each stored name on every call. A roster built by
// ReadRoster has unique folded names, so it has at most one match.
const RosterPlayer* FindRosterPlayer(const Roster& roster, std::u16string_view name) {
    const std::string folded = Folded(Utf8FromUtf16(name));
    for (const RosterPlayer& player : roster.players) {
        if (Folded(player.name) == folded) return &player;
        for (const std::string& alias : player.aliases)
            if (Folded(alias) == folded) return &player;
    }
    return nullptr;
}

}  // namespace tarnwick::collection
