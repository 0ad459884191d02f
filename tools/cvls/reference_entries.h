#pragma once
// The entries of the script reference (docs/reference), made into a table when the project
// builds, for hover texts and signatures.
#include <string_view>
#include <vector>

namespace corvane::cvls {

struct ReferenceEntry {
    // "@NAME" (a function), "NAME(" (a dialog item), "COMMAND" or "COMMAND WORD".
    std::string_view key;
    std::string_view signature;  // as the heading writes it: "@SUBSTR(text, start, end)"
    std::string_view text;       // the entry's Markdown, without its examples
};

// Ordered by key.
const std::vector<ReferenceEntry>& ReferenceEntries();

// The entry of a key, or nullptr.
const ReferenceEntry* FindReference(std::string_view key);

}  // namespace corvane::cvls
