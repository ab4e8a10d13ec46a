// `html`: analyses the replay and writes the report page through the safe whole-file write.
#include "cli/HtmlCommand.h"

#include <ostream>

#include "cli/ExitCodes.h"
#include "cli/HtmlPage.h"
#include "cli/TerminalText.h"
#include "platform/SafeFileWrite.h"

namespace tarnwick::cli {

int RunHtmlCommand(const AnalysedReplay& analysed, const std::filesystem::path& outFile, std::ostream& out,
                   std::ostream& err) {
    const Result<> written = WriteFileAtomically(outFile, HtmlReportPage(analysed));
    if (!written) return ReportFailure(CannotWrite(outFile.string(), written.Failure().message), err);
    out << "Wrote the report to " << TerminalText(outFile.string()) << '\n';
    return kExitOk;
}

}  // namespace tarnwick::cli
