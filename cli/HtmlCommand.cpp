// `html`: analyses the replay and writes the report page through the safe whole-file write.
#include "cli/HtmlCommand.h"

#include <ostream>

#include "cli/ExitCodes.h"
#include "cli/HtmlPage.h"
#include "platform/SafeFileWrite.h"

namespace tarnwick::cli {

int RunHtmlCommand(const std::filesystem::path& replayPath, const CommonOptions& options,
                   const std::filesystem::path& outFile, std::ostream& out, std::ostream& err) {
    AnalysedReplay analysed;
    if (const int code = LoadAndAnalyse(replayPath, options, err, analysed); code != kExitOk) return code;
    const Result<> written = WriteFileAtomically(outFile, HtmlReportPage(analysed));
    if (!written) {
        err << "tarnwick-cli: cannot write " << outFile.string() << ": " << written.Failure().message << '\n';
        return kExitCannotWrite;
    }
    out << "Wrote the report to " << outFile.string() << '\n';
    return kExitOk;
}

}  // namespace tarnwick::cli
