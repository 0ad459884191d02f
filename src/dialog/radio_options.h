#pragma once
// The option captions of a radio group from its items text.
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Cuts the items text at every "|"; the last piece keeps 98 characters, drops the 99th,
// and what follows is cut the same way.
void SplitOptions(std::string_view text, std::vector<std::string>& options);

}  // namespace corvane
