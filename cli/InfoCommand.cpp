// Prints the header text block and, after an empty line, the settings text, in UTF-8.
#include "cli/InfoCommand.h"

#include <ostream>
#include <string>

#include "cli/PlainText.h"
#include "cli/TerminalText.h"
#include "reports/GameTime.h"

namespace tarnwick::cli {
namespace {

// The terminal gets the whole name, not its Windows-1252 form.
std::string PlayerLine(const PlayerRecord& player) {
    std::string line = "  " + std::to_string(player.playerNumber) + ". " + Utf8FromUtf16(player.name) + " (" +
                       Utf8FromWindows1252(player.kindText);
    if (!player.faction.empty()) line += ", " + Utf8FromWindows1252(player.faction) + (player.side == Side::Allies ? ", allies" : ", axis");
    return line + "), last command " + Utf8FromWindows1252(FormatGameTime(player.lastCommandSeconds)) + ", " +
           std::to_string(player.tally.commandsFound) + " commands found";
}

}  // namespace

int RunInfoCommand(const AnalysedReplay& analysed, std::ostream& out) {
    const AnalysisResult& result = analysed.result;
    const AnalysisViews views = BuildViews(result);
    out << TerminalLines(PlainText(views.headerText)) << '\n';
    // A cut file's figures cover only part of the match: say so before them.
    if (result.cut.IsCut()) out << "Warning: " << Utf8FromWindows1252(DescribeRecordingCut(result.cut)) << '\n';
    out << '\n' << TerminalLines(PlainText(views.settingsText)) << '\n';
    if (!result.players.empty()) out << "\nPlayers:\n";
    for (const PlayerRecord& player : result.players) out << TerminalText(PlayerLine(player)) << '\n';
    return kExitOk;
}

}  // namespace tarnwick::cli
