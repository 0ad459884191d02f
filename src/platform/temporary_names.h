#pragma once
// The names of the temporary files that whole-file writes make beside their target:
// NAME.corvane-XXXXXX.tmp, so that a person can tell what left one and for which file,
// and a later write of the same file can clear away those whose writer was killed.
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kTemporaryMark = ".corvane-";
inline constexpr std::string_view kTemporaryEnd = ".tmp";
inline constexpr std::size_t kTemporaryTagLength = 6;

// The temporary name for a target path with a tag of kTemporaryTagLength characters.
inline std::string TemporaryNameFor(std::string_view target, std::string_view tag) {
    std::string name(target);
    name += kTemporaryMark;
    name += tag;
    name += kTemporaryEnd;
    return name;
}

// Whether a directory entry is a temporary file of the target's file name.
inline bool IsTemporaryNameOf(std::string_view entry, std::string_view targetName) {
    const std::size_t length =
        targetName.size() + kTemporaryMark.size() + kTemporaryTagLength + kTemporaryEnd.size();
    return entry.size() == length && entry.substr(0, targetName.size()) == targetName &&
           entry.substr(targetName.size(), kTemporaryMark.size()) == kTemporaryMark &&
           entry.substr(length - kTemporaryEnd.size()) == kTemporaryEnd;
}

}  // namespace corvane
