// Whole-file load and the signature test.
#include "replay/ReplayFile.h"

#include <fstream>
#include <new>

namespace tarnwick {

LoadStatus LoadReplayFile(const std::filesystem::path& path, Replay& replay) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return LoadStatus::CouldNotOpen;
    std::ifstream file(path, std::ios::binary);
    if (!file) return LoadStatus::CouldNotOpen;
    std::string bytes;
    try {
        // Room for the size seen up front, so the string never grows; still read to the end in
        // blocks, since another program may be writing the file.
        if (const auto known = std::filesystem::file_size(path, ec); !ec) bytes.reserve(known);
        char block[1 << 16];
        while (file.read(block, sizeof block) || file.gcount() > 0)
            bytes.append(block, static_cast<std::size_t>(file.gcount()));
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
    case LoadStatus::CouldNotOpen: return "Could not open file.";
    case LoadStatus::NotAReplay: return "Selected file is not a Company of Heroes replay.";
    case LoadStatus::Loaded: break;
    }
    return "";
}

}  // namespace tarnwick
