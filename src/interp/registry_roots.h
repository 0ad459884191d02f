#pragma once
// The root words of registry locations and the settings key of the runtime, which the
// registry commands, REGREAD and the list sources of registry names share.
#include <optional>
#include <string>
#include <string_view>

#include "base/word_table.h"
#include "platform/registry.h"

namespace corvane {

// Understood by REGISTRY, REGREAD and LIST REGKEYS and REGVALS.
constexpr WordTable kRegistryRoots{"REGISTRY",
                                   WordRole::Argument,
                                   "ROOTCURUSERSLOCALSTATS",
                                   {"ROOT", "CURUSER", "USERS", "LOCAL", "STATS"}};

// Below HKEY_CURRENT_USER: the key under which every script has a key of its own.
inline constexpr std::string_view kSettingsKeyPath =
    "Software\\Tellmarch\\Corvane\\2.0\\UserScripts\\";

// ROOT, CURUSER, USERS, LOCAL or STATS, or a leading part of one that first occurs at its
// start; nothing for any other word.
std::optional<RegistryRoot> RegistryRootOf(std::string_view word);

// The root word DEFAULT (any case) names the script's own place: the current user and the
// key below the settings key. Changes root and key in place when it does.
void ApplyDefaultRoot(std::string& root, std::string& key);

}  // namespace corvane
