// Where the players' real replays lie; tests that read them skip when the folder is absent.
#pragma once

#include <filesystem>
#include <string>

namespace tarnwick::test {

// The players' replays of the shared folder, all of the current release.
inline constexpr const char* kRealReplayFiles[] = {"nsv-1v1-semois.rec", "nsv-2v2-duclair.rec",
                                                   "nsv-2v2-custom-duclair.rec", "nsv-2v2-custom-beaux.rec"};

// The path of a real replay in the shared folder, or empty when it is not there.
std::filesystem::path RealReplayPath(const std::string& fileName);

}  // namespace tarnwick::test

// Skips the current test when the real replay is missing.
#define TARNWICK_REQUIRE_REAL_REPLAY(var, fileName)                                  \
    const std::filesystem::path var = ::tarnwick::test::RealReplayPath(fileName);  \
    if (var.empty()) GTEST_SKIP() << "real replay " << (fileName) << " not present"
