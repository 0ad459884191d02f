/*
 * Works out where the runtime keeps its own files and creates that directory on demand.
 * XDG_CONFIG_HOME counts only when it is an absolute path; otherwise HOME decides.
 */
#include "platform/posix/config_directory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace corvane {

std::string ConfigDirectory() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') return std::string(config) + "/corvane";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.config/corvane";
}

bool EnsureConfigDirectory() {
    std::error_code error;
    // The result is not used: create_directories also returns false for a directory that already
    // exists.
    std::filesystem::create_directories(ConfigDirectory(), error);
    return std::filesystem::is_directory(ConfigDirectory(), error);
}

}  // namespace corvane
