// The folder walk: our own recursion instead of the library's, so that each folder is entered once
// (by its resolved path) and a stop is seen between entries.
#include "collection/ReplayFiles.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace tarnwick::collection {
namespace {

struct Walk {
    bool recursive = false;
    const StopFlag* stop = nullptr;
    std::set<std::filesystem::path> seenFolders;
    std::vector<std::filesystem::path> files;
};

// The folder's one name whatever link led to it; the path itself when it cannot be resolved.
std::filesystem::path FolderIdentity(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path resolved = std::filesystem::canonical(folder, ec);
    return ec ? folder.lexically_normal() : resolved;
}

void AddFolder(Walk& walk, const std::filesystem::path& folder) {
    if (!walk.seenFolders.insert(FolderIdentity(folder)).second) return;
    std::vector<std::filesystem::path> subFolders;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, std::filesystem::directory_options::skip_permission_denied,
                                                       ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (StopAsked(walk.stop)) return;
        std::error_code entryError;
        if (it->is_directory(entryError)) {
            if (walk.recursive) subFolders.push_back(it->path());
        } else if (HasReplayExtension(it->path())) {
            // A broken link or an unreadable entry still gets its row with the reason.
            walk.files.push_back(it->path());
        }
    }
    // In name order, so that which link reaches a folder first does not depend on the disk's order.
    std::sort(subFolders.begin(), subFolders.end());
    for (const std::filesystem::path& sub : subFolders) {
        if (StopAsked(walk.stop)) return;
        AddFolder(walk, sub);
    }
}

}  // namespace

bool HasReplayExtension(const std::filesystem::path& file) {
    // The native form: no conversion that could fail on a name of another code page.
    const std::filesystem::path::string_type extension = file.extension().native();
    const auto lower = [](auto c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return extension.size() == 4 && extension[0] == '.' && lower(extension[1]) == 'r' && lower(extension[2]) == 'e' &&
           lower(extension[3]) == 'c';
}

std::vector<std::filesystem::path> FindReplayFiles(const std::vector<std::filesystem::path>& paths, bool recursive,
                                                   const StopFlag* stop) {
    Walk walk{recursive, stop, {}, {}};
    for (const std::filesystem::path& path : paths) {
        if (StopAsked(stop)) break;
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) AddFolder(walk, path);
        else walk.files.push_back(path);
    }
    std::sort(walk.files.begin(), walk.files.end());
    walk.files.erase(std::unique(walk.files.begin(), walk.files.end()), walk.files.end());
    return std::move(walk.files);
}

}  // namespace tarnwick::collection
