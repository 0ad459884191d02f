#pragma once
// File name patterns as scripts write them: "*" stands for any run of characters, "?" for
// any one character, and every other character, "\" and "[" included, only for itself.
#include <string_view>

namespace corvane {

// True when the whole name matches the pattern; letters are compared with their case.
bool MatchesWildcards(std::string_view pattern, std::string_view name);

}  // namespace corvane
