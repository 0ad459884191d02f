#pragma once
// Command lines for Windows programs, which receive one text and split it themselves.
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The argument the way Windows writes it into a command line, and the runtime's splitting
// reads it back: enclosed in double quotes when it is empty or holds a blank.
std::string QuoteWindowsArgument(std::string_view argument);

// The arguments quoted and joined by blanks.
std::string WindowsCommandLine(const std::vector<std::string>& arguments);

}  // namespace corvane
