// Output files of tarnwick-cli.
#include "cli/OutputFile.h"

#include <ostream>

#include "cli/ExitCodes.h"
#include "cli/TerminalText.h"
#include "replay/WholeFile.h"

namespace tarnwick::cli {

int WriteOutputFile(const std::filesystem::path& file, std::string_view bytes, std::ostream& err) {
    const FileWriteResult written = WriteFileAtomically(file, bytes);
    if (!written.ok) {
        err << "tarnwick-cli: cannot write " << TerminalText(file.string()) << ": " << written.reason << '\n';
        return kExitCannotWrite;
    }
    return kExitOk;
}

}  // namespace tarnwick::cli
