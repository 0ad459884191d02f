#pragma once
// How file paths are written on the platform the program is built for.
#include <string_view>

namespace corvane {

#ifdef _WIN32
// A directory part ends at the last backslash or drive colon.
inline constexpr std::string_view kPathSeparators = "\\:";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

inline bool IsPathSeparator(char c) {
    return kPathSeparators.find(c) != std::string_view::npos;
}

// A path that names its place on its own: from the root, or (on Windows) from a drive.
inline bool IsAbsolutePath(std::string_view path) {
#ifdef _WIN32
    return (!path.empty() && (path[0] == '\\' || path[0] == '/')) ||
           (path.size() >= 2 && path[1] == ':');
#else
    return !path.empty() && path[0] == '/';
#endif
}

}  // namespace corvane
