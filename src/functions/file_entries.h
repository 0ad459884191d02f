#pragma once
// Attribute letters and the text of one directory entry, shared by the function FILE and
// LIST FILELIST.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace corvane {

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
