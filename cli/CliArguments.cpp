// Splits the CLI's words into command, positional words and options.
#include "cli/CliArguments.h"

#include <algorithm>
#include <charconv>

namespace tarnwick::cli {

std::optional<std::string> CliArguments::Option(const std::string& name) const {
    const auto it = options.find(name);
    if (it == options.end()) return std::nullopt;
    return it->second;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

namespace {

struct CommandOptions {
    const char* command;
    std::vector<std::string> options;  // besides the common ones
};

const std::vector<std::string> kCommonOptions = {"--band", "--data", "--help", "-h"};

const CommandOptions kCommandOptions[] = {
    {"info", {}},   {"log", {"--player", "--class"}}, {"chat", {"--lag"}}, {"stats", {}},
    {"json", {}},   {"export", {}},                   {"ids", {}},         {"graph", {"-o", "--size"}},
    {"rename", {"--backup"}},
};

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::string UnknownOption(const CliArguments& args) {
    if (args.command.empty()) {
        for (const auto& [name, value] : args.options)
            if (name != "--help" && name != "-h") return name;
    }
    for (const CommandOptions& command : kCommandOptions) {
        if (args.command != command.command) continue;
        for (const auto& [name, value] : args.options)
            if (!Lists(kCommonOptions, name) && !Lists(command.options, name)) return name;
    }
    return {};
}

CliArguments ParseCliArguments(const std::vector<std::string>& words, const std::vector<std::string>& valuedOptions) {
    CliArguments args;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool isOption = word.size() > 1 && word[0] == '-';
        if (!isOption) {
            if (args.command.empty()) args.command = word;
            else args.positional.push_back(word);
            continue;
        }
        const bool takesValue = std::find(valuedOptions.begin(), valuedOptions.end(), word) != valuedOptions.end();
        if (!takesValue) {
            args.options[word] = "";
        } else if (i + 1 < words.size()) {
            args.options[word] = words[++i];
        } else {
            args.error = word + " needs a value";
        }
    }
    return args;
}

}  // namespace tarnwick::cli
