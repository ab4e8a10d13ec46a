// `html`: analyses the replay and writes the report page through the safe whole-file write.
#include "cli/HtmlCommand.h"

#include <ostream>

#include "cli/ExitCodes.h"
#include "cli/HtmlPage.h"
#include "cli/OutputFile.h"
#include "cli/TerminalText.h"

namespace tarnwick::cli {

int RunHtmlCommand(const AnalysedReplay& analysed, const std::filesystem::path& outFile, std::ostream& out,
                   std::ostream& err) {
    const int code = WriteOutput(outFile, HtmlReportPage(analysed), out, err);
    if (code != kExitOk || IsStandardOutput(outFile)) return code;
    out << "Wrote the report to " << TerminalText(outFile.string()) << '\n';
    return kExitOk;
}

}  // namespace tarnwick::cli
