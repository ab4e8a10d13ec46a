// Whole-file load and the signature test.
#include "replay/ReplayFile.h"

#include <algorithm>
#include <fstream>
#include <new>

namespace tarnwick {

namespace {

Problem LoadProblem(ProblemKind kind) { return {kind, LoadProblemText(kind)}; }

}  // namespace

Result<Replay> LoadReplayFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    return LoadReplayFile(path, maxBytes, std::string());
}

Result<Replay> LoadReplayFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string buffer) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_directory(status))
        return LoadProblem(ProblemKind::CouldNotOpen);
    if (!std::filesystem::is_regular_file(status)) return LoadProblem(ProblemKind::NotRegularFile);
    // A sparse or huge file is refused by its size before a byte is read.
    const std::uintmax_t knownSize = std::filesystem::file_size(path, ec);
    if (!ec && knownSize > maxBytes) return LoadProblem(ProblemKind::TooLarge);
    std::ifstream file(path, std::ios::binary);
    if (!file) return LoadProblem(ProblemKind::CouldNotOpen);
    std::string bytes = std::move(buffer);
    bytes.clear();
    try {
        // One read of the size seen up front into a buffer of that size; then on to the end in
        // blocks, checking the limit as it grows, since another program may be writing the file.
        // Straight from the file buffer: MinGW's istream::read is ten times slower under Wine.
        std::filebuf& buffer = *file.rdbuf();
        if (!ec && knownSize > 0) {
            bytes.resize(static_cast<std::size_t>(knownSize));
            const std::streamsize got = buffer.sgetn(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
        }
        char block[1 << 16];
        for (std::streamsize got; (got = buffer.sgetn(block, sizeof block)) > 0;) {
            bytes.append(block, static_cast<std::size_t>(got));
            if (bytes.size() > maxBytes) return LoadProblem(ProblemKind::TooLarge);
        }
    } catch (const std::bad_alloc&) {
        return LoadProblem(ProblemKind::CouldNotOpen);  // larger than memory allows: as good as unreadable
    }
    if (file.bad()) return LoadProblem(ProblemKind::CouldNotOpen);
    Replay replay{std::move(bytes)};
    if (!HasReplaySignature(replay)) return LoadProblem(ProblemKind::NotAReplay);
    return replay;
}

bool HasReplaySignature(const Replay& replay) {
    return RFind(replay, "COH__REC", 32) != kNotFound;
}

const char* LoadProblemText(ProblemKind kind) {
    return kind == ProblemKind::NotAReplay ? "Selected file is not a Company of Heroes replay." : "Could not open file.";
}

const char* LoadProblemReason(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::NotRegularFile: return "not a regular file";
    case ProblemKind::TooLarge: return "too large: a replay has at most 256 MB";
    default: return "";
    }
}

}  // namespace tarnwick
