// The command line of tarnwick-cli: a command, its positional words and its options.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::cli {

struct CliArguments {
    std::string command;
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;  // "--data" -> "FILE"; a flag maps to ""
    std::string error;                           // set when the words cannot be understood

    std::optional<std::string> Option(const std::string& name) const;
    bool Flag(const std::string& name) const { return options.count(name) != 0; }
};

// A whole decimal number and nothing else ("12", not "12x", " 12" or "1e3"); nothing otherwise.
std::optional<int> ParseWholeNumber(std::string_view text);

// A game time as MM:SS or HH:MM:SS (minutes and seconds below 60 after the first field) in
// seconds; nothing otherwise.
std::optional<int> ParseGameTime(std::string_view text);

// What the command line takes for a game time: MM:SS or HH:MM:SS as ParseGameTime reads them, or
// whole minutes alone ("5" is 5:00); nothing otherwise.
std::optional<int> ParseCliGameTime(std::string_view text);

struct PictureSize {
    int width = 0;
    int height = 0;
};

// "WxH" (or "WXH") with both sides whole numbers from `low` to `high`; nothing otherwise.
std::optional<PictureSize> ParseSize(std::string_view text, int low, int high);

// `valuedOptions` lists the options that take the next word as their value. "--" ends the
// options: every word after it is the command or an argument.
CliArguments ParseCliArguments(const std::vector<std::string>& words, const std::vector<std::string>& valuedOptions);

}  // namespace tarnwick::cli
