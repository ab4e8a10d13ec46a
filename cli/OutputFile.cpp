// Output files of tarnwick-cli.
#include "cli/OutputFile.h"

#include <ostream>

#include "cli/CliFailure.h"
#include "cli/ExitCodes.h"
#include "cli/TerminalText.h"
#include "replay/WholeFile.h"

namespace tarnwick::cli {

int WriteOutputFile(const std::filesystem::path& file, std::string_view bytes, std::ostream& err) {
    const FileWriteResult written = WriteFileAtomically(file, bytes);
    return written.ok ? kExitOk : ReportFailure(CannotWrite(TerminalText(file.string()), written.reason), err);
}

}  // namespace tarnwick::cli
