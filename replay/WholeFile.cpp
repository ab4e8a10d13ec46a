// Whole-file writes for the exports.
#include "replay/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace tarnwick {

FileWriteResult WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        const int error = errno;
        return {false, error != 0 ? std::strerror(error) : "cannot create the file"};
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return {false, "cannot write the file"};
    return {true, {}};
}

}  // namespace tarnwick
