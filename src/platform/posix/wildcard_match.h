#pragma once
// File name patterns as Windows reads them: "*" stands for any run of characters, "?" for
// any one character, letters match without case, and every other character, "\" and "["
// included, only for itself. Dots follow the Windows rules: a "." at the end of the
// pattern or before "*" or "?" also matches the end of the name (NAME.* finds NAME), and a
// "*" before a "." does not run past the name's last dot (*. finds the names without an
// extension, *.*.* every name).
#include <string_view>

namespace corvane {

// True when the whole name matches the pattern.
bool MatchesWildcards(std::string_view pattern, std::string_view name);

}  // namespace corvane
