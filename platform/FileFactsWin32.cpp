// A file's facts on Windows: the volume, file index, size and time of an open handle.
#include "platform/FileFacts.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "platform/SystemReason.h"

namespace tarnwick {

Result<FileFacts> ReadFileFacts(const std::filesystem::path& file) {
    // Only the attributes: another program may hold the file open for writing (the game recording it).
    HANDLE handle = CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return Problem{missing ? ProblemKind::Missing : ProblemKind::CouldNotOpen, platform::SystemReason(error)};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool read = GetFileInformationByHandle(handle, &info) != 0;
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (!read) return Problem{ProblemKind::CouldNotOpen, platform::SystemReason(error)};
    FileFacts facts;
    facts.device = info.dwVolumeSerialNumber;
    facts.index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    facts.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    facts.modifiedStamp = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime);
    return facts;
}

}  // namespace tarnwick
