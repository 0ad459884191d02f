#pragma once
// The entries of directories: their attribute bits, what a search finds, and the attribute
// letters and the text of one entry that the function FILE and LIST FILELIST share.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/local_time.h"

namespace corvane {

// File attribute bits as scripts name them.
namespace attribute {
inline constexpr std::uint32_t kReadOnly = 1;
inline constexpr std::uint32_t kHidden = 2;
inline constexpr std::uint32_t kSystem = 4;
inline constexpr std::uint32_t kVolumeLabel = 8;
inline constexpr std::uint32_t kDirectory = 16;
inline constexpr std::uint32_t kArchive = 32;
// A symbolic link, a junction or another reparse point: it is listed as what it leads to,
// but a search of a whole tree never goes through it.
inline constexpr std::uint32_t kReparsePoint = 1024;
}  // namespace attribute

// Whether a directory search with this attribute filter finds an entry: hidden, system,
// volume-label and directory entries only when the filter has those of their attributes.
inline bool PassesSearchFilter(std::uint32_t attributes, std::uint32_t filter) {
    constexpr std::uint32_t kFilterable =
        attribute::kHidden | attribute::kSystem | attribute::kVolumeLabel | attribute::kDirectory;
    return (attributes & ~filter & kFilterable) == 0;
}

// One match of a directory search.
struct FileEntry {
    std::string name;  // without its directory
    std::uint32_t attributes = 0;
    std::uint64_t size = 0;
    LocalTime lastWrite;
    // What the entry is on its volume, the same however it is reached; for directories at
    // least, where the platform can tell. Both 0 when unknown.
    std::uint64_t volume = 0, index = 0;
};

// What a text of attribute letters selects.
struct FileSelection {
    std::uint32_t mask = 0;
    bool name = false, size = false, time = false, directoriesOnly = false;
};

// R H S D A build the mask, "*" makes it directories alone (and recursive for FILELIST),
// F Z T choose the name, size and time fields; the name alone when neither Z nor T is given.
FileSelection ParseFileAttributes(std::string_view letters);

// The entry's fields joined with the separator, or the empty text when the entry has none
// of the attributes of a non-zero mask.
std::string FormatFileEntry(const FileSelection& selection, std::string_view prefix,
                            const FileEntry& entry, char separator);

}  // namespace corvane
