// File classes in a table, with writes that can be refused: for the association's decisions.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "integration/FileAssociation.h"

namespace tarnwick::test {

// Keys live in `keys` with a default value that may be unset, and named values live in a separate
// map keyed by (key, name). Each write checks refuseWrites first and, when set, returns false
// without any change.
class FakeAssociationStore final : public integration::AssociationStore {
public:
    bool KeyExists(std::u16string_view key) override { return keys.count(std::u16string(key)) != 0; }
    std::optional<std::u16string> DefaultValue(std::u16string_view key) override {
        const auto it = keys.find(std::u16string(key));
        if (it == keys.end()) return std::nullopt;
        return it->second;
    }
    // Creating a key that exists keeps its default unless a value is passed; a new key created
    // with nullopt has no default.
    bool CreateKey(std::u16string_view key, const std::optional<std::u16string>& value) override {
        if (refuseWrites) return false;
        auto& stored = keys[std::u16string(key)];
        if (value) stored = value;
        return true;
    }
    // Clears the default but keeps the key; it fails on a key that does not exist.
    bool DeleteDefaultValue(std::u16string_view key) override {
        if (refuseWrites || !KeyExists(key)) return false;
        keys[std::u16string(key)] = std::nullopt;
        return true;
    }
    std::optional<std::u16string> NamedValue(std::u16string_view key, std::u16string_view name) override {
        const auto it = namedValues.find({std::u16string(key), std::u16string(name)});
        if (it == namedValues.end()) return std::nullopt;
        return it->second;
    }
    // A named value can be set only on a key that already exists.
    bool SetNamedValue(std::u16string_view key, std::u16string_view name, const std::u16string& value) override {
        if (refuseWrites || !KeyExists(key)) return false;
        namedValues[{std::u16string(key), std::u16string(name)}] = value;
        return true;
    }
    // Removes the key and every key under it, meaning names starting with the key plus a
    // backslash, so "A\\B" goes with "A" but "AB" stays; the named values of those keys go too.
    bool DeleteKeyTree(std::u16string_view key) override {
        if (refuseWrites) return false;
        const std::u16string prefix = std::u16string(key) + u"\\";
        const auto under = [&](const std::u16string& name) { return name == key || name.starts_with(prefix); };
        for (auto it = keys.begin(); it != keys.end();) it = under(it->first) ? keys.erase(it) : std::next(it);
        for (auto it = namedValues.begin(); it != namedValues.end();)
            it = under(it->first.first) ? namedValues.erase(it) : std::next(it);
        return true;
    }
    // Unlike DeleteKeyTree, this returns false while any subkey exists. A missing key with no
    // subkeys still gives true.
    bool DeleteKey(std::u16string_view key) override {
        if (refuseWrites) return false;
        const std::u16string prefix = std::u16string(key) + u"\\";
        for (const auto& [name, value] : keys)
            if (name.starts_with(prefix)) return false;
        keys.erase(std::u16string(key));
        for (auto it = namedValues.begin(); it != namedValues.end();)
            it = it->first.first == key ? namedValues.erase(it) : std::next(it);
        return true;
    }
    // Counts announcements only, so tests can check whether and how often a change was announced.
    void AnnounceChange() override { ++announcements; }

    std::map<std::u16string, std::optional<std::u16string>> keys;  // each key with its default value
    std::map<std::pair<std::u16string, std::u16string>, std::u16string> namedValues;  // (key, name) to value
    bool refuseWrites = false;
    int announcements = 0;
};

}  // namespace tarnwick::test
