// The map command of tarnwick-cli: the Map View's drawing on the SVG canvas.
#include "cli/MapCommand.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "cli/CliFailure.h"
#include "cli/OutputFile.h"
#include "cli/TerminalText.h"
#include "cli/CliArguments.h"
#include "mapview/MapField.h"
#include "mapview/MapMarks.h"
#include "reports/GameTime.h"
#include "reports/SvgCanvas.h"

namespace tarnwick::cli {

int RunMapCommand(const AnalysedReplay& analysed, const MapOptions& map, const std::filesystem::path& outFile,
                  std::ostream& out, std::ostream& err) {
    const AnalysisResult& result = analysed.result;
    // The Map View offers only the match's players; another number would draw nothing.
    if (map.player != 0 && std::none_of(result.players.begin(), result.players.end(),
                                        [&](const PlayerRecord& p) { return p.playerNumber == map.player; }))
        return ReportFailure(UsageFailure("this match has no player " + std::to_string(map.player), "map"), err);

    // The drawing always uses the fixed kMapPictureSize coordinates; map.size is applied only when
    // the document is written, so the marks are placed the same way at every output size.
    SvgCanvas canvas(kMapPictureSize, kMapPictureSize);
    FieldPictureTarget target(canvas, result.map.currentMap);
    const std::vector<Rgb> colours = MarkColours(result.colours, result.players);
    // One option controls every label kind, turning on labels for constructions, special abilities
    // and unit commands together.
    const MapViewFlags flags{.constructionLabels = map.labels, .specialAbilityLabels = map.labels,
                             .unitCommandLabels = map.labels};
    // Without an explicit time the match length is used, so the map shows the state at the end of
    // the match.
    const int time = map.atSeconds.value_or(result.match.lengthSeconds);
    MarkCursor cursor;
    // DrawMarks returns how many marks it drew; that count goes into the message below, next to
    // the total number of marks.
    const int drawn = DrawMarks(target, {result.marks, colours, result.tables, flags},
                                {map.player, map.kind, time, map.rangeRow, true}, cursor);

    const int code = WriteOutput(outFile, canvas.Document(map.size, map.size), out, err);
    // The message is skipped when writing failed, and also when the SVG went to standard output,
    // where it would be appended to the picture on the same stream.
    if (code != kExitOk || IsStandardOutput(outFile)) return code;
    out << "Wrote the map (" << TerminalText(Utf8FromWindows1252(result.map.currentMap.displayName)) << " at "
        << Utf8FromWindows1252(FormatGameTime(time)) << ", " << drawn << " of " << result.marks.size() << " marks) to "
        << TerminalText(outFile.string()) << '\n';
    return kExitOk;
}

}  // namespace tarnwick::cli
