#include "system/registry_roots.h"

#include "interp/text.h"

namespace corvane {

std::optional<RegistryRoot> RegistryRootOf(std::string_view word) {
    std::string upper;
    UpperCaseInto(word, upper);
    if (upper.empty()) return std::nullopt;
    switch (FirstPosition("ROOTCURUSERSLOCALSTATS", upper)) {
        case 1:
            return RegistryRoot::ClassesRoot;
        case 5:
            return RegistryRoot::CurrentUser;
        case 8:
            return RegistryRoot::Users;
        case 13:
            return RegistryRoot::LocalMachine;
        case 18:
            return RegistryRoot::DynData;
        default:
            return std::nullopt;
    }
}

void ApplyDefaultRoot(std::string& root, std::string& key) {
    if (!EqualsIgnoringCase(root, "DEFAULT")) return;
    root = "CURUSER";
    key.insert(0, kSettingsKeyPath);
}

}  // namespace corvane
