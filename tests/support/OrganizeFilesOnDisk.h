// The disk's file operations for organizing, each of which a test may override: to fail, to hand
// back other bytes, or to let another program act first.
#pragma once

#include "integration/ReplayOrganize.h"

namespace tarnwick::test {

// Each of the twelve methods here calls the same-named method of the private DiskOrganizeFiles
// member with its arguments unchanged and returns that result, so an instance used as is behaves
// exactly like the disk. A test subclass overrides only the operation it wants to disturb. Because
// disk_ is private, such an override that still needs the real result gets it by calling this
// class's own method, for example OrganizeFilesOnDisk::Read, and then alters or replaces it. Each
// instance holds its own DiskOrganizeFiles by value.
class OrganizeFilesOnDisk : public integration::OrganizeFiles {
public:
    using Path = std::filesystem::path;
    std::vector<Entry> ListFolder(const Path& folder) override { return disk_.ListFolder(folder); }
    bool IsFolder(const Path& folder) override { return disk_.IsFolder(folder); }
    Result<> CreateFolder(const Path& folder) override { return disk_.CreateFolder(folder); }
    Result<std::string> Read(const Path& file, std::uintmax_t limit) override { return disk_.Read(file, limit); }
    Result<FileFacts> Facts(const Path& file) override { return disk_.Facts(file); }
    bool Exists(const Path& file) override { return disk_.Exists(file); }
    Result<Path> WriteHidden(const Path& folder, std::string_view bytes, const NewFileAccess& access) override {
        return disk_.WriteHidden(folder, bytes, access);
    }
    Result<NewNameOutcome> PutInPlace(const Path& hidden, const Path& target) override {
        return disk_.PutInPlace(hidden, target);
    }
    Result<> Remove(const Path& file) override { return disk_.Remove(file); }
    void CopyModificationTime(const Path& from, const Path& to) override { disk_.CopyModificationTime(from, to); }
    bool SameFile(const Path& a, const Path& b) override { return disk_.SameFile(a, b); }
    void RemoveStaleTemporaries(const Path& folder) override { disk_.RemoveStaleTemporaries(folder); }

private:
    integration::DiskOrganizeFiles disk_;
};

}  // namespace tarnwick::test
