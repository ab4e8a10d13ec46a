// Writing and removing the keys of the ".rec" association in the order that leaves a usable state.
#include "integration/FileAssociation.h"

#include <vector>

namespace tarnwick::integration {

namespace {

struct KeyRow {
    std::u16string key;
    std::optional<std::u16string> defaultValue;
};

// In this order: the class first, the extension last, so a half-done registration never sends
// ".rec" to a class without a command.
std::vector<KeyRow> AssociationKeys(const std::u16string& programPath) {
    return {
        {kProgramClass, u"Company of Heroes replay"},
        {u"Tarnwick\\DefaultIcon", u"\"" + programPath + u"\",0"},
        {u"Tarnwick\\shell", u"open"},
        {u"Tarnwick\\shell\\open", std::nullopt},
        {kOpenCommandKey, u"\"" + programPath + u"\" \"%1\""},
        {kReplayExtension, kProgramClass},
    };
}

bool Register(AssociationStore& store, const std::u16string& programPath) {
    for (const KeyRow& row : AssociationKeys(programPath))
        if (!store.CreateKey(row.key, row.defaultValue)) return false;
    return true;
}

bool Unregister(AssociationStore& store) {
    bool ok = true;
    if (store.KeyExists(kProgramClass)) ok = store.DeleteKeyTree(kProgramClass);
    if (store.DefaultValue(kReplayExtension) == std::u16string(kProgramClass)) ok = store.DeleteKey(kReplayExtension) && ok;
    return ok;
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
