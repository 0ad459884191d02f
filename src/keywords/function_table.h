#pragma once
// The function names: eight packed strings, one for each range of first characters.
#include <span>
#include <string>
#include <string_view>

#include "interp/keyword_table.h"

namespace corvane {

// The function that a name (in any case) selects, or none; scratch is working space.
const KeywordEntry* FindFunction(std::string_view name, std::string& scratch);

// All groups, for checking the tables.
std::span<const KeywordGroup> FunctionGroups();

}  // namespace corvane
