// A new file without replacing another on Windows: a temporary file, then MoveFileExW that refuses
// a taken name.
#include "platform/NewFile.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "platform/SystemReason.h"
#include "platform/TemporaryFile.h"

namespace tarnwick {

Result<std::filesystem::path> WriteHiddenFile(const std::filesystem::path& folder, std::string_view bytes,
                                              const NewFileAccess& /*access*/) {
    // The new file inherits the folder's access, as every file made there does.
    Result<platform::TemporaryFile> temporary = platform::TemporaryFile::CreateIn(folder, 0600);
    if (!temporary) return temporary.Failure();
    if (Result<> written = temporary->WriteAndFlush(bytes); !written) return written.Failure();
    if (Result<> closed = temporary->Close(); !closed) return closed.Failure();
    temporary->Keep();
    return temporary->Path();
}

Result<NewNameOutcome> MoveToNewName(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return NewNameOutcome::Placed;
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return NewNameOutcome::NameTaken;
    return Problem{ProblemKind::WriteFailed, platform::SystemReason(error)};
}

}  // namespace tarnwick
