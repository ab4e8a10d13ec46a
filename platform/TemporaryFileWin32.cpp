// The temporary file of the safe writes on Windows: CREATE_NEW under our name, write, flush.
#include "platform/TemporaryFile.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/SystemReason.h"
#include "platform/TemporaryName.h"

namespace tarnwick::platform {
namespace {

// Failures carry the system's text for the code, through SystemReason.
Problem WriteProblem(DWORD error) { return {ProblemKind::WriteFailed, SystemReason(error)}; }

// Handles travel as std::intptr_t in the shared header; this turns one back into a HANDLE.
HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

Result<TemporaryFile> TemporaryFile::CreateIn(const std::filesystem::path& folder, unsigned /*posixMode*/) {
    // Shared by every call in the process. CreateFileW with CREATE_NEW fails with
    // ERROR_FILE_EXISTS on a taken name, so no existing file is opened.
    static std::atomic<unsigned> next{0};  // only spreads the names; CREATE_NEW decides
    const auto process = static_cast<unsigned long>(GetCurrentProcessId());
    for (unsigned attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        std::filesystem::path temporary = folder / TemporaryName(process, next++);
        // Share mode 0 means no other open of the file succeeds while this handle is open.
        HANDLE handle =
            CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) return TemporaryFile(reinterpret_cast<std::intptr_t>(handle), std::move(temporary));
        // Any error other than a taken name ends the search at once.
        if (GetLastError() != ERROR_FILE_EXISTS) return WriteProblem(GetLastError());
    }
    // When all kTemporaryNameAttempts names are taken, ERROR_FILE_EXISTS is reported.
    return WriteProblem(ERROR_FILE_EXISTS);
}

Result<> WriteAllBytes(std::intptr_t handle, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // WriteFile takes a DWORD count, so large buffers go in pieces of at most 1 GiB. For
        // example, 3 GiB takes three calls, or more if a call writes less.
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        // A call that succeeds yet writes nothing counts as a failure, so the loop cannot spin.
        // With no error code set, it is reported as ERROR_DISK_FULL.
        if (!WriteFile(AsHandle(handle), bytes.data() + done, piece, &written, nullptr) || written == 0) {
            const DWORD error = GetLastError();
            return WriteProblem(error != 0 ? error : ERROR_DISK_FULL);
        }
        done += written;
    }
    return Done{};
}

Result<> TemporaryFile::WriteAndFlush(std::string_view bytes) {
    if (Result<> written = WriteAllBytes(handle_, bytes); !written) return written;
    // The bytes reach the disk before the caller moves the file into place.
    if (!FlushFileBuffers(AsHandle(handle_))) return WriteProblem(GetLastError());
    return Done{};
}

Result<> TemporaryFile::Close() {
    const std::intptr_t handle = std::exchange(handle_, -1);
    // -1 marks a closed file. It is stored before CloseHandle, so a handle is never closed twice.
    if (handle != -1 && !CloseHandle(AsHandle(handle))) return WriteProblem(GetLastError());
    return Done{};
}

void TemporaryFile::CloseQuietly() noexcept {
    if (handle_ != -1) CloseHandle(AsHandle(std::exchange(handle_, -1)));
}

void TemporaryFile::Discard() noexcept {
    CloseQuietly();
    // If not kept, the file is deleted by its path once its handle is closed. kept_ then stays
    // true, so later calls delete nothing.
    if (!kept_ && !path_.empty()) DeleteFileW(path_.c_str());
    kept_ = true;
}

}  // namespace tarnwick::platform
