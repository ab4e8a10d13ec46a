// Finds the player or command class that a word on the command line names.
#include "cli/NameChoice.h"

#include <algorithm>

#include "cli/CliArguments.h"
#include "replay/CaseFolding.h"
#include "replay/TextEncoding.h"
#include "replay/VisibleText.h"
#include "reports/CommandClasses.h"
#include "reports/CommandLog.h"

namespace tarnwick::cli {
namespace {

// One spelling of a value. Several entries may carry the same value, and a message shows `shown`,
// not the spelling that matched.
struct Named {
    std::u16string name;   // one spelling that stands for the value
    std::u16string shown;  // how a message names it
    int value = 0;
};

// Each list holds at most one entry per value. An entry can be in exact and whole at once, but
// never in both whole and beginning, because a folded name equal to the word is not counted as a
// beginning.
struct Matches {
    std::vector<const Named*> exact;  // the same letters in the same case
    std::vector<const Named*> whole;
    std::vector<const Named*> beginning;
};

// Several spellings may stand for one value; each value is counted once.
void AddOnce(std::vector<const Named*>& list, const Named& named) {
    // Searches by value in order, so the first spelling of a value is kept and later spellings
    // with that value are dropped from this list.
    if (std::none_of(list.begin(), list.end(), [&](const Named* n) { return n->value == named.value; }))
        list.push_back(&named);
}

// Compares the word with every spelling in the given order. The lists keep that order, which is
// also the order a message lists them in.
Matches Match(std::u16string_view given, const std::vector<Named>& names) {
    const std::u16string wanted = FoldedCase(given);
    Matches matches;
    for (const Named& named : names) {
        const std::u16string folded = FoldedCase(named.name);
        // Compares the raw text before folding. The word "BO" is exact for a name "BO" but only
        // whole for a name "Bo".
        if (named.name == given) AddOnce(matches.exact, named);
        if (folded == wanted) AddOnce(matches.whole, named);
        else if (folded.starts_with(wanted)) AddOnce(matches.beginning, named);
    }
    return matches;
}

// "A, B or C".
std::string Listed(const std::vector<const Named*>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Puts a separator before every entry after the first: ", " except before the last, which
        // takes " or ". Two names give "'A' (1) or 'B' (2)".
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += "'" + Utf8FromUtf16(names[i]->shown) + "' (" + std::to_string(names[i]->value) + ")";
    }
    return text;
}

// The one value the word names, or the failure line.
Result<int, std::string> Choose(std::string_view option, std::string_view given, const std::vector<Named>& names,
                                const std::string& notFound) {
    const std::optional<std::u16string> wide = Utf16FromUtf8(given);
    // A word that is not UTF-8, or is empty, fails here. An empty word would otherwise be a
    // beginning of every name.
    if (!wide || wide->empty()) return notFound;
    Matches matches = Match(*wide, names);
    // A name that is whole for one player and the beginning of another's names the first.
    if (matches.whole.size() == 1) return matches.whole.front()->value;
    // Two values whose names differ only by case are both whole, and the exact case then settles
    // it: with names "Bo" and "BO", the word "BO" has two whole matches and one exact, so BO is
    // chosen.
    if (matches.exact.size() == 1) return matches.exact.front()->value;
    // A beginning decides only when no name is whole. With "Ann" and "Anna", the word "an" begins
    // both and stays open.
    if (matches.whole.empty() && matches.beginning.size() == 1) return matches.beginning.front()->value;
    // When several names are whole, only those are listed. The beginnings are listed only when
    // none is whole.
    const std::vector<const Named*>& candidates = matches.whole.empty() ? matches.beginning : matches.whole;
    // Nothing is whole and nothing begins with the word, so the caller's own line is returned.
    if (candidates.empty()) return notFound;
    // For example: "--player an could be 'Ann' (1) or 'Anna' (2); give more of the name or the
    // number".
    return std::string(option) + " " + std::string(given) + " could be " + Listed(candidates) +
           "; give more of the name or the number";
}

}  // namespace

Result<int, std::string> ChoosePlayer(std::string_view given, const std::vector<PlayerRecord>& players) {
    const std::optional<int> number = ParseWholeNumber(given);
    const auto hasNumber = [&](int n) {
        return std::any_of(players.begin(), players.end(), [&](const PlayerRecord& p) { return p.playerNumber == n; });
    };
    // A number that is kAllPlayers or some player's number is returned as it is. Any other number
    // falls through and is tried as a name.
    if (number && (*number == kAllPlayers || hasNumber(*number))) return *number;
    std::vector<Named> names;
    for (const PlayerRecord& player : players) {
        // Each player adds two spellings, its raw name and its visible text, both shown as the
        // visible text, so either one can be typed.
        const std::u16string shown = VisibleName(player.name);
        names.push_back({player.name, shown, player.playerNumber});
        names.push_back({shown, shown, player.playerNumber});
    }
    // The line lists every player as number and visible name, as in "this match has no player zed
    // (players: 1 Ann, 2 Bo)". With no players it ends " none)".
    std::string notFound = "this match has no player " + std::string(given) + " (players:";
    for (const PlayerRecord& player : players)
        notFound += " " + std::to_string(player.playerNumber) + " " + Utf8FromUtf16(VisibleName(player.name)) +
                    (&player == &players.back() ? "" : ",");
    notFound += players.empty() ? " none)" : ")";
    return Choose("--player", given, names, notFound);
}

Result<int, std::string> ChooseCommandClass(std::string_view given) {
    // Unlike a player number, a number here is never tried as a name. It is either a known code,
    // kAllCommandClassesCode, or the failure.
    if (const std::optional<int> code = ParseWholeNumber(given)) {
        if (*code == kAllCommandClassesCode || CommandClassFromCode(*code)) return *code;
        return "there is no command class " + std::string(given);
    }
    std::vector<Named> names;
    for (const CommandClassInfo& info : FilterableCommandClasses()) {
        const int code = CommandClassCode(info.commandClass);
        // Both the short name and the filter name of each class can be typed, each in three
        // spellings.
        for (const std::string_view name : {info.shortName, info.filterName}) {
            if (name.empty()) continue;
            // Every spelling of a class is shown by its short name, widened one char per UTF-16
            // unit.
            const std::u16string shown(info.shortName.begin(), info.shortName.end());
            std::u16string wide(name.begin(), name.end());
            names.push_back({wide, shown, code});
            // "unit upgrades" becomes "unit-upgrades" here and then "unit_upgrades". The second
            // replace works on the hyphened text, so a hyphen in the name itself also turns into
            // '_'.
            std::replace(wide.begin(), wide.end(), u' ', u'-');
            names.push_back({wide, shown, code});
            std::replace(wide.begin(), wide.end(), u'-', u'_');
            names.push_back({wide, shown, code});
        }
    }
    return Choose("--class", given, names, "there is no command class " + std::string(given));
}

}  // namespace tarnwick::cli
