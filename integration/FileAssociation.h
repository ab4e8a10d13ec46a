// The ".rec" file association: which keys it writes, when it counts as in place, switching it on and off.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::integration {

// The current user's file classes (HKEY_CURRENT_USER\Software\Classes on Windows), by key path.
class AssociationStore {
public:
    virtual ~AssociationStore() = default;
    virtual bool KeyExists(std::u16string_view key) = 0;
    // The key's default (unnamed) string value; nothing when the key or the value is missing.
    virtual std::optional<std::u16string> DefaultValue(std::u16string_view key) = 0;
    // Creates the key (and the keys above it) and, when given, sets its default value.
    virtual bool CreateKey(std::u16string_view key, const std::optional<std::u16string>& defaultValue) = 0;
    // Removes the key's default value and keeps the key with its other values and subkeys.
    virtual bool DeleteDefaultValue(std::u16string_view key) = 0;
    // A named string value of an existing key; nothing when the key or the value is missing.
    virtual std::optional<std::u16string> NamedValue(std::u16string_view key, std::u16string_view name) = 0;
    virtual bool SetNamedValue(std::u16string_view key, std::u16string_view name, const std::u16string& value) = 0;
    virtual bool DeleteKeyTree(std::u16string_view key) = 0;
    // Deletes a key that has no subkeys; false when it has some or cannot be deleted.
    virtual bool DeleteKey(std::u16string_view key) = 0;
    // Tells the desktop shell that associations changed, so its icons follow.
    virtual void AnnounceChange() = 0;
};

inline constexpr const char16_t* kProgramClass = u"Tarnwick";
inline constexpr const char16_t* kReplayExtension = u".rec";
inline constexpr const char16_t* kOpenCommandKey = u"Tarnwick\\shell\\open\\command";
// What ".rec" was before this program took it, kept as values of the program's class so that they
// go with it: the earlier default class, and whether the ".rec" key was there at all.
inline constexpr const char16_t* kEarlierClassValue = u"TarnwickEarlierRecClass";
inline constexpr const char16_t* kEarlierKeyValue = u"TarnwickRecKeyWasThere";

// In place when the open command names this program (its full path, compared case-sensitively).
bool IsAssociated(AssociationStore& store, const std::u16string& programPath);

struct AssociationToggle {
    bool associated = false;   // the state afterwards, for the check mark
    bool failed = false;       // a write or delete was refused; the store is as far as it got
    std::u16string message;    // for the user when failed
};

// Registers the program when the association is not in place, removes it otherwise. Switching on
// remembers the class ".rec" named before; switching off gives ".rec" that class back (or removes
// only the default value this program wrote, or the key when this program made it), and then the
// program's class. A ".rec" that names another program by then is left alone on removal.
AssociationToggle ToggleAssociation(AssociationStore& store, const std::u16string& programPath);

}  // namespace tarnwick::integration
