// tarnwick-cli: the replay analyser's headless companion for scripts, servers and Linux users.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace {

// The folder of the running program, where tarnwick.dat is looked for.
std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return argv0 != nullptr ? std::filesystem::path(argv0).parent_path() : std::filesystem::path{};
}

}  // namespace

int main(int argc, char** argv) {
    // Everything goes through the streams, so they need not keep step with C's stdio: unsynchronised,
    // they buffer, which makes large outputs (json, log) several times cheaper. cerr stays tied to
    // cout, so messages still come after the output written before them.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    return tarnwick::cli::RunCommandLine(words, ProgramFolder(argc > 0 ? argv[0] : nullptr), std::cout, std::cerr);
}
