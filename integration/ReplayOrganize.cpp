// Placing replays in the destination folder: the same content once, a free name taken without
// replacing anything, a read-back check, and only then the removal of a moved source that is
// still what was read.
#include "integration/ReplayOrganize.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <system_error>

#include "integration/ContentHash.h"
#include "platform/TemporaryName.h"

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

// Our temporary files and whatever else hides: never a replay the user put there.
bool IsHidden(const std::filesystem::path& file) {
    const std::u8string name = file.filename().u8string();
    return !name.empty() && name.front() == u8'.';
}

void Remember(OrganizeDestination& destination, OrganizeDestination::Known known, std::optional<std::uint64_t> hash) {
    const std::size_t index = destination.files.size();
    OrganizeDestination::SameSize& sameSize = destination.bySize[known.size];
    if (hash) {
        sameSize.byHash.emplace(*hash, index);
    } else {
        sameSize.unhashed.push_back(index);
    }
    destination.takenNames.insert(NameKey(known.path));
    destination.files.push_back(std::move(known));
}

// The file of the destination that holds exactly `bytes`. Files of that size not read yet are read
// once for their hash; those with the same hash are read again and compared byte for byte, so a
// file changed since it was hashed, or a hash that merely collides, is no match.
const OrganizeDestination::Known* FindSameBytes(OrganizeFiles& files, OrganizeDestination& destination,
                                                const std::filesystem::path& source, std::string_view bytes,
                                                std::uint64_t hash) {
    const auto found = destination.bySize.find(bytes.size());
    if (found == destination.bySize.end()) return nullptr;
    OrganizeDestination::SameSize& sameSize = found->second;
    for (const std::size_t index : sameSize.unhashed) {
        const OrganizeDestination::Known& known = destination.files[index];
        if (const Result<std::string> there = files.Read(known.readAt, known.size); there)
            sameSize.byHash.emplace(ContentHash(*there), index);
    }
    sameSize.unhashed.clear();
    const auto [first, last] = sameSize.byHash.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        const OrganizeDestination::Known& known = destination.files[it->second];
        // Organizing a folder into itself: the replay is its own copy.
        if (files.SameFile(known.readAt, source)) return &known;
        const Result<std::string> there = files.Read(known.readAt, bytes.size());
        if (there && *there == bytes) return &known;
    }
    return nullptr;
}

// The first name for `fileName` that neither this run nor anyone else has taken, or nothing.
std::optional<std::filesystem::path> FreeName(OrganizeFiles& files, OrganizeDestination& destination,
                                              const OrganizeRequest& request, std::string_view fileName) {
    // Names already passed over stay taken, so many replays of one name do not each walk them all.
    int& number = destination.nextNumbers[LowerAscii(std::string(fileName))];
    for (number = std::max(number, 1); number <= kMaxNumberedNames; ++number) {
        const std::filesystem::path candidate =
            request.destination / PathFromUtf8(number == 1 ? std::string(fileName) : NumberedFileName(fileName, number));
        if (destination.takenNames.count(NameKey(candidate)) == 0 && !files.Exists(candidate)) return candidate;
    }
    return std::nullopt;
}

struct KeptSource {
    OrganizeOutcome outcome;
    std::string message;
};

// Why the source must stay, if it must: it is no longer the file, size, time and bytes that were
// read (a game still recording, a download still running) or cannot be looked at again.
std::optional<KeptSource> ReasonToKeep(OrganizeFiles& files, const std::filesystem::path& source,
                                       const FileFacts& whenRead, std::string_view bytes, std::uint64_t hash) {
    const KeptSource changed{OrganizeOutcome::CopiedSourceChanged, "it changed after it was read; kept it"};
    const Result<FileFacts> before = files.Facts(source);
    if (!before) return KeptSource{OrganizeOutcome::CopiedSourceKept, "could not look at it again: " + before.Failure().message};
    if (!SameFileState(*before, whenRead) || before->size != bytes.size()) return changed;
    const Result<std::string> again = files.Read(source, bytes.size());
    if (!again) {
        if (again.Failure().kind == ProblemKind::TooLarge) return changed;
        return KeptSource{OrganizeOutcome::CopiedSourceKept, "could not read it again: " + again.Failure().message};
    }
    if (ContentHash(*again) != hash) return changed;
    // And nothing wrote to it while it was read.
    const Result<FileFacts> after = files.Facts(source);
    if (!after || !SameFileState(*after, whenRead)) return changed;
    return std::nullopt;
}

void RemoveSource(OrganizeFiles& files, const OrganizeRequest& request, const std::filesystem::path& source,
                  const FileFacts& whenRead, std::string_view bytes, std::uint64_t hash, OrganizeStep& step) {
    if (request.dryRun) {
        step.sourceRemoved = true;
        return;
    }
    if (std::optional<KeptSource> kept = ReasonToKeep(files, source, whenRead, bytes, hash)) {
        step.outcome = kept->outcome;
        step.message = std::move(kept->message);
        return;
    }
    if (const Result<> removed = files.Remove(source); !removed) {
        step.outcome = OrganizeOutcome::CopiedSourceKept;
        step.message = "could not remove it: " + removed.Failure().message;
        return;
    }
    step.sourceRemoved = true;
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

Result<FileFacts> DiskOrganizeFiles::Facts(const std::filesystem::path& file) { return ReadFileFacts(file); }

bool DiskOrganizeFiles::Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

Result<std::filesystem::path> DiskOrganizeFiles::WriteHidden(const std::filesystem::path& folder, std::string_view bytes,
                                                             const NewFileAccess& access) {
    return WriteHiddenFile(folder, bytes, access);
}

Result<NewNameOutcome> DiskOrganizeFiles::PutInPlace(const std::filesystem::path& hidden,
                                                     const std::filesystem::path& target) {
    return MoveToNewName(hidden, target);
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

void DiskOrganizeFiles::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    platform::RemoveStaleTemporaries(folder);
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
    // A run that was killed may have left its hidden copy; it goes once its writer is gone.
    if (!request.dryRun) files.RemoveStaleTemporaries(request.destination);
    for (const OrganizeFiles::Entry& entry : files.ListFolder(request.destination)) {
        if (IsHidden(entry.path)) continue;
        Remember(destination, {entry.path, entry.path, entry.size}, std::nullopt);
    }
    return destination;
}

OrganizeStep PlaceReplay(OrganizeFiles& files, OrganizeDestination& destination, const OrganizeRequest& request,
                         const std::filesystem::path& source, std::string_view bytes, std::string_view fileName) {
    OrganizeStep step;
    const std::uint64_t hash = ContentHash(bytes);
    // What the source is now: the copy takes its access, and a moved source goes only while it still is this.
    const Result<FileFacts> sourceFacts = files.Facts(source);
    if (!sourceFacts) {
        step.message = "could not look at it: " + sourceFacts.Failure().message;
        return step;
    }

    if (const OrganizeDestination::Known* same = FindSameBytes(files, destination, source, bytes, hash)) {
        step.outcome = OrganizeOutcome::AlreadyThere;
        step.target = same->path;
        // The copy in the destination is the one kept; the source goes only when it is another file.
        if (request.move && !files.SameFile(source, same->path))
            RemoveSource(files, request, source, *sourceFacts, bytes, hash, step);
        return step;
    }

    // Only a plain name directly inside the destination, whoever made it.
    const std::filesystem::path plain = PathFromUtf8(fileName);
    if (fileName.empty() || plain != plain.filename() || plain == "." || plain == ".." || plain.has_root_name()) {
        step.message = "not a file name: " + std::string(fileName);
        return step;
    }
    std::optional<std::filesystem::path> target = FreeName(files, destination, request, fileName);
    if (!target) {
        step.message = "no free name for " + std::string(fileName);
        return step;
    }

    if (!request.dryRun) {
        // Made with the first copy, so a run that finds no replay leaves no empty folder behind.
        if (!files.IsFolder(request.destination)) {
            if (const Result<> made = files.CreateFolder(request.destination); !made) {
                step.message =
                    "could not make the folder " + Utf8Of(request.destination) + ": " + made.Failure().message;
                return step;
            }
        }
        const Result<std::filesystem::path> hidden =
            files.WriteHidden(request.destination, bytes, AccessLike(*sourceFacts, request.move));
        if (!hidden) {
            step.message = "could not write " + Utf8Of(*target) + ": " + hidden.Failure().message;
            return step;
        }
        // Checked before it has a name, so what is removed on a mismatch is only ever our own file.
        const Result<std::string> back = files.Read(*hidden, bytes.size());
        if (!back || *back != bytes) {
            (void)files.Remove(*hidden);
            step.message = "the copy for " + Utf8Of(*target) + " did not read back the same";
            return step;
        }
        // Folder views and the game's list sort replays by this time: the copy keeps the original's.
        files.CopyModificationTime(source, *hidden);
        // Another run (or anyone) may take the name between the look and the placing: pass it over.
        for (;;) {
            const Result<NewNameOutcome> put = files.PutInPlace(*hidden, *target);
            if (!put) {
                (void)files.Remove(*hidden);
                step.message = "could not write " + Utf8Of(*target) + ": " + put.Failure().message;
                return step;
            }
            if (*put == NewNameOutcome::Placed) break;
            destination.takenNames.insert(NameKey(*target));
            target = FreeName(files, destination, request, fileName);
            if (!target) {
                (void)files.Remove(*hidden);
                step.message = "no free name for " + std::string(fileName);
                return step;
            }
        }
    }
    Remember(destination, {*target, request.dryRun ? source : *target, bytes.size()}, hash);
    step.outcome = OrganizeOutcome::Placed;
    step.target = *target;
    step.newCopy = true;
    if (request.move) RemoveSource(files, request, source, *sourceFacts, bytes, hash, step);
    return step;
}

}  // namespace tarnwick::integration
