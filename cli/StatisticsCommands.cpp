// The statistics commands of tarnwick-cli.
#include "cli/StatisticsCommands.h"

#include <ostream>

#include "cli/OutputFile.h"
#include "cli/TerminalText.h"
#include "reports/CpmGraph.h"
#include "reports/SvgCanvas.h"

namespace tarnwick::cli {
namespace {

// Each level adds two blanks, so depth 2 gives four. The recursion goes as deep as the tree.
void WriteTree(std::ostream& out, const StatisticsItem& item, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << TerminalText(Utf8FromUtf16(ItemText(item))) << '\n';
    for (const StatisticsItem& child : item.children) WriteTree(out, child, depth + 1);
}

}  // namespace

// BuildViews builds every view of the result, and only its statistics are kept.
Statistics StatisticsOf(const AnalysedReplay& analysed) { return BuildViews(analysed.result).statistics; }

// width and height are written only on success; on false they keep the caller's values.
bool ParseGraphSize(std::string_view text, int& width, int& height) {
    const std::optional<PictureSize> size = ParseSize(text, 1, kMaxGraphSide);
    if (!size) return false;
    width = size->width;
    height = size->height;
    return true;
}

// The allied tree comes before the axis tree, and both start without indentation.
int RunStatsCommand(const AnalysedReplay& analysed, std::ostream& out) {
    const Statistics statistics = StatisticsOf(analysed);
    out << TerminalText(Utf8FromWindows1252(statistics.summary)) << '\n';
    WriteTree(out, statistics.allied, 0);
    WriteTree(out, statistics.axis, 0);
    return kExitOk;
}

// The same length in minutes goes to both the graph input and PrepareCpmGraph. The canvas and the
// drawing get the same size, so nothing falls outside the document.
std::string CpmGraphSvg(const AnalysisResult& result, int width, int height) {
    const int lengthMinutes = result.match.lengthMinutes;
    const CpmGraphInput input{result.players, result.colours, lengthMinutes, PrepareCpmGraph(result.players, lengthMinutes)};
    SvgCanvas canvas(width, height);
    DrawCpmGraph(canvas, width, height, input);
    return canvas.Document();
}

// The whole SVG is built as one string before anything is written. The summary line follows only
// for a real file, not for standard output.
int RunGraphCommand(const AnalysedReplay& analysed, const std::filesystem::path& outFile, int width, int height,
                    std::ostream& out, std::ostream& err) {
    const AnalysisResult& result = analysed.result;
    const int lengthMinutes = result.match.lengthMinutes;
    const int code = WriteOutput(outFile, CpmGraphSvg(result, width, height), out, err);
    if (code != kExitOk || IsStandardOutput(outFile)) return code;
    out << "Wrote the CPM Graph (" << width << 'x' << height << ", " << result.players.size() << " players, "
        << lengthMinutes << " minutes) to " << TerminalText(outFile.string()) << '\n';
    return kExitOk;
}

}  // namespace tarnwick::cli
