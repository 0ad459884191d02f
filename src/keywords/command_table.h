#pragma once
// The command words: five packed keyword strings, one for each range of first letters.
#include <span>
#include <string>
#include <string_view>

#include "interp/keyword_table.h"

namespace corvane {

// The command that a word (in any case) selects, or none; scratch is working space.
const KeywordEntry* FindCommand(std::string_view word, std::string& scratch);

// All groups, for checking the tables.
std::span<const KeywordGroup> CommandGroups();

}  // namespace corvane
