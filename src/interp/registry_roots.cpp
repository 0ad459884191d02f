/*
 * Turns the root word of a registry location into its RegistryRoot. DEFAULT is not in the table,
 * so ApplyDefaultRoot has to run before RegistryRootOf sees the word.
 */
#include "interp/registry_roots.h"

#include "base/text.h"

namespace corvane {
namespace {

constexpr auto kRoots = kRegistryRoots.Bind<RegistryRoot>({
    {"ROOT", RegistryRoot::ClassesRoot},
    {"CURUSER", RegistryRoot::CurrentUser},
    {"USERS", RegistryRoot::Users},
    {"LOCAL", RegistryRoot::LocalMachine},
    {"STATS", RegistryRoot::DynData},
});

}  // namespace

std::optional<RegistryRoot> RegistryRootOf(std::string_view word) {
    const auto* root = kRoots.Select(word);
    if (root == nullptr) return std::nullopt;
    return root->value;
}

// A second call changes nothing, since the root is CURUSER by then.
void ApplyDefaultRoot(std::string& root, std::string& key) {
    if (!EqualsIgnoringCase(root, "DEFAULT")) return;
    root = "CURUSER";
    key.insert(0, kSettingsKeyPath);
}

}  // namespace corvane
