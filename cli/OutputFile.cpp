// Output files of tarnwick-cli.
#include "cli/OutputFile.h"

#include <ostream>

#include "cli/CliFailure.h"
#include "cli/ExitCodes.h"
#include "cli/TerminalText.h"
#include "platform/SafeFileWrite.h"

namespace tarnwick::cli {

// Writes through WriteFileAtomically. On failure, the line names the file through TerminalText and
// gives the write's own message.
int WriteOutputFile(const std::filesystem::path& file, std::string_view bytes, std::ostream& err) {
    const Result<> written = WriteFileAtomically(file, bytes);
    return written ? kExitOk : ReportFailure(CannotWrite(TerminalText(file.string()), written.Failure().message), err);
}

// Only the exact path "-" counts; "./-" is a file.
bool IsStandardOutput(const std::filesystem::path& file) { return file == "-"; }

int WriteOutput(const std::filesystem::path& file, std::string_view bytes, std::ostream& out, std::ostream& err) {
    if (!IsStandardOutput(file)) return WriteOutputFile(file, bytes, err);
    // There is no flush or stream check here, so this returns kExitOk whatever the write did.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return kExitOk;
}

}  // namespace tarnwick::cli
