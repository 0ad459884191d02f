#pragma once
// The function names: eight packed strings, one for each range of first characters.
#include <string_view>

#include "interp/keyword_table.h"

namespace corvane {

// The function that the upper-cased name selects, or none.
const KeywordEntry* FindFunction(std::string_view name);

}  // namespace corvane
