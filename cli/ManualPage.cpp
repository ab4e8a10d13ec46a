// The manual page and the bash completion, written from the command rows.
#include "cli/ManualPage.h"

#include <set>
#include <string_view>

#include "cli/CommandLine.h"
#include "cli/CommandTable.h"
#include "version/TarnwickVersion.h"

namespace tarnwick::cli {
namespace {

// Text as man(7) shows it literally: backslashes and minus signs escaped, no line that a control
// character ('.' or '\'') could start.
std::string Roff(std::string_view text) {
    // Each output line that would start with '.' or '\'' gets the zero-width "\&" in front so man
    // does not take it as a request; a backslash becomes \e and each '-' becomes \-, so "--data"
    // comes out as "\-\-data" and prints as two real minus signs.
    std::string out;
    bool lineStart = true;
    for (const char c : text) {
        if (lineStart && (c == '.' || c == '\'')) out += "\\&";
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
        // Set after the character has been copied, so the check above applies to the character
        // that follows a line break; lineStart starts true, so the text's first character is
        // checked too.
        lineStart = c == '\n';
    }
    return out;
}

// The usage text's lines run on as one paragraph.
std::string Paragraph(std::string_view text) {
    // Trailing line breaks are removed before the others turn into spaces, so "a\nb\n" becomes "a
    // b" rather than "a b " and then ends in exactly one line break.
    std::string joined(text);
    while (!joined.empty() && joined.back() == '\n') joined.pop_back();
    for (char& c : joined)
        if (c == '\n') c = ' ';
    return Roff(joined) + "\n";
}

std::string Entry(const std::string& synopsis, std::string_view help) {
    // .TP opens a tagged paragraph: the bold .B line is the tag (the synopsis), and the help
    // paragraph is its indented body.
    return ".TP\n.B " + Roff(synopsis) + "\n" + Paragraph(help);
}

// The set is already sorted and has no duplicates, so the words come out in alphabetical order,
// separated by single spaces; an empty set gives an empty string.
std::string Words(const std::set<std::string, std::less<>>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

}  // namespace

std::string ManualPage() {
    // TARNWICK_VERSION is joined to the literal at compile time; the third field, the date, is
    // left empty.
    std::string page = ".TH TARNWICK\\-CLI 1 \"\" \"tarnwick\\-cli " TARNWICK_VERSION "\" \"User Commands\"\n";
    page += ".nh\n.ad l\n";  // no hyphenated options, no stretched lines
    page += ".SH NAME\ntarnwick\\-cli \\- read Company of Heroes replays and print what happened in the match\n";
    page += ".SH SYNOPSIS\n.B tarnwick\\-cli\n.I COMMAND\n[\\fIARGUMENTS\\fR]";
    // Only options that take a value appear in the synopsis, each as [name VALUE]; flags are
    // listed under OPTIONS only.
    for (const OptionRow& option : CommonOptionRows())
        if (!option.value.empty()) page += " [\\fB" + Roff(option.name) + "\\fR \\fI" + Roff(option.value) + "\\fR]";
    page += "\n.br\n.B tarnwick\\-cli \\-\\-help\n.br\n.B tarnwick\\-cli\n.I COMMAND\n.B \\-\\-help\n"
            ".br\n.B tarnwick\\-cli \\-\\-version\n";
    page += ".SH DESCRIPTION\n" + Paragraph(UsageIntro()) +
            ".PP\nIt is the command-line companion of the desktop program tarnwick.exe (Windows, or Linux under "
            "Wine) and gives the same analysis as text, JSON, SVG pictures or one HTML page.\n";
    page += ".SH COMMANDS\n";
    for (const CliCommand& command : CliCommands()) {
        page += Entry(CommandSynopsis(command), command.help);
        // The extra help goes after a .br line break, so it stays in the same entry as a second
        // line.
        if (command.moreHelp != nullptr) page += ".br\n" + Paragraph(command.moreHelp(0));
    }
    page += ".SH OPTIONS\nEvery command takes these options.\n";
    for (const OptionRow& option : CommonOptionRows())
        if (!option.help.empty()) page += Entry(OptionSynopsis(option), option.help);
    // The literal is passed through Roff by Entry, so it appears as \-\- like the other option
    // names.
    page += Entry("--", "ends the options: every word after it is an argument, even one that begins with '-'");
    page += ".SH FILES\n.TP\n.I tarnwick.dat\n"
            "The identifier names (units, buildings, doctrines, upgrades). Read from the file that \\fB\\-\\-data\\fR "
            "names; otherwise from tarnwick.dat beside the program; otherwise from "
            "\\fI../share/tarnwick/tarnwick.dat\\fR next to the program's folder (\\fI/usr/share/tarnwick/tarnwick.dat\\fR "
            "for /usr/bin/tarnwick\\-cli).\n";
    page += ".SH EXIT STATUS\n" + Paragraph(ExitCodesHelp());
    page += ".SH COPYRIGHT\nTarnwick is free software under the MIT License.\n";
    return page;
}

std::string BashCompletion() {
    std::set<std::string, std::less<>> fileOptions, otherValued, common;
    // File options complete to file names and other options that take a value complete to nothing;
    // flags go into neither set. Both sets are shared by the common and the per-command rows, so a
    // name used by several commands appears once.
    const auto sort = [&](const OptionRow& row) {
        if (row.kind == OptionKind::File) fileOptions.emplace(row.name);
        else if (row.kind != OptionKind::Flag) otherValued.emplace(row.name);
    };
    for (const OptionRow& row : CommonOptionRows()) {
        sort(row);
        common.emplace(row.name);
    }
    std::set<std::string, std::less<>> commands;
    std::string perCommand;
    for (const CliCommand& command : CliCommands()) {
        commands.emplace(command.name);
        std::set<std::string, std::less<>> own;
        for (const OptionRow& row : command.options) {
            sort(row);
            own.emplace(row.name);
        }
        // One case branch per command sets $options to that command's own options; the common ones
        // are added later, when the script completes a word that starts with '-'.
        perCommand += "        " + std::string(command.name) + ") options=\"" + Words(own) + "\" ;;\n";
    }
    return "# bash completion for tarnwick-cli " TARNWICK_VERSION ", made from its command rows.\n"
           "_tarnwick_cli() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    local command=\"\" options=\"\" i\n"
           "    COMPREPLY=()\n"
           "    case $prev in\n"
           "        " + [&] {
               std::string alternatives;
               // The names are joined with '|' to form one bash case pattern, e.g. "--data|--out".
               for (const std::string& name : fileOptions) alternatives += (alternatives.empty() ? "" : "|") + name;
               return alternatives;
           }() + ") COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n"
           "        " + [&] {
               std::string alternatives;
               for (const std::string& name : otherValued) alternatives += (alternatives.empty() ? "" : "|") + name;
               return alternatives;
           }() + ") return ;;\n"
           "    esac\n"
           "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
           "        case ${COMP_WORDS[i]} in\n"
           "            --) break ;;\n"
           "            " + [&] {
               // The scanning loop below skips the word after any option that takes a value with
               // ((i++)), so that value is never taken for the command name.
               std::string alternatives;
               for (const std::string& name : fileOptions) alternatives += (alternatives.empty() ? "" : "|") + name;
               for (const std::string& name : otherValued) alternatives += "|" + name;
               return alternatives;
           }() + ") ((i++)) ;;\n"
           "            -*) ;;\n"
           "            *) command=${COMP_WORDS[i]}; break ;;\n"
           "        esac\n"
           "    done\n"
           "    if [[ -z $command ]]; then\n"
           "        COMPREPLY=($(compgen -W \"" + Words(commands) + " --help --version\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    case $command in\n" + perCommand +
           "    esac\n"
           "    if [[ $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W \"$options " + Words(common) + "\" -- \"$cur\"))\n"
           "    else\n"
           "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
           "    fi\n"
           "}\n"
           "complete -o filenames -F _tarnwick_cli tarnwick-cli\n";
}

}  // namespace tarnwick::cli
