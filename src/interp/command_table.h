#pragma once
// The command words: five packed keyword strings, one for each range of first characters.
#include <string_view>

#include "interp/keyword_table.h"

namespace corvane {

// The command that the upper-cased word selects, or none.
const KeywordEntry* FindCommand(std::string_view word);

}  // namespace corvane
