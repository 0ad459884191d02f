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

}  // namespace corvane
