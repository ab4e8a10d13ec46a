// inotify over one folder; every event only wakes the caller, who looks at the file itself.
#include "cli/FolderWatch.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#if defined(__linux__)
#include <sys/inotify.h>
#endif

namespace tarnwick::cli {
namespace {

constexpr int kPlainWaitMs = 1000;

}  // namespace

FolderWatch::FolderWatch(const std::filesystem::path& folder) {
#if defined(__linux__)
    descriptor_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor_ < 0) return;
    constexpr std::uint32_t kChanges =
        IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_ATTRIB;
    if (inotify_add_watch(descriptor_, folder.c_str(), kChanges) < 0) {
        close(descriptor_);
        descriptor_ = -1;
    }
#else
    (void)folder;
#endif
}

FolderWatch::~FolderWatch() {
    if (descriptor_ >= 0) close(descriptor_);
}

void FolderWatch::Wait(int timeoutMs) {
    timeoutMs = std::max(timeoutMs, 0);
    if (descriptor_ < 0) {
        // poll without descriptors: a sleep that a signal cuts short.
        poll(nullptr, 0, std::min(timeoutMs, kPlainWaitMs));
        return;
    }
    pollfd watched{descriptor_, POLLIN, 0};
    if (poll(&watched, 1, timeoutMs) <= 0) return;
    // Which file and what happened do not matter: the caller looks. Drain what is queued.
    std::array<char, 4096> events{};
    while (read(descriptor_, events.data(), events.size()) > 0) {
    }
}

}  // namespace tarnwick::cli
