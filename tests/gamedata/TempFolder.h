// A fresh temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace tarnwick::test {

// Owns one folder under the system temporary directory for the object's lifetime. Copying is
// deleted, so only one object ever removes the folder.
class TempFolder {
public:
    // The folder name ends in a single random_device draw, and create_directories also makes any
    // missing parent folders.
    TempFolder() : path_(std::filesystem::temp_directory_path() / ("tarnwick-test-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload of remove_all keeps the destructor from throwing, so a folder
        // that cannot be removed is simply left behind.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Creates or truncates the file and returns its full path. A name with a subfolder works only
    // when that subfolder already exists, because ofstream makes no folders.
    std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};

// Returns the whole file as raw bytes, and a file that cannot be opened reads as an empty string.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tarnwick::test
