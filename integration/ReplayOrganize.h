// Putting replays into one folder under new names: copied (or moved) without ever replacing a file
// there, the same content kept once, and a moved replay's source removed only while it is still
// what was read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/FileFacts.h"
#include "platform/NewFile.h"
#include "replay/Result.h"

namespace tarnwick::integration {

// The file operations organizing needs, behind an interface so that tests can make any of them
// fail, or let another run act between two of them.
class OrganizeFiles {
public:
    virtual ~OrganizeFiles() = default;
    struct Entry {
        std::filesystem::path path;
        std::uintmax_t size = 0;
    };
    // The regular files directly inside the folder; none when it is not there.
    virtual std::vector<Entry> ListFolder(const std::filesystem::path& folder) = 0;
    virtual bool IsFolder(const std::filesystem::path& folder) = 0;
    virtual Result<> CreateFolder(const std::filesystem::path& folder) = 0;
    // The whole file, refused past `limit` bytes.
    virtual Result<std::string> Read(const std::filesystem::path& file, std::uintmax_t limit) = 0;
    // Which file the path names now, with its size, time and access.
    virtual Result<FileFacts> Facts(const std::filesystem::path& file) = 0;
    virtual bool Exists(const std::filesystem::path& file) = 0;
    // A new file under our hidden temporary name in `folder`, flushed to the disk, with `access`.
    virtual Result<std::filesystem::path> WriteHidden(const std::filesystem::path& folder, std::string_view bytes,
                                                      const NewFileAccess& access) = 0;
    // Gives the hidden file the name `target` in one step while nothing has that name; NameTaken
    // leaves both as they were.
    virtual Result<NewNameOutcome> PutInPlace(const std::filesystem::path& hidden, const std::filesystem::path& target) = 0;
    virtual Result<> Remove(const std::filesystem::path& file) = 0;
    // Gives `to` the modification time of `from`; a failure only loses the time.
    virtual void CopyModificationTime(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Both paths name one file (the same path, a link or a hard link).
    virtual bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) = 0;
    // Removes our temporary files in the folder whose writer is no longer running.
    virtual void RemoveStaleTemporaries(const std::filesystem::path& folder) = 0;
};

class DiskOrganizeFiles final : public OrganizeFiles {
public:
    std::vector<Entry> ListFolder(const std::filesystem::path& folder) override;
    bool IsFolder(const std::filesystem::path& folder) override;
    Result<> CreateFolder(const std::filesystem::path& folder) override;
    Result<std::string> Read(const std::filesystem::path& file, std::uintmax_t limit) override;
    Result<FileFacts> Facts(const std::filesystem::path& file) override;
    bool Exists(const std::filesystem::path& file) override;
    Result<std::filesystem::path> WriteHidden(const std::filesystem::path& folder, std::string_view bytes,
                                              const NewFileAccess& access) override;
    Result<NewNameOutcome> PutInPlace(const std::filesystem::path& hidden, const std::filesystem::path& target) override;
    Result<> Remove(const std::filesystem::path& file) override;
    void CopyModificationTime(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) override;
    void RemoveStaleTemporaries(const std::filesystem::path& folder) override;
};

struct OrganizeRequest {
    std::filesystem::path destination;
    bool move = false;    // remove each source once its copy is in place and the source still is what was read
    bool dryRun = false;  // decide everything, write and remove nothing
};

// What the destination holds, and what this run has put (or would put) there.
struct OrganizeDestination {
    struct Known {
        std::filesystem::path path;    // where it is (or would be)
        std::filesystem::path readAt;  // where its bytes can be read: the source in a dry run
        std::uintmax_t size = 0;
    };
    // The files of one size: those not read yet, and the others by the hash of their bytes (indices
    // into `files`). A file is read for its hash once, when the first replay of its size comes, so
    // a folder of thousands of one size costs no more than thousands of sizes.
    struct SameSize {
        std::vector<std::size_t> unhashed;
        std::unordered_multimap<std::uint64_t, std::size_t> byHash;
    };
    std::vector<Known> files;
    std::unordered_map<std::uintmax_t, SameSize> bySize;
    std::set<std::string> takenNames;        // lower-case, as Windows compares names
    std::map<std::string, int> nextNumbers;  // per name asked for (lower-case): the first number
                                             // worth trying (1 the name itself, 2 "name (2)", ...)
};

// The name with " (n)" put before its extension: "a.rec", 2 -> "a (2).rec".
std::string NumberedFileName(std::string_view fileName, int number);

// Reads the destination's files, leaving out hidden ones (ours being written, or left by a run that
// was killed: never "already there"), and removes the temporaries of writers that are gone unless
// it is a dry run. A missing destination holds none (the first copy makes it).
Result<OrganizeDestination> OpenDestination(OrganizeFiles& files, const OrganizeRequest& request);

enum class OrganizeOutcome {
    Placed,               // a new copy under `target` (would be, in a dry run); moved: the source is gone
    AlreadyThere,         // the same bytes are at `target`; moved: the source is gone unless it is that file
    CopiedSourceChanged,  // moved: the replay is at `target`, but its source changed after it was
                          // read (still being written?) and was kept
    CopiedSourceKept,     // moved: the replay is at `target`, but its source could not be checked or
                          // removed and was kept; `message` says why
    Failed,               // `message` says why; the source is untouched
};

struct OrganizeStep {
    OrganizeOutcome outcome = OrganizeOutcome::Failed;
    std::filesystem::path target;
    bool newCopy = false;        // `target` was written by this step (would be, in a dry run), not found there
    bool sourceRemoved = false;  // (would be, in a dry run)
    std::string message;         // why it failed, or why the source was kept
};

// Places one replay whose bytes were read from `source` under `fileName` (a name made by
// BuildReplayFileName; anything but a plain name inside the destination fails) or the first free
// "name (2)", "name (3)", ... The copy is written under a hidden temporary name, read back, and
// only then given its name, in a step that never replaces a file: a name another program took
// meanwhile is passed over. A moved source is removed only after that, and only while it is the
// same file with the same size, time and bytes as when it was read, so a failure or a kill at any
// point leaves the replay in at least one of the two places. The copy keeps the source's
// permission bits and time, and when moved its owner and group where the runner may give them.
OrganizeStep PlaceReplay(OrganizeFiles& files, OrganizeDestination& destination, const OrganizeRequest& request,
                         const std::filesystem::path& source, std::string_view bytes, std::string_view fileName);

}  // namespace tarnwick::integration
