#pragma once
// The static check of a script: what can be known of it without running it, by the same
// keyword tables and rules as the runtime's.
#include <string>
#include <vector>

#include "check/findings.h"

namespace corvane::check {

// The findings in the lines of a script (in the program's code page), ordered by place.
std::vector<Finding> CheckScript(const std::vector<std::string>& lines);

}  // namespace corvane::check
