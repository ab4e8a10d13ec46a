// The program's own remembered values (HKEY_CURRENT_USER\Software\Tarnwick on Windows), by name.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::integration {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The string value `name`; nothing when it is missing or not a string.
    virtual std::optional<std::u16string> Text(std::u16string_view name) = 0;
    virtual bool SetText(std::u16string_view name, const std::u16string& value) = 0;
    // True when the value is gone afterwards, also when it was never there.
    virtual bool Remove(std::u16string_view name) = 0;
};

// Values kept for the life of the object only: windows that must not touch the user's settings.
class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<std::u16string> Text(std::u16string_view name) override {
        const auto it = values_.find(name);
        return it == values_.end() ? std::nullopt : std::optional<std::u16string>(it->second);
    }
    bool SetText(std::u16string_view name, const std::u16string& value) override {
        values_.insert_or_assign(std::u16string(name), value);
        return true;
    }
    bool Remove(std::u16string_view name) override {
        if (const auto it = values_.find(name); it != values_.end()) values_.erase(it);
        return true;
    }

private:
    std::map<std::u16string, std::u16string, std::less<>> values_;
};

}  // namespace tarnwick::integration
