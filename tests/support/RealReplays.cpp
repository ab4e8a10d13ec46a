// Locates the shared real replays, beside the repository or named by TARNWICK_REPLAYS.
#include "tests/support/RealReplays.h"

#include <cstdlib>

namespace tarnwick::test {

std::filesystem::path RealReplayPath(const std::string& fileName) {
    std::filesystem::path folder = TARNWICK_SHARED_REPLAYS;
    if (const char* env = std::getenv("TARNWICK_REPLAYS")) folder = env;
    std::error_code ec;
    const std::filesystem::path path = folder / fileName;
    return std::filesystem::is_regular_file(path, ec) ? path : std::filesystem::path{};
}

}  // namespace tarnwick::test
