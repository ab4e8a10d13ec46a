// A temporary folder for file tests, removed with everything in it at the end of the test.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace tarnwick::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

std::string ReadFileBytes(const std::filesystem::path& path);

// The names of a folder's entries, so a test can see that nothing was left behind.
std::set<std::string> EntryNames(const std::filesystem::path& folder);

}  // namespace tarnwick::test
