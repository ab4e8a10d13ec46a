// The library's filters and the merge of arriving rows into a sorted list.
#include "collection/RowFilter.h"

#include <algorithm>

#include "collection/LeagueRules.h"
#include "collection/PlainWords.h"
#include "replay/CaseFolding.h"

namespace tarnwick::collection {
namespace {

// An empty part matches any text. Both sides are case folded on every call, so the caller passes
// them unfolded.
bool Contains(std::u16string_view text, std::u16string_view part) {
    return part.empty() || FoldedCase(text).find(FoldedCase(part)) != std::u16string::npos;
}

// The filters' texts are typed by the user; only ASCII is meaningful in dates, lengths and factions.
std::optional<std::string> Ascii(std::u16string_view text) {
    std::string narrow;
    for (const char16_t c : text) {
        // One character above 0x7F makes the whole text unreadable, not just that character.
        if (c > 0x7F) return std::nullopt;
        narrow.push_back(static_cast<char>(c));
    }
    // Spaces are trimmed, so a text of only spaces comes back empty, which ReadFilterTexts treats
    // as "not set" rather than as unread.
    return std::string(TrimSpaces(narrow));
}

}  // namespace

ResultChoice ResultOf(const ReplayRow& row) {
    // Only a result decided by one team being left counts as won; every other reason reads as
    // Unknown.
    if (row.result.reason != ResultReason::OneTeamLeft) return ResultChoice::Unknown;
    // Any winner other than Allies is taken as the axis.
    return row.result.winner == Side::Allies ? ResultChoice::AlliesWon : ResultChoice::AxisWon;
}

WideText ResultText(const ReplayRow& row) {
    std::vector<ResultPlayer> named;
    for (const RowPlayer& player : row.players) named.push_back({player.name, player.side});
    // A leaving names a player by index; a row whose players do not cover it has no description.
    for (const PlayerLeaving& leaving : row.result.leavings)
        if (leaving.playerIndex < 0 || static_cast<std::size_t>(leaving.playerIndex) >= named.size())
            return u"Unknown";
    WideText text = DescribeProbableResult(row.result, named);
    // Keeps the text before the first colon; with no colon, find gives npos and substr keeps all
    // of it.
    text = text.substr(0, text.find(u':'));
    // Subtracting 32 turns an ASCII lowercase first letter into its capital, e.g. 'a' (0x61)
    // becomes 'A' (0x41).
    if (!text.empty() && text[0] >= u'a' && text[0] <= u'z') text[0] = static_cast<char16_t>(text[0] - 32);
    return text;
}

bool RowPasses(const ReplayRow& row, const RowFilter& filter) {
    // A row with a problem passes an empty filter and fails any set one, whatever its other fields
    // hold.
    if (row.problem) return filter.Empty();
    if (!filter.player.empty() &&
        std::none_of(row.players.begin(), row.players.end(),
                     [&](const RowPlayer& player) { return Contains(player.name, filter.player); }))
        return false;
    if (!filter.faction.empty() &&
        std::none_of(row.players.begin(), row.players.end(),
                     [&](const RowPlayer& player) {
                         // Exact byte comparison with the short code that ReadFilterTexts stored,
                         // so case matters here.
                         return std::string_view(player.faction.data(), player.faction.size()) == filter.faction;
                     }))
        return false;
    // An empty map filter passes every row through Contains.
    if (!Contains(FromWindows1252(row.map), filter.map)) return false;
    if (filter.result != ResultChoice::Any && ResultOf(row) != filter.result) return false;
    // The row's day is worked out only when a bound is set; both bounds are inclusive.
    if (filter.fromDay || filter.untilDay) {
        const std::int64_t day = RowDay(row);
        if ((filter.fromDay && day < *filter.fromDay) || (filter.untilDay && day > *filter.untilDay)) return false;
    }
    // With the default of 0, every row of non-negative length passes.
    return row.lengthSeconds >= filter.minLengthSeconds;
}

ReadFilter ReadFilterTexts(const FilterTexts& texts) {
    ReadFilter read;
    read.filter.player = texts.player;
    read.filter.map = texts.map;
    read.filter.result = texts.result;
    const auto each = [&](std::u16string_view text, const char* name, auto parse) {
        const std::optional<std::string> ascii = Ascii(text);
        // A blank text leaves its field unset and is not reported.
        if (ascii && ascii->empty()) return;
        // Non-ASCII text or a failed parse names the field in `unread`; the field keeps its
        // default.
        if (!ascii || !parse(*ascii)) read.unread.emplace_back(name);
    };
    each(texts.faction, "faction", [&](const std::string& text) {
        const std::optional<std::string> code = FactionCode(text);
        if (code) read.filter.faction = *code;
        return code.has_value();
    });
    // The assignment stores nullopt on failure, so a bad date leaves that bound unset.
    each(texts.from, "from", [&](const std::string& text) { return (read.filter.fromDay = ReadDay(text)).has_value(); });
    each(texts.until, "until", [&](const std::string& text) { return (read.filter.untilDay = ReadDay(text)).has_value(); });
    each(texts.minLength, "minimum length", [&](const std::string& text) {
        const std::optional<int> seconds = ReadDuration(text);
        // A length that does not read leaves the minimum at 0, which keeps every row.
        read.filter.minLengthSeconds = seconds.value_or(0);
        return seconds.has_value();
    });
    return read;
}

void MergeSorted(std::vector<std::size_t>& order, std::vector<std::size_t> added,
                 const std::function<bool(std::size_t, std::size_t)>& less) {
    // stable_sort keeps indices that compare equal in their arrival order.
    std::stable_sort(added.begin(), added.end(), less);
    const auto middle = static_cast<std::ptrdiff_t>(order.size());
    order.insert(order.end(), added.begin(), added.end());
    // Requires `order` already sorted by `less`. On ties, inplace_merge takes the earlier range
    // first, so older rows stay ahead of equal new ones. Example: with keys 1,4 in order and 3,0
    // added, the new ones sort to 0,3 and the merge gives 0,1,3,4.
    std::inplace_merge(order.begin(), order.begin() + middle, order.end(), less);
}

}  // namespace tarnwick::collection
