#pragma once
// The per-user directory of the runtime's own files on Linux: $XDG_CONFIG_HOME/corvane, or
// ~/.config/corvane. It stands where Windows has its Windows directory (INI files named
// without a directory live there) and holds the registry database.
#include <string>

namespace corvane {

std::string ConfigDirectory();
// Creates the directory and those above it when missing; false when that fails.
bool EnsureConfigDirectory();

}  // namespace corvane
