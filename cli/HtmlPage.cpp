// The HTML report page: every text from the replay escaped, the CPM Graph and the map inline, and
// a little plain JavaScript for the map and the Command Log filters.
#include "cli/HtmlPage.h"

#include <map>

#include "cli/HtmlMapView.h"
#include "cli/JsonFields.h"
#include "cli/PlainText.h"
#include "cli/ScriptHash.h"
#include "cli/StatisticsCommands.h"
#include "gamedata/BandNames.h"
#include "replay/TextEncoding.h"
#include "replay/VisibleText.h"
#include "reports/BuildOrder.h"
#include "reports/ChatLog.h"
#include "reports/CommandClasses.h"
#include "reports/CommandPointLadder.h"
#include "reports/GameTime.h"
#include "reports/ProbableResult.h"
#include "reports/SettingsText.h"
#include "reports/SvgCanvas.h"

namespace tarnwick::cli {
namespace {

// Both pictures use this width, so the command-point ladder drawn below the CPM Graph has the same
// time axis. Only the CPM Graph takes this height; the ladder gets its height from the player
// count.
constexpr int kGraphWidth = 800;
constexpr int kGraphHeight = 400;

// The page's Content-Security-Policy admits this inline sheet through 'unsafe-inline'. The
// .map-picture rules stack the SVG field and the canvas on the same 450-pixel square, so the marks
// the map script paints fall on the field beneath them.
constexpr const char* kStyle = R"(
body { font: 14px/1.4 sans-serif; margin: 1.5em auto; max-width: 1100px; color: #222; }
h1 { font-size: 1.5em; } h2 { font-size: 1.2em; border-bottom: 1px solid #ccc; margin-top: 1.6em; }
table { border-collapse: collapse; } td, th { padding: 2px 10px 2px 0; text-align: left; vertical-align: top; }
.teams { display: flex; gap: 3em; } .swatch { display: inline-block; width: 0.9em; height: 0.9em; border: 1px solid #555; }
.orders { columns: 2 300px; } .orders > div { break-inside: avoid; } .orders ol { margin-top: 0; } .time { font-family: monospace; color: #555; }
#log td:nth-child(3) { white-space: normal; } .filters { margin: 0.5em 0; }
.map-picture { position: relative; width: 450px; height: 450px; }
.map-picture svg, .map-picture canvas { position: absolute; left: 0; top: 0; width: 450px; height: 450px; }
#map-time { width: 450px; vertical-align: middle; }
)";

// Filters the Command Log rows by player and class; with #selftest in the address it drives the
// filters once and writes the counts it saw into the body, for the browser test.
constexpr const char* kScript = R"(
(function () {
  var rows = document.querySelectorAll('#log tbody tr');
  var player = document.getElementById('player-filter');
  var commandClass = document.getElementById('class-filter');
  var shown = document.getElementById('shown');
  var visible = 0;
  function apply() {
    visible = 0;
    for (var i = 0; i < rows.length; i++) {
      var row = rows[i];
      var show = (player.value === '0' || row.getAttribute('data-p') === player.value) &&
                 (commandClass.value === '99' || row.getAttribute('data-c') === commandClass.value);
      row.hidden = !show;
      if (show) visible++;
    }
    shown.textContent = visible + ' of ' + rows.length + ' lines';
  }
  player.addEventListener('change', apply);
  commandClass.addEventListener('change', apply);
  apply();
  if (location.hash === '#selftest') {
    var counts = [visible];
    function choose(select, value) { select.value = value; select.dispatchEvent(new Event('change')); counts.push(visible); }
    choose(player, '1');
    choose(commandClass, '1');
    choose(player, '0');
    choose(commandClass, '99');
    document.body.setAttribute('data-selftest', counts.join(','));
  }
})();
)";

// Every cell goes through HtmlEscaped, so replay text cannot open a tag. Cell1252 first turns
// Windows-1252 bytes into UTF-8, which the page's utf-8 charset requires.
std::string Cell(std::string_view utf8) { return "<td>" + HtmlEscaped(utf8) + "</td>"; }
std::string Cell1252(NarrowView windows1252) { return Cell(Utf8FromWindows1252(windows1252)); }
// A player's name as the window shows it: a control or bidi character in it cannot act on the page.
std::string ShownName(std::u16string_view name) { return Utf8FromUtf16(VisibleName(name)); }

// One label and value row of the Match table, with both sides escaped.
std::string FactRow(std::string_view label, std::string_view utf8) {
    return "<tr><th>" + HtmlEscaped(label) + "</th>" + Cell(utf8) + "</tr>\n";
}

// Replay texts stored as UTF-16 are converted directly, and Windows-1252 texts go through
// Utf8FromWindows1252. Without a match name the row is still written with an empty cell, so the
// table always has the same rows.
std::string MatchFacts(const AnalysedReplay& analysed) {
    const AnalysisResult& result = analysed.result;
    const MatchInfo& match = result.match;
    std::string html = "<h2>Match</h2>\n<table class=\"facts\">\n";
    html += FactRow("Replay name", Utf8FromUtf16(match.internalName));
    html += FactRow("Match name", match.hasMatchName ? Utf8FromWindows1252(match.matchName) : "");
    html += FactRow("Date", Utf8FromWindows1252(match.date));
    html += FactRow("Map", Utf8FromWindows1252(result.map.currentMap.displayName));
    html += FactRow("Type", Utf8FromWindows1252(match.matchType));
    html += FactRow("Length", Utf8FromWindows1252(FormatGameTime(match.lengthSeconds)));
    html += FactRow("Version", Utf8FromWindows1252(BandName(analysed.gameData->bandNames, match.versionBand)));
    html += FactRow("Operation", Utf8FromWindows1252(OperationName(match.operationKind)));
    // This goes through ShownName like the player names, so control or bidi characters in the
    // recorder's name cannot act on the page.
    html += FactRow("Recorded by", ShownName(match.recordedBy));
    html += FactRow("Result", Utf8FromUtf16(DescribeProbableResult(result.probableResult, result.players)));
    // The plain settings text is escaped and set in a pre block, so its line breaks and spacing
    // stay as the text report has them.
    html += "</table>\n<h2>Settings</h2>\n<pre>" + HtmlEscaped(PlainText(BuildViews(result).settingsText)) + "</pre>\n";
    return html;
}

// The heading gets a small result word only when TeamResultWord returns a non-empty one. Rows
// follow the order of result.players, filtered by side. A side with no players still yields the
// table with its header row.
std::string TeamTable(const AnalysisResult& result, Side side, std::string_view title) {
    const NarrowText word = TeamResultWord(result.probableResult, side);
    std::string html = "<div><h3>" + HtmlEscaped(title) +
                       (word.empty() ? std::string() : " <small>(" + Utf8FromWindows1252(word) + ")</small>") +
                       "</h3>\n<table>\n"
                       "<tr><th></th><th>Player</th><th>Faction</th><th>Doctrine</th><th>CPM</th></tr>\n";
    for (const PlayerRecord& player : result.players) {
        if (player.side != side) continue;
        // The swatch colour is an inline style attribute, which the policy's style-src
        // 'unsafe-inline' allows.
        html += "<tr><td><span class=\"swatch\" style=\"background:" + HexColour(PlayerColour(result.colours, player)) +
                "\"></span></td>" + Cell(ShownName(player.name)) + Cell1252(player.faction) +
                Cell1252(player.doctrine) + Cell1252(FormatCpm(player)) + "</tr>\n";
    }
    return html + "</table></div>\n";
}

// BuildOrder runs once for all players, and each list then keeps only the steps with its player
// number, in the order BuildOrder returned them. Every player gets a heading and a list, even an
// empty one.
std::string BuildOrders(const AnalysisResult& result) {
    const std::vector<BuildOrderEntry> order = BuildOrder(result.logEntries, result.tables);
    std::string html = "<h2>Build orders</h2>\n<div class=\"orders\">\n";
    for (const PlayerRecord& player : result.players) {
        html += "<div><h3>" + HtmlEscaped(ShownName(player.name)) + "</h3>\n<ol>\n";
        for (const BuildOrderEntry& step : order) {
            if (step.playerNumber != player.playerNumber) continue;
            html += "<li><span class=\"time\">" + Utf8FromWindows1252(FormatGameTime(step.seconds)) + "</span> " +
                    std::string(step.verb) + " " +
                    HtmlEscaped(Utf8FromWindows1252(step.name)) + "</li>\n";
        }
        html += "</ol></div>\n";
    }
    return html + "</div>\n";
}

// Lag warnings are skipped here and reported only as the result.lagCount total. "No chat." appears
// when no row was written, whether the chat was empty or held only lag warnings.
std::string Chat(const AnalysisResult& result) {
    std::string html = "<h2>Chat</h2>\n<table id=\"chat\">\n";
    int lines = 0;
    for (const ChatRecord& record : result.chat) {
        if (IsLagWarning(record)) continue;
        html += "<tr><td class=\"time\">" + Utf8FromWindows1252(FormatGameTime(record.seconds)) + "</td>" +
                Cell1252(ChatChannelName(record.channel)) + Cell(ShownName(record.sender)) +
                Cell(Utf8FromUtf16(record.message)) + "</tr>\n";
        ++lines;
    }
    html += "</table>\n";
    if (lines == 0) html += "<p>No chat.</p>\n";
    if (result.lagCount > 0) html += "<p>" + std::to_string(result.lagCount) + " lag warnings are not shown.</p>\n";
    return html;
}

// The names map is filled while the player options are written, so each log row reuses the escaped
// name. A row whose player number is not in result.players gets an empty player cell, because
// operator[] inserts an empty string. The data-p and data-c attributes carry the values that
// kScript compares with the select values. The script treats '0' as all players and '99' as all
// classes, so kAllCommandClassesCode must print as 99 for that option to show every row.
std::string CommandLog(const AnalysisResult& result) {
    std::map<int, std::string> names;  // player number -> full name
    std::string html = "<h2>Command Log</h2>\n<div class=\"filters\"><label>Player <select id=\"player-filter\">"
                       "<option value=\"0\">All Players</option>";
    for (const PlayerRecord& player : result.players) {
        names[player.playerNumber] = HtmlEscaped(ShownName(player.name));
        html += "<option value=\"" + std::to_string(player.playerNumber) + "\">" + names[player.playerNumber] +
                "</option>";
    }
    html += "</select></label> <label>Class <select id=\"class-filter\"><option value=\"" +
            std::to_string(kAllCommandClassesCode) + "\">All Commands</option>";
    for (const CommandClassInfo& info : FilterableCommandClasses())
        html += "<option value=\"" + std::to_string(CommandClassCode(info.commandClass)) + "\">" +
                HtmlEscaped(info.filterName) + "</option>";
    // kScript fills span#shown with the count, for example "12 of 40 lines".
    html += "</select></label> <span id=\"shown\"></span></div>\n<table id=\"log\"><tbody>\n";
    for (const LogEntry& entry : result.logEntries) {
        // The colour of the text cell comes from the command class, not the player, so the log
        // reads by class.
        const Rgb colour = CommandClassOf(entry.commandClass).colour;
        html += "<tr data-p=\"" + std::to_string(entry.playerNumber) + "\" data-c=\"" +
                std::to_string(CommandClassCode(entry.commandClass)) + "\"><td class=\"time\">" +
                Utf8FromWindows1252(FormatGameTime(entry.seconds)) + "</td><td>" + names[entry.playerNumber] + "</td><td style=\"color:" +
                HexColour(colour) + "\">" + HtmlEscaped(Utf8FromWindows1252(entry.text)) + "</td></tr>\n";
    }
    return html + "</tbody></table>\n";
}

// The graph as the `graph` command draws it, and the command-point ladder on its time axis below.
std::string InlineGraph(const AnalysisResult& result) {
    // The ladder is drawn on its own canvas across the full graph width and spans
    // result.match.lengthMinutes, the same span as the graph above it.
    const int ladderHeight = CommandPointLadderHeight(static_cast<int>(result.players.size()));
    SvgCanvas ladder(kGraphWidth, ladderHeight);
    DrawCommandPointLadder(ladder, {0, 0, kGraphWidth, ladderHeight},
                           LadderInput{CommandPointLadder(result.logEntries, result.tables, result.players),
                                       result.players, result.colours, result.match.lengthMinutes});
    // InlineSvg cuts each document to start at its svg element before it goes into the page.
    return "<h2>Commands per minute</h2>\n" + InlineSvg(CpmGraphSvg(result, kGraphWidth, kGraphHeight)) +
           "<h2>Command tree</h2>\n" + InlineSvg(ladder.Document());
}

}  // namespace

// The input is escaped byte by byte. Every byte of a multi-byte UTF-8 sequence is 0x80 or above
// and never matches these ASCII characters, so non-ASCII text passes through unchanged. Escaping
// both quote kinds makes the result fit attributes in either quote style. For example, a<"b"
// becomes a&lt;&quot;b&quot;. The reserve is only a lower bound, since each escape makes the
// output longer.
std::string HtmlEscaped(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// Everything before the first "<svg", such as an XML declaration, is dropped. A document with no
// svg element gives an empty string, so nothing is inserted.
std::string InlineSvg(const std::string& document) {
    const std::size_t start = document.find("<svg");
    return start == std::string::npos ? std::string() : document.substr(start);
}

// The sections go in a fixed order, and the script comes last so that the log rows, filters and
// map elements it looks up already exist when it runs. An empty internal name falls back to
// "Replay" in both the title and the h1.
std::string HtmlReportPage(const AnalysedReplay& analysed) {
    const AnalysisResult& result = analysed.result;
    const std::string title = Utf8FromUtf16(result.match.internalName);
    // The policy lets only this one script run, named by its hash.
    const std::string script = std::string(kScript) + std::string(HtmlMapScript());
    // default-src 'none' forbids every fetch. The page still works because the SVG, styles and
    // script are all inline.
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                       "style-src 'unsafe-inline'; script-src 'sha256-" + Sha256Base64(script) + "'\">\n<title>" +
                       HtmlEscaped(title.empty() ? "Replay" : title) + " - Tarnwick</title>\n<style>" + kStyle +
                       "</style>\n</head>\n<body>\n<h1>" + HtmlEscaped(title.empty() ? "Replay" : title) + "</h1>\n";
    html += MatchFacts(analysed);
    html += "<h2>Teams</h2>\n<div class=\"teams\">\n" + TeamTable(result, Side::Allies, "Allies") +
            TeamTable(result, Side::Axis, "Axis") + "</div>\n";
    html += InlineGraph(result);
    html += HtmlMapView(result);
    html += BuildOrders(result);
    html += Chat(result);
    html += CommandLog(result);
    html += "<p><small>Made by Tarnwick.</small></p>\n<script>" + script + "</script>\n</body>\n</html>\n";
    return html;
}

}  // namespace tarnwick::cli
