// Whole-file load and the signature test.
#include "replay/ReplayFile.h"

#include <fstream>
#include <new>

namespace tarnwick {

LoadStatus LoadReplayFile(const std::filesystem::path& path, Replay& replay, std::uintmax_t maxBytes) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_directory(status)) return LoadStatus::CouldNotOpen;
    if (!std::filesystem::is_regular_file(status)) return LoadStatus::NotRegularFile;
    // A sparse or huge file is refused by its size before a byte is read.
    const std::uintmax_t knownSize = std::filesystem::file_size(path, ec);
    if (!ec && knownSize > maxBytes) return LoadStatus::TooLarge;
    std::ifstream file(path, std::ios::binary);
    if (!file) return LoadStatus::CouldNotOpen;
    std::string bytes;
    try {
        // Room for the size seen up front, so the string rarely grows; still read to the end in
        // blocks and check the limit as it grows, since another program may be writing the file.
        if (!ec) bytes.reserve(static_cast<std::size_t>(knownSize));
        char block[1 << 16];
        while (file.read(block, sizeof block) || file.gcount() > 0) {
            bytes.append(block, static_cast<std::size_t>(file.gcount()));
            if (bytes.size() > maxBytes) return LoadStatus::TooLarge;
        }
    } catch (const std::bad_alloc&) {
        return LoadStatus::CouldNotOpen;  // larger than memory allows: as good as unreadable
    }
    if (file.bad()) return LoadStatus::CouldNotOpen;
    replay.bytes = std::move(bytes);
    return HasReplaySignature(replay) ? LoadStatus::Loaded : LoadStatus::NotAReplay;
}

bool HasReplaySignature(const Replay& replay) {
    return RFind(replay, "COH__REC", 32) != kNotFound;
}

const char* LoadStatusMessage(LoadStatus status) {
    switch (status) {
    case LoadStatus::CouldNotOpen:
    case LoadStatus::NotRegularFile:
    case LoadStatus::TooLarge: return "Could not open file.";
    case LoadStatus::NotAReplay: return "Selected file is not a Company of Heroes replay.";
    case LoadStatus::Loaded: break;
    }
    return "";
}

const char* LoadStatusReason(LoadStatus status) {
    switch (status) {
    case LoadStatus::NotRegularFile: return "not a regular file";
    case LoadStatus::TooLarge: return "too large: a replay has at most 256 MB";
    case LoadStatus::CouldNotOpen:
    case LoadStatus::NotAReplay:
    case LoadStatus::Loaded: break;
    }
    return "";
}

}  // namespace tarnwick
