// `html`: analyses the replay and writes the report page through the safe whole-file write.
#include "cli/HtmlCommand.h"

#include <ostream>

#include "cli/ExitCodes.h"
#include "cli/HtmlPage.h"
#include "replay/WholeFile.h"

namespace tarnwick::cli {

int RunHtmlCommand(const AnalysedReplay& analysed, const std::filesystem::path& outFile, std::ostream& out,
                   std::ostream& err) {
    const FileWriteResult written = WriteWholeFile(outFile, HtmlReportPage(analysed));
    if (!written.ok) return ReportFailure(CannotWrite(outFile.string(), written.reason), err);
    out << "Wrote the report to " << outFile.string() << '\n';
    return kExitOk;
}

}  // namespace tarnwick::cli
