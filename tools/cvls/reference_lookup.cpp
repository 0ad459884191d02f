/*
 * Finds a reference entry by binary search, which needs the table sorted by key in the order that
 * string_view's < gives.
 */
#include <algorithm>

#include "reference_entries.h"

namespace corvane::cvls {

const ReferenceEntry* FindReference(std::string_view key) {
    const std::vector<ReferenceEntry>& entries = ReferenceEntries();
    const auto found = std::lower_bound(
        entries.begin(), entries.end(), key,
        [](const ReferenceEntry& entry, std::string_view wanted) { return entry.key < wanted; });
    // lower_bound stops at the first key not less than the wanted one, which may be another key.
    return found != entries.end() && found->key == key ? &*found : nullptr;
}

}  // namespace corvane::cvls
