// A system made of tables: registry strings, files and folders, with a record of copies and starts.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "integration/GameSystem.h"

namespace tarnwick::test {

// Registry state is two tables: `keys` for existence, and `values` keyed by root and "key|name".
// Files are either bare names in `files` or `textFiles` with contents. FileExists sees both sets,
// but ReadSmallFile reads only textFiles.
class FakeGameSystem final : public integration::GameSystem {
public:
    using Root = integration::RegistryRoot;

    bool RegistryKeyExists(Root root, std::u16string_view key) override {
        return keys.count({root, std::u16string(key)}) != 0;
    }
    std::optional<std::u16string> RegistryString(Root root, std::u16string_view key, std::u16string_view name) override {
        const auto it = values.find({root, std::u16string(key) + u"|" + std::u16string(name)});
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::u16string> DocumentsFolder() override { return documents; }
    std::optional<std::string> ReadSmallFile(const std::u16string& path) override {
        const auto it = textFiles.find(path);
        if (it == textFiles.end()) return std::nullopt;
        return it->second;
    }
    bool FileExists(const std::u16string& path) override { return files.count(path) != 0 || textFiles.count(path) != 0; }
    // The folder is the text before the last backslash: a copy to "C:\\Games\\x.rec" needs
    // "C:\\Games" in `folders`. The source must be in `files`, not textFiles.
    bool CopyFileReplacing(const std::u16string& from, const std::u16string& to) override {
        const std::u16string folder = to.substr(0, to.rfind(u'\\'));
        if (files.count(from) == 0 || folders.count(folder) == 0) return false;
        // A successful copy is logged and adds the destination to `files`, so FileExists sees it
        // afterwards.
        copies.emplace_back(from, to);
        files.insert(to);
        return true;
    }
    void StartProgram(const std::u16string& program, const std::u16string& argument,
                      const std::u16string& folder) override {
        // Nothing is run; each start is logged as "program argument in folder" for tests to
        // compare.
        starts.push_back(program + u" " + argument + u" in " + folder);
    }

    // A string value; its key exists too.
    void SetString(Root root, const std::u16string& key, const std::u16string& name, const std::u16string& value) {
        // Inserting the key as well keeps the rule that a stored value's key always exists.
        keys.insert({root, key});
        values[{root, key + u"|" + name}] = value;
    }

    std::set<std::pair<Root, std::u16string>> keys;
    std::map<std::pair<Root, std::u16string>, std::u16string> values;
    // Tests can set this to nullopt so DocumentsFolder reports none.
    std::optional<std::u16string> documents = u"C:\\Users\\Pat\\Documents";
    std::map<std::u16string, std::string> textFiles;
    std::set<std::u16string> files;
    std::set<std::u16string> folders;
    std::vector<std::pair<std::u16string, std::u16string>> copies;
    std::vector<std::u16string> starts;
};

}  // namespace tarnwick::test
