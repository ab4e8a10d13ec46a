// The safe whole-file write on Windows: temporary file, flush, then one MoveFileEx into place.
#include "platform/SafeFileWrite.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <optional>
#include <string>

#include "platform/SystemReason.h"
#include "platform/TemporaryFile.h"
#include "platform/TemporaryName.h"

namespace tarnwick {
namespace {

// A process counts as gone only when Windows reports no such id, or when its handle is already
// signalled as exited. Any other failure to open it, such as access denied, keeps its temporaries.
bool WriterIsGone(unsigned long processId) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(processId));
    if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
    // A zero timeout only asks and does not wait: WAIT_OBJECT_0 means the process has ended.
    const bool exited = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return exited;
}

}  // namespace

void platform::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    WIN32_FIND_DATAW found{};
    // The wildcard can match names of other forms, so TemporaryNameWriter below still checks each
    // match.
    const std::filesystem::path pattern = (folder.empty() ? std::filesystem::path(L".") : folder) / L".tarnwick-*.tmp";
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = std::filesystem::path(found.cFileName).string();
        const std::optional<unsigned long> writer = TemporaryNameWriter(name);
        // Names carrying this process's own id are left alone, as are those of writers still
        // running.
        if (!writer || *writer == GetCurrentProcessId() || !WriterIsGone(*writer)) continue;
        // Only files are deleted; a folder with such a name stays, and a deletion that fails is
        // ignored.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) DeleteFileW((folder / found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

Result<> platform::ReplaceWithNewFile(const std::filesystem::path& file, std::string_view bytes) {
    // A read-only target is refused before any temporary file is made. A missing target
    // (INVALID_FILE_ATTRIBUTES) goes ahead and is created.
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return Problem{ProblemKind::WriteFailed, "the file is read-only"};
    // Clears dead writers' leftovers from the target's folder before a new temporary is added
    // there.
    RemoveStaleTemporaries(file.parent_path());
    Result<TemporaryFile> temporary = TemporaryFile::CreateIn(file.parent_path(), 0666);
    if (!temporary) return temporary.Failure();
    // On any return before Keep, the TemporaryFile destructor closes and deletes the temporary
    // file, and the target stays untouched.
    if (Result<> written = temporary->WriteAndFlush(bytes); !written) return written;
    if (Result<> closed = temporary->Close(); !closed) return closed;
    // Replaces a file or a link in one step; the link's target is left alone.
    if (!MoveFileExW(temporary->Path().c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Problem{ProblemKind::WriteFailed, SystemReason(GetLastError())};
    // After the move nothing has the temporary name any more; Keep stops the destructor from
    // deleting by that name.
    temporary->Keep();
    return Done{};
}

}  // namespace tarnwick
