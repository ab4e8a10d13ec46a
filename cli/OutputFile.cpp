// Output files of tarnwick-cli.
#include "cli/OutputFile.h"

#include <fstream>
#include <ostream>

#include "cli/ExitCodes.h"

namespace tarnwick::cli {

int WriteOutputFile(const std::filesystem::path& file, std::string_view bytes, std::ostream& err) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (stream) stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (stream) stream.close();
    if (!stream) {
        err << "tarnwick-cli: cannot write " << file.string() << '\n';
        return kExitCannotWrite;
    }
    return kExitOk;
}

}  // namespace tarnwick::cli
