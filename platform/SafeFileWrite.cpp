// The safe write: temporary names and the checks every system shares.
#include "platform/SafeFileWrite.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <string>

#include "platform/TemporaryName.h"

namespace tarnwick::platform {
namespace {

// The temporary name is ".tarnwick-", eight hex digits for the writer, "-", four hex digits for a
// number and ".tmp". That is 10 + 8 + 1 + 4 + 4 = 27 characters for every name that TemporaryName
// makes.
constexpr std::string_view kTemporaryPrefix = ".tarnwick-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kWriterDigits = 8;
constexpr std::size_t kNumberDigits = 4;
constexpr std::size_t kTemporaryNameLength =
    kTemporaryPrefix.size() + kWriterDigits + 1 + kNumberDigits + kTemporarySuffix.size();

// Accepts only the digits and lower-case letters that snprintf's %x produces. An empty view
// passes.
bool IsLowerHex(std::string_view text) {
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

std::string TemporaryName(unsigned long processId, unsigned number) {
    char name[kTemporaryNameLength + 1];
    // The masks keep both fields to their widths, so the 28-byte buffer always suffices: process
    // 0x1a2b with number 5 gives ".tarnwick-00001a2b-0005.tmp".
    std::snprintf(name, sizeof name, ".tarnwick-%08lx-%04x.tmp", processId & 0xffffffffUL, number & 0xffffU);
    return name;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& file, unsigned long processId, unsigned number) {
    return file.parent_path() / TemporaryName(processId, number);
}

std::optional<unsigned long> TemporaryNameWriter(std::string_view fileName) {
    // Length, prefix and suffix are checked first, so the fixed offsets below stay inside the
    // name.
    if (fileName.size() != kTemporaryNameLength || !fileName.starts_with(kTemporaryPrefix) ||
        !fileName.ends_with(kTemporarySuffix))
        return std::nullopt;
    const std::string_view writer = fileName.substr(kTemporaryPrefix.size(), kWriterDigits);
    const std::string_view number = fileName.substr(kTemporaryPrefix.size() + kWriterDigits + 1, kNumberDigits);
    if (fileName[kTemporaryPrefix.size() + kWriterDigits] != '-' || !IsLowerHex(writer) || !IsLowerHex(number))
        return std::nullopt;
    unsigned long processId = 0;
    // The eight digits were checked above, so the parse succeeds and the value fits in 32 bits;
    // the name above yields 6699.
    std::from_chars(writer.data(), writer.data() + writer.size(), processId, 16);
    return processId;
}

}  // namespace tarnwick::platform

namespace tarnwick {

Result<> WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // A path such as "replays/" names a folder, not a file, and is refused before anything is
    // created.
    if (file.empty() || !file.has_filename()) return Problem{ProblemKind::WriteFailed, "no file name"};
    return platform::ReplaceWithNewFile(file, bytes);
}

}  // namespace tarnwick
