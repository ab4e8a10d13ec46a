// Writing and removing the keys of the ".rec" association in the order that leaves a usable state.
#include "integration/FileAssociation.h"

#include <vector>

namespace tarnwick::integration {

namespace {

struct KeyRow {
    std::u16string key;
    std::optional<std::u16string> defaultValue;
};

// The class's keys; the extension comes after them, so a half-done registration never sends
// ".rec" to a class without a command.
std::vector<KeyRow> ClassKeys(const std::u16string& programPath) {
    return {
        {kProgramClass, u"Company of Heroes replay"},
        {u"Tarnwick\\DefaultIcon", u"\"" + programPath + u"\",0"},
        {u"Tarnwick\\shell", u"open"},
        {u"Tarnwick\\shell\\open", std::nullopt},
        {kOpenCommandKey, u"\"" + programPath + u"\" \"%1\""},
    };
}

bool NamesThisClass(const std::optional<std::u16string>& extensionClass) {
    return extensionClass == std::u16string(kProgramClass);
}

// What ".rec" is now, written into the class before ".rec" changes. A ".rec" that already names the
// class was taken by an earlier registration (of another program path), whose memory stays.
bool RememberExtension(AssociationStore& store) {
    const std::optional<std::u16string> earlier = store.DefaultValue(kReplayExtension);
    if (NamesThisClass(earlier)) return true;
    return store.SetNamedValue(kProgramClass, kEarlierClassValue, earlier.value_or(u"")) &&
           store.SetNamedValue(kProgramClass, kEarlierKeyValue, store.KeyExists(kReplayExtension) ? u"1" : u"0");
}

bool Register(AssociationStore& store, const std::u16string& programPath) {
    for (const KeyRow& row : ClassKeys(programPath))
        if (!store.CreateKey(row.key, row.defaultValue)) return false;
    return RememberExtension(store) && store.CreateKey(kReplayExtension, kProgramClass);
}

// ".rec" as it was before: its earlier class back, or without the default value this program
// wrote, or gone when this program made the key (unless something put subkeys below it since).
bool GiveBackExtension(AssociationStore& store) {
    const std::u16string earlierClass = store.NamedValue(kProgramClass, kEarlierClassValue).value_or(u"");
    if (!earlierClass.empty()) return store.CreateKey(kReplayExtension, earlierClass);
    if (store.NamedValue(kProgramClass, kEarlierKeyValue) == std::u16string(u"1"))
        return store.DeleteDefaultValue(kReplayExtension);
    return store.DeleteKey(kReplayExtension) || store.DeleteDefaultValue(kReplayExtension);
}

// ".rec" first: it must never name a class that is gone.
bool Unregister(AssociationStore& store) {
    if (NamesThisClass(store.DefaultValue(kReplayExtension)) && !GiveBackExtension(store)) return false;
    return !store.KeyExists(kProgramClass) || store.DeleteKeyTree(kProgramClass);
}

}  // namespace

bool IsAssociated(AssociationStore& store, const std::u16string& programPath) {
    const std::optional<std::u16string> command = store.DefaultValue(kOpenCommandKey);
    return !programPath.empty() && command && command->find(programPath) != std::u16string::npos;
}

AssociationToggle ToggleAssociation(AssociationStore& store, const std::u16string& programPath) {
    const bool wasAssociated = IsAssociated(store, programPath);
    const bool ok = wasAssociated ? Unregister(store) : Register(store, programPath);
    store.AnnounceChange();
    AssociationToggle result{IsAssociated(store, programPath), !ok, {}};
    if (!ok)
        result.message = wasAssociated ? u"Could not remove the association of replay files (.rec) with Tarnwick: "
                                         u"the registry refused the change."
                                       : u"Could not associate replay files (.rec) with Tarnwick: the registry refused "
                                         u"the change.";
    return result;
}

}  // namespace tarnwick::integration
