// The safe whole-file write on Windows: temporary file, flush, then one MoveFileEx into place.
#include "platform/SafeFileWrite.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>

#include "platform/TemporaryName.h"

namespace tarnwick {
namespace {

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

Problem Failed(const std::filesystem::path& temporary, DWORD error) {
    if (!temporary.empty()) DeleteFileW(temporary.c_str());
    return {ProblemKind::WriteFailed, SystemReason(error)};
}

bool WriterIsGone(unsigned long processId) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(processId));
    if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
    const bool exited = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return exited;
}

}  // namespace

void platform::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    WIN32_FIND_DATAW found{};
    const std::filesystem::path pattern = (folder.empty() ? std::filesystem::path(L".") : folder) / L".tarnwick-*.tmp";
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = std::filesystem::path(found.cFileName).string();
        const std::optional<unsigned long> writer = TemporaryNameWriter(name);
        if (!writer || *writer == GetCurrentProcessId() || !WriterIsGone(*writer)) continue;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) DeleteFileW((folder / found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

Result<> platform::ReplaceWithNewFile(const std::filesystem::path& file, std::string_view bytes) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return Problem{ProblemKind::WriteFailed, "the file is read-only"};
    RemoveStaleTemporaries(file.parent_path());
    static std::atomic<unsigned> next{0};  // only spreads the names; CREATE_NEW decides
    std::filesystem::path temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    const auto process = static_cast<unsigned long>(GetCurrentProcessId());
    for (unsigned attempt = 0; attempt < kTemporaryNameAttempts && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = TemporaryPathFor(file, process, next++);
        handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return Failed({}, GetLastError());
    }
    if (handle == INVALID_HANDLE_VALUE) return Failed({}, GetLastError());
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data() + done, piece, &written, nullptr) || written == 0) {
            const DWORD error = GetLastError();
            CloseHandle(handle);
            return Failed(temporary, error != 0 ? error : ERROR_DISK_FULL);
        }
        done += written;
    }
    if (!FlushFileBuffers(handle)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        return Failed(temporary, error);
    }
    if (!CloseHandle(handle)) return Failed(temporary, GetLastError());
    // Replaces a file or a link in one step; the link's target is left alone.
    if (!MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Failed(temporary, GetLastError());
    return Done{};
}

}  // namespace tarnwick
