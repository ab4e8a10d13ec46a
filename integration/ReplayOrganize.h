// Putting replays into one folder under new names: copied (or moved) through the safe write, never
// over another file, and the same content kept once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "replay/Result.h"

namespace tarnwick::integration {

// The file operations organizing needs, behind an interface so that tests can make any of them fail.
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
    virtual bool Exists(const std::filesystem::path& file) = 0;
    // Writes a new file beside `file` and moves it into place in one step.
    virtual Result<> WriteAtomically(const std::filesystem::path& file, std::string_view bytes) = 0;
    virtual Result<> Remove(const std::filesystem::path& file) = 0;
    // Gives `to` the modification time of `from`; a failure only loses the time.
    virtual void CopyModificationTime(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Both paths name one file (the same path, a link or a hard link).
    virtual bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) = 0;
};

class DiskOrganizeFiles final : public OrganizeFiles {
public:
    std::vector<Entry> ListFolder(const std::filesystem::path& folder) override;
    bool IsFolder(const std::filesystem::path& folder) override;
    Result<> CreateFolder(const std::filesystem::path& folder) override;
    Result<std::string> Read(const std::filesystem::path& file, std::uintmax_t limit) override;
    bool Exists(const std::filesystem::path& file) override;
    Result<> WriteAtomically(const std::filesystem::path& file, std::string_view bytes) override;
    Result<> Remove(const std::filesystem::path& file) override;
    void CopyModificationTime(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) override;
};

struct OrganizeRequest {
    std::filesystem::path destination;
    bool move = false;    // remove each source once its copy is written and read back equal
    bool dryRun = false;  // decide everything, write and remove nothing
};

// What the destination holds, and what this run has put (or would put) there.
struct OrganizeDestination {
    struct Known {
        std::filesystem::path path;    // where it is (or would be)
        std::filesystem::path readAt;  // where its bytes can be read: the source in a dry run
        std::uintmax_t size = 0;
    };
    std::vector<Known> files;
    std::set<std::string> takenNames;  // lower-case, as Windows compares names
};

// The name with " (n)" put before its extension: "a.rec", 2 -> "a (2).rec".
std::string NumberedFileName(std::string_view fileName, int number);

// Reads the destination's files; a missing destination holds none (the first copy makes it).
Result<OrganizeDestination> OpenDestination(OrganizeFiles& files, const OrganizeRequest& request);

enum class OrganizeOutcome {
    Placed,         // copied or moved under `target` (or would be, in a dry run)
    AlreadyThere,   // the same bytes are at `target` already; with --move the source was removed
    Failed,         // `message` says why; the source is untouched unless `sourceRemoved`
};

struct OrganizeStep {
    OrganizeOutcome outcome = OrganizeOutcome::Failed;
    std::filesystem::path target;
    bool sourceRemoved = false;
    std::string message;  // why it failed, or a warning (a copy whose source could not be removed)
};

// Places one replay whose bytes were read from `source` under `fileName` (a name made by
// BuildReplayFileName; anything but a plain name inside the destination fails) or the first free
// "name (2)", "name (3)", ... A moved source is removed only after its copy has been written and
// read back equal, so a failure at any point leaves the replay in at least one of the two places.
OrganizeStep PlaceReplay(OrganizeFiles& files, OrganizeDestination& destination, const OrganizeRequest& request,
                         const std::filesystem::path& source, std::string_view bytes, std::string_view fileName);

}  // namespace tarnwick::integration
