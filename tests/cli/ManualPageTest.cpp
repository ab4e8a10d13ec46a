// The manual page and the bash completion follow the command rows: every command and option is in
// both, in the markup each needs.
#include <gtest/gtest.h>

#include <string>

#include "cli/CommandTable.h"
#include "cli/ManualPage.h"

namespace tarnwick::cli {
namespace {

std::string ManEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

TEST(ManualPage, DescribesEveryCommandAndOptionOfTheRows) {
    const std::string page = ManualPage();
    EXPECT_EQ(page.rfind(".TH TARNWICK\\-CLI 1 ", 0), 0u);
    for (const char* section : {".SH NAME\n", ".SH SYNOPSIS\n", ".SH COMMANDS\n", ".SH OPTIONS\n", ".SH FILES\n",
                                ".SH EXIT STATUS\n"})
        EXPECT_NE(page.find(section), std::string::npos) << section;
    for (const CliCommand& command : CliCommands()) {
        EXPECT_NE(page.find(".TP\n.B " + ManEscaped(command.name) + " "), std::string::npos) << command.name;
        for (const OptionRow& option : command.options)
            EXPECT_NE(page.find(ManEscaped(option.name)), std::string::npos) << command.name << " " << option.name;
    }
    for (const char* option : {"\\-\\-band N", "\\-\\-data DATAFILE", "\\-\\-version", "\\-\\-help"})
        EXPECT_NE(page.find(option), std::string::npos) << option;
    // No line may begin with a control character that the rows' text happened to start with.
    for (std::size_t at = page.find("\n'"); at != std::string::npos; at = page.find("\n'", at + 1)) ADD_FAILURE() << at;
}

TEST(BashCompletion, OffersEveryCommandAndEachCommandsOptions) {
    const std::string script = BashCompletion();
    EXPECT_NE(script.find("complete -o filenames -F _tarnwick_cli tarnwick-cli\n"), std::string::npos);
    // The words offered before a command is given.
    const std::size_t listStart = script.find("compgen -W \"") + 12;
    const std::string commandWords = " " + script.substr(listStart, script.find(" --help", listStart) - listStart) + " ";
    for (const CliCommand& command : CliCommands()) {
        EXPECT_NE(commandWords.find(" " + std::string(command.name) + " "), std::string::npos) << command.name;
        EXPECT_NE(script.find(std::string(command.name) + ") options=\""), std::string::npos) << command.name;
    }
    EXPECT_NE(script.find("--band --data --help --version -V -h"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick::cli
