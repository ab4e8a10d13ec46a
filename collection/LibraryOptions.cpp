// The library's options as values "Library..." of the settings: texts as they are, switches as
// "0" or "1", widths as "110,90,...", the order as "column,descending".
#include "collection/LibraryOptions.h"

#include <charconv>

namespace tarnwick::collection {
namespace {

// Texts the user typed are short; a longer value was not written by this program.
constexpr std::size_t kLongestText = 32768;

// An absent value and one longer than kLongestText (32768 units) both read as empty, so an
// overlong value counts the same as a missing one and the field keeps the empty default.
std::u16string Text(integration::SettingsStore& store, std::u16string_view name) {
    std::optional<std::u16string> value = store.Text(name);
    return value && value->size() <= kLongestText ? std::move(*value) : std::u16string();
}

// Only the exact texts "1" and "0" count; a missing value or anything else ("true", " 1", "yes")
// gives `otherwise`.
bool Switch(integration::SettingsStore& store, std::u16string_view name, bool otherwise) {
    const std::optional<std::u16string> value = store.Text(name);
    if (value == u"1") return true;
    if (value == u"0") return false;
    return otherwise;
}

// Whole numbers between commas, each from `low` to `high`; nothing when any part is not one.
std::optional<std::vector<int>> Numbers(const std::u16string& value, int low, int high, std::size_t most) {
    // Any UTF-16 unit above 0x7F rejects the whole value, so only ASCII reaches std::from_chars,
    // which needs narrow characters.
    std::string text;
    for (const char16_t c : value) {
        if (c > 0x7F) return std::nullopt;
        text.push_back(static_cast<char>(c));
    }
    std::vector<int> numbers;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while (at != end) {
        // From the second number on, a comma must come first; the pointer steps past the character
        // either way. For "110," the comma is taken, then from_chars fails at the end, so the
        // value reads as nothing. An empty value skips the loop and gives an empty list, not
        // nothing.
        if (!numbers.empty() && *at++ != ',') return std::nullopt;
        int number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        // from_chars takes a leading minus but no plus or spaces. `most` is checked before adding,
        // so with most 2, "3,1,0" fails on the third number.
        if (error != std::errc() || number < low || number > high || numbers.size() == most) return std::nullopt;
        numbers.push_back(number);
        at = next;
    }
    return numbers;
}

// Numbers joined by commas, an empty list giving empty text; digits, minus and comma are ASCII, so
// widening one char per unit copies them exactly.
std::u16string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
    return std::u16string(text.begin(), text.end());
}

constexpr char16_t kResultAny[] = u"any";
constexpr std::pair<ResultChoice, std::u16string_view> kResultNames[] = {
    {ResultChoice::Any, kResultAny},
    {ResultChoice::AlliesWon, u"allies"},
    {ResultChoice::AxisWon, u"axis"},
    {ResultChoice::Unknown, u"unknown"},
};

}  // namespace

LibraryOptions ReadLibraryOptions(integration::SettingsStore& store) {
    LibraryOptions options;
    options.folder = Text(store, u"LibraryFolder");
    options.subFolders = Switch(store, u"LibrarySubFolders", false);
    options.oneRowPerMatch = Switch(store, u"LibraryOneRowPerMatch", false);
    options.filters.player = Text(store, u"LibraryPlayer");
    options.filters.faction = Text(store, u"LibraryFaction");
    options.filters.map = Text(store, u"LibraryMap");
    // The match is exact and case-sensitive; a name not in kResultNames leaves the filter's
    // default choice.
    const std::u16string result = Text(store, u"LibraryResult");
    for (const auto& [choice, name] : kResultNames)
        if (result == name) options.filters.result = choice;
    options.filters.from = Text(store, u"LibraryFrom");
    options.filters.until = Text(store, u"LibraryUntil");
    options.filters.minLength = Text(store, u"LibraryMinLength");
    // Each width must be 0 to 4000 and there can be at most 32; an empty stored value gives an
    // empty list (the defaults). A value that does not read keeps the default.
    if (const auto widths = Numbers(Text(store, u"LibraryColumnWidths"), 0, kWidestLibraryColumn, kMostLibraryColumns))
        options.columnWidths = *widths;
    // There must be exactly two numbers: a column 0 to 31, then 0 or 1. "3,0" gives column 3
    // ascending; "3" or "3,2" keeps the defaults.
    if (const auto sort = Numbers(Text(store, u"LibrarySort"), 0, static_cast<int>(kMostLibraryColumns) - 1, 2);
        sort && sort->size() == 2 && (*sort)[1] <= 1) {
        options.sortColumn = (*sort)[0];
        options.descending = (*sort)[1] == 1;
    }
    return options;
}

bool WriteLibraryOptions(integration::SettingsStore& store, const LibraryOptions& options) {
    // Starts as "any", so a choice missing from the table is written as "any".
    std::u16string result = kResultAny;
    for (const auto& [choice, name] : kResultNames)
        if (options.filters.result == choice) result = name;
    bool written = true;
    const auto set = [&](std::u16string_view name, const std::u16string& value) {
        // SetText is called before `written` is tested, so every value is still tried after a
        // failure; one failure is enough to make the result false.
        written = store.SetText(name, value) && written;
    };
    set(u"LibraryFolder", options.folder);
    set(u"LibrarySubFolders", options.subFolders ? u"1" : u"0");
    set(u"LibraryOneRowPerMatch", options.oneRowPerMatch ? u"1" : u"0");
    set(u"LibraryPlayer", options.filters.player);
    set(u"LibraryFaction", options.filters.faction);
    set(u"LibraryMap", options.filters.map);
    set(u"LibraryResult", result);
    set(u"LibraryFrom", options.filters.from);
    set(u"LibraryUntil", options.filters.until);
    set(u"LibraryMinLength", options.filters.minLength);
    set(u"LibraryColumnWidths", Joined(options.columnWidths));
    set(u"LibrarySort", Joined({options.sortColumn, options.descending ? 1 : 0}));
    // True only when every SetText succeeded.
    return written;
}

}  // namespace tarnwick::collection
