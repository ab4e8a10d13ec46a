// Splits the CLI's words into command, positional words and options.
#include "cli/CliArguments.h"

#include <algorithm>
#include <charconv>

namespace tarnwick::cli {

std::optional<std::string> CliArguments::Option(const std::string& name) const {
    const auto it = options.find(name);
    if (it == options.end()) return std::nullopt;
    // A flag is stored as "", so it gives an empty string here, not nothing; nothing means the
    // option was not given.
    return it->second;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading '-', so "-5" gives -5 and callers check ranges; "+5", " 5" and
    // "5x" fail, and so does a number too big for int.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ParseGameTime(std::string_view text) {
    constexpr int kMaxFields = 3;
    int fields[kMaxFields] = {};
    int count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        // For the last field `colon` is npos, so the count wraps to a huge value and substr takes
        // the rest of the text.
        const std::optional<int> value = ParseWholeNumber(text.substr(start, colon - start));
        // A fourth field fails here because count has already reached 3; every field must be 0 to
        // 99999.
        if (!value || *value < 0 || *value > 99999 || count == kMaxFields) return std::nullopt;
        fields[count++] = *value;
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    // A bare number without a colon is refused here; ParseCliGameTime reads that as minutes.
    if (count < 2) return std::nullopt;
    for (int i = 1; i < count; ++i)
        if (fields[i] >= 60) return std::nullopt;
    int seconds = 0;
    // "1:02:03" gives (1*60+2)*60+3 = 3723 and "90:30" gives 5430; the largest, 99999:59:59, still
    // fits in int.
    for (int i = 0; i < count; ++i) seconds = seconds * 60 + fields[i];
    return seconds;
}

std::optional<int> ParseCliGameTime(std::string_view text) {
    constexpr int kMostMinutes = 99999;  // the same bound as the first field of MM:SS
    if (const std::optional<int> minutes = ParseWholeNumber(text))
        return *minutes >= 0 && *minutes <= kMostMinutes ? std::optional<int>(*minutes * 60) : std::nullopt;
    return ParseGameTime(text);
}

std::optional<PictureSize> ParseSize(std::string_view text, int low, int high) {
    // The first 'x' or 'X' splits the sides: "800x600" gives 800 and 600, while "x600" fails
    // because the width is empty.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ParseWholeNumber(text.substr(0, x));
    const std::optional<int> height = ParseWholeNumber(text.substr(x + 1));
    const auto fits = [&](const std::optional<int>& side) { return side && *side >= low && *side <= high; };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return PictureSize{*width, *height};
}

CliArguments ParseCliArguments(const std::vector<std::string>& words, const std::vector<std::string>& valuedOptions) {
    CliArguments args;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // After "--" every word is an argument, so a replay or a name may begin with '-'.
        if (word == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        // A lone "-" is not an option, so it stays an argument such as standard output.
        const bool isOption = !optionsEnded && word.size() > 1 && word[0] == '-';
        if (!isOption) {
            // The first non-option word is the command even when options come before it.
            if (args.command.empty()) args.command = word;
            else args.positional.push_back(word);
            continue;
        }
        const bool takesValue = std::find(valuedOptions.begin(), valuedOptions.end(), word) != valuedOptions.end();
        if (!takesValue) {
            // A repeated option overwrites the earlier one, so the last value wins.
            args.options[word] = "";
        } else if (i + 1 < words.size()) {
            // The next word is taken as the value even if it begins with '-' or is "--".
            args.options[word] = words[++i];
        } else {
            // This can only happen on the last word, since every earlier word has a next one.
            args.error = word + " needs a value";
        }
    }
    return args;
}

}  // namespace tarnwick::cli
