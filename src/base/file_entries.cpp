/*
 * Turns a string of option letters into a FileSelection and uses that selection to write one
 * directory entry as text. The mask decides whether an entry is written at all, the name, size and
 * time flags which fields appear.
 */
#include "base/file_entries.h"

#include "base/date_time.h"
#include "base/text.h"

namespace corvane {

FileSelection ParseFileAttributes(std::string_view letters) {
    FileSelection selection;
    for (const char letter : letters) {
        switch (UpperCase(letter)) {
            case 'R':
                selection.mask |= attribute::kReadOnly;
                break;
            case 'H':
                selection.mask |= attribute::kHidden;
                break;
            case 'S':
                selection.mask |= attribute::kSystem;
                break;
            case 'D':
                selection.mask |= attribute::kDirectory;
                break;
            case 'A':
                selection.mask |= attribute::kArchive;
                break;
            case '*':
                // Assigns instead of adding, so attribute letters before the "*" are dropped while
                // later ones still join the mask.
                selection.mask = attribute::kDirectory;
                selection.directoriesOnly = true;
                break;
            case 'F':
                selection.name = true;
                break;
            case 'Z':
                selection.size = true;
                break;
            case 'T':
                selection.time = true;
                break;
            default:
                break;
        }
    }
    // Guarantees at least one field, which FormatFileEntry relies on.
    if (!selection.size && !selection.time) selection.name = true;
    return selection;
}

std::string FormatFileEntry(const FileSelection& selection, std::string_view prefix,
                            const FileEntry& entry, char separator) {
    std::string text;
    // One shared attribute is enough, and an empty mask accepts every entry. Rejected entries give
    // an empty text.
    if (selection.mask != 0 && (entry.attributes & selection.mask) == 0) return text;
    if (selection.name) {
        text.append(prefix);
        text += entry.name;
        text += separator;
    }
    if (selection.size) {
        text += std::to_string(entry.size);
        text += separator;
    }
    if (selection.time) {
        text += std::to_string(PackFileDate(entry.lastWrite));
        text += separator;
    }
    // Removes the separator behind the last field; at least one field must have been selected.
    text.pop_back();
    return text;
}

}  // namespace corvane
