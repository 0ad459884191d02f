/*
 * Turns the root word of a registry command into a RegistryRoot; ApplyDefaultRoot has to run
 * first, as it replaces DEFAULT with a word that RegistryRootOf knows.
 */
#include "system/registry_roots.h"

#include "interp/text.h"
#include "system/system_words.h"

namespace corvane {

std::optional<RegistryRoot> RegistryRootOf(std::string_view word) {
    std::string upper;
    UpperCaseInto(word, upper);
    if (upper.empty()) return std::nullopt;
    // The case labels are computed from the word table, so they follow it when its packed string
    // changes.
    switch (FirstPosition(kRegistryRoots.packed, upper)) {
        case kRegistryRoots.PositionOf("ROOT"):
            return RegistryRoot::ClassesRoot;
        case kRegistryRoots.PositionOf("CURUSER"):
            return RegistryRoot::CurrentUser;
        case kRegistryRoots.PositionOf("USERS"):
            return RegistryRoot::Users;
        case kRegistryRoots.PositionOf("LOCAL"):
            return RegistryRoot::LocalMachine;
        case kRegistryRoots.PositionOf("STATS"):
            return RegistryRoot::DynData;
        default:
            return std::nullopt;
    }
}

void ApplyDefaultRoot(std::string& root, std::string& key) {
    if (!EqualsIgnoringCase(root, "DEFAULT")) return;
    root = "CURUSER";
    // No separator is added between the settings path and the key.
    key.insert(0, kSettingsKeyPath);
}

}  // namespace corvane
