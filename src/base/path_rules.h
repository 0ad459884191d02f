#pragma once
// How file paths are written on a system: which characters end a directory part, and which
// paths name their place on their own. The program that wires a run picks the rules of the
// system it is built for; the core only asks them.
#include <string_view>

namespace corvane {

struct PathRules {
    // The characters that end a directory part; the first one is written between a
    // directory and a name.
    std::string_view separators;
    // Windows paths: a drive ("C:") or a leading backslash or slash starts from a root.
    bool driveLetters;

    constexpr bool IsSeparator(char c) const {
        return separators.find(c) != std::string_view::npos;
    }
    constexpr char Separator() const { return separators.front(); }

    // A path from the root, or on Windows from a drive.
    constexpr bool IsAbsolute(std::string_view path) const {
        if (!driveLetters) return !path.empty() && path.front() == '/';
        return (!path.empty() && (path.front() == '\\' || path.front() == '/')) ||
               (path.size() >= 2 && path[1] == ':');
    }

    // The directory part: everything up to and including the last separator; empty when
    // there is none.
    constexpr std::string_view DirectoryPart(std::string_view path) const {
        for (std::size_t i = path.size(); i > 0; --i) {
            if (IsSeparator(path[i - 1])) return path.substr(0, i);
        }
        return {};
    }
    // The part after the last separator.
    constexpr std::string_view FileNamePart(std::string_view path) const {
        return path.substr(DirectoryPart(path).size());
    }
};

// A directory part ends at the last backslash or drive colon.
inline constexpr PathRules kWindowsPaths{"\\:", true};
inline constexpr PathRules kPosixPaths{"/", false};

}  // namespace corvane
