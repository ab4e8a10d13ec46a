// Placing replays in the destination folder: the same content once, a free name, the safe write,
// a read-back check, and only then the removal of a moved source.
#include "integration/ReplayOrganize.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "platform/SafeFileWrite.h"

namespace tarnwick::integration {
namespace {

// Past this many " (n)" names something is wrong with the folder; better to stop than to loop.
constexpr int kMaxNumberedNames = 10000;

std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string NameKey(const std::filesystem::path& file) {
    const std::u8string name = file.filename().u8string();
    return LowerAscii(std::string(name.begin(), name.end()));
}

std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool SameBytes(OrganizeFiles& files, const OrganizeDestination::Known& known, const std::filesystem::path& source,
               std::string_view bytes) {
    if (known.size != bytes.size()) return false;
    if (files.SameFile(known.readAt, source)) return true;
    const Result<std::string> there = files.Read(known.readAt, bytes.size());
    return there && *there == bytes;
}

}  // namespace

std::vector<OrganizeFiles::Entry> DiskOrganizeFiles::ListFolder(const std::filesystem::path& folder) {
    std::vector<Entry> entries;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        const std::uintmax_t size = it->file_size(entryError);
        if (!entryError) entries.push_back({it->path(), size});
    }
    return entries;
}

bool DiskOrganizeFiles::IsFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

Result<> DiskOrganizeFiles::CreateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return Problem{ProblemKind::WriteFailed, ec.message()};
    return Done{};
}

Result<std::string> DiskOrganizeFiles::Read(const std::filesystem::path& file, std::uintmax_t limit) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return Problem{ProblemKind::CouldNotOpen, ec.message()};
    if (size > limit) return Problem{ProblemKind::TooLarge, "the file is too large"};
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return Problem{ProblemKind::CouldNotOpen, "cannot read the file"};
    return bytes;
}

bool DiskOrganizeFiles::Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

Result<> DiskOrganizeFiles::WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
    return WriteFileAtomically(file, bytes);
}

Result<> DiskOrganizeFiles::Remove(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::remove(file, ec) && !ec) return Problem{ProblemKind::Missing, "the file is gone"};
    if (ec) return Problem{ProblemKind::WriteFailed, ec.message()};
    return Done{};
}

void DiskOrganizeFiles::CopyModificationTime(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(from, ec);
    if (!ec) std::filesystem::last_write_time(to, time, ec);
}

bool DiskOrganizeFiles::SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

std::string NumberedFileName(std::string_view fileName, int number) {
    const std::size_t dot = fileName.rfind('.');
    const std::size_t split = dot == std::string_view::npos || dot == 0 ? fileName.size() : dot;
    return std::string(fileName.substr(0, split)) + " (" + std::to_string(number) + ")" +
           std::string(fileName.substr(split));
}

Result<OrganizeDestination> OpenDestination(OrganizeFiles& files, const OrganizeRequest& request) {
    OrganizeDestination destination;
    if (!files.IsFolder(request.destination)) {
        if (files.Exists(request.destination)) return Problem{ProblemKind::Refused, "it is not a folder"};
        return destination;
    }
    for (const OrganizeFiles::Entry& entry : files.ListFolder(request.destination)) {
        destination.files.push_back({entry.path, entry.path, entry.size});
        destination.takenNames.insert(NameKey(entry.path));
    }
    return destination;
}

OrganizeStep PlaceReplay(OrganizeFiles& files, OrganizeDestination& destination, const OrganizeRequest& request,
                         const std::filesystem::path& source, std::string_view bytes, std::string_view fileName) {
    OrganizeStep step;
    for (const OrganizeDestination::Known& known : destination.files) {
        if (!SameBytes(files, known, source, bytes)) continue;
        step.outcome = OrganizeOutcome::AlreadyThere;
        step.target = known.path;
        // The copy in the destination is the one kept; the source goes only when it is another file.
        if (request.move && !files.SameFile(source, known.path)) {
            if (request.dryRun) {
                step.sourceRemoved = true;
            } else if (const Result<> removed = files.Remove(source); removed) {
                step.sourceRemoved = true;
            } else {
                step.message = "could not remove it: " + removed.Failure().message;
            }
        }
        return step;
    }

    // Only a plain name directly inside the destination, whoever made it.
    const std::filesystem::path plain = PathFromUtf8(fileName);
    if (fileName.empty() || plain != plain.filename() || plain == "." || plain == ".." || plain.has_root_name()) {
        step.message = "not a file name: " + std::string(fileName);
        return step;
    }
    const auto taken = [&](const std::filesystem::path& candidate) {
        return destination.takenNames.count(NameKey(candidate)) != 0 || files.Exists(candidate);
    };
    std::filesystem::path target = request.destination / PathFromUtf8(fileName);
    for (int number = 2; taken(target); ++number) {
        if (number > kMaxNumberedNames) {
            step.message = "no free name for " + std::string(fileName);
            return step;
        }
        target = request.destination / PathFromUtf8(NumberedFileName(fileName, number));
    }
    step.target = target;

    if (!request.dryRun) {
        // Made with the first copy, so a run that finds no replay leaves no empty folder behind.
        if (!files.IsFolder(request.destination)) {
            if (const Result<> made = files.CreateFolder(request.destination); !made) {
                step.message =
                    "could not make the folder " + Utf8Of(request.destination) + ": " + made.Failure().message;
                return step;
            }
        }
        if (const Result<> written = files.WriteAtomically(target, bytes); !written) {
            step.message = "could not write " + Utf8Of(target) + ": " + written.Failure().message;
            return step;
        }
        const Result<std::string> back = files.Read(target, bytes.size());
        if (!back || *back != bytes) {
            // Ours and not what was read: take it away again, the source still holds the replay.
            (void)files.Remove(target);
            step.message = "the copy at " + Utf8Of(target) + " did not read back the same";
            return step;
        }
        // Folder views and the game's list sort replays by this time: the copy keeps the original's.
        files.CopyModificationTime(source, target);
    }
    destination.files.push_back({target, request.dryRun ? source : target, bytes.size()});
    destination.takenNames.insert(NameKey(target));
    step.outcome = OrganizeOutcome::Placed;
    if (request.move) {
        if (request.dryRun) {
            step.sourceRemoved = true;
        } else if (const Result<> removed = files.Remove(source); removed) {
            step.sourceRemoved = true;
        } else {
            step.message = "copied, but could not remove the source: " + removed.Failure().message;
        }
    }
    return step;
}

}  // namespace tarnwick::integration
