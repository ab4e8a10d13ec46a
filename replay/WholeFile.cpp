// Whole-file writes for every output file: temporary file, flush, then one rename into place.
#include "replay/WholeFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnwick {
namespace {

// A name beside the target that no other writer picks: process, counter and clock differ.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file, int attempt) {
    // Atomic, so two writes from different threads of one process never draw the same number even
    // when their clock stamps match.
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
#ifdef _WIN32
    const auto process = static_cast<unsigned long>(GetCurrentProcessId());
#else
    const auto process = static_cast<unsigned long>(getpid());
#endif
    // A leading dot hides it from listings while it exists.
    std::filesystem::path name(".");
    // For report.html with process 1234, counter 0, stamp ending in 123456 and attempt 0, the name
    // is ".report.html.tmp1234-0-123456-0". It sits in the target's own directory because a rename
    // or move without copying cannot cross volumes.
    name += file.filename();
    name += ".tmp" + std::to_string(process) + "-" + std::to_string(counter++) + "-" +
            std::to_string(static_cast<unsigned long long>(stamp) % 1000000u) + "-" + std::to_string(attempt);
    return file.parent_path() / name;
}

// A taken name only moves on to the next attempt; any other creation error ends the write at once.
constexpr int kNameAttempts = 16;

#ifdef _WIN32

// Uses the system's own message, or "error N" when there is none. Trailing line breaks and a final
// period are cut so the reason can sit inside a sentence.
std::string SystemReason(DWORD error) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = length != 0 && text != nullptr ? std::string(text, length) : "error " + std::to_string(error);
    if (text != nullptr) LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    return reason;
}

FileWriteResult Failed(const std::filesystem::path& temporary, DWORD error) {
    if (!temporary.empty()) DeleteFileW(temporary.c_str());
    return {false, SystemReason(error)};
}

// Writes the bytes into a newly created file beside the target under a fresh name, flushes and
// closes it, and only then moves it over the target. Every failure path goes through Failed, which
// deletes the temporary once it exists, so a failed call leaves the old file and no stray
// temporary.
FileWriteResult WriteAndReplace(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kNameAttempts && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = TemporaryPathFor(file, attempt);
        handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return Failed({}, GetLastError());
    }
    // After sixteen taken names, the reason is the last ERROR_FILE_EXISTS.
    if (handle == INVALID_HANDLE_VALUE) return Failed({}, GetLastError());
    std::size_t done = 0;
    while (done < bytes.size()) {
        // WriteFile takes a DWORD count, so each call writes at most 1 GiB and the loop goes on
        // after partial writes. A write of 0 bytes without an error code is reported as a full
        // disk.
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data() + done, piece, &written, nullptr) || written == 0) {
            const DWORD error = GetLastError();
            CloseHandle(handle);
            return Failed(temporary, error != 0 ? error : ERROR_DISK_FULL);
        }
        done += written;
    }
    // The data reaches the disk before any name points at it, so the target never names a file
    // whose contents are still only cached.
    if (!FlushFileBuffers(handle)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        return Failed(temporary, error);
    }
    if (!CloseHandle(handle)) return Failed(temporary, GetLastError());
    // Replaces a file or a link in one step; the link's target is left alone.
    if (!MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Failed(temporary, GetLastError());
    return {true, {}};
}

#else

FileWriteResult Failed(const std::filesystem::path& temporary, int error) {
    if (!temporary.empty()) unlink(temporary.c_str());
    return {false, std::strerror(error)};
}

FileWriteResult WriteAndReplace(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temporary = TemporaryPathFor(file, attempt);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return Failed({}, errno);
    }
    // After sixteen taken names, errno still holds EEXIST.
    if (fd < 0) return Failed({}, errno);
    // A replaced file keeps its permissions (lstat: a link's target is not ours to copy from).
    struct stat old {};
    // Only a regular file's permission bits are copied. A new file keeps 0666 minus the umask from
    // open.
    if (lstat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) (void)fchmod(fd, old.st_mode & 07777);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is retried; a write of 0 bytes counts as ENOSPC.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            close(fd);
            return Failed(temporary, error);
        }
        done += static_cast<std::size_t>(written);
    }
    // EINVAL is let through because descriptors that cannot be synchronised report it.
    if (fsync(fd) != 0 && errno != EINVAL) {
        const int error = errno;
        close(fd);
        return Failed(temporary, error);
    }
    // A late write error can first show up at close, so its result is checked too.
    if (close(fd) != 0) return Failed(temporary, errno);
    // rename replaces a file or a link in one step; the link's target is left alone.
    if (rename(temporary.c_str(), file.c_str()) != 0) return Failed(temporary, errno);
    return {true, {}};
}

#endif

}  // namespace

FileWriteResult WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // An empty path, or one ending in a separator such as "out/", has no file name; it is refused
    // before any temporary is made.
    if (file.empty() || !file.has_filename()) return {false, "no file name"};
    return WriteAndReplace(file, bytes);
}

FileWriteResult WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    return WriteFileAtomically(file, bytes);
}

}  // namespace tarnwick
