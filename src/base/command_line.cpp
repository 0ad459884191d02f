/*
 * Builds a command line in one pass, quoting each argument on its own before appending it.
 */
#include "base/command_line.h"

namespace corvane {

std::string QuoteWindowsArgument(std::string_view argument) {
    if (argument.empty() || argument.find(' ') != std::string_view::npos) {
        return "\"" + std::string(argument) + "\"";
    }
    return std::string(argument);
}

std::string WindowsCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        // Even an empty first argument leaves two quotes in the line, so the next one still gets
        // its blank.
        if (!line.empty()) line.push_back(' ');
        line += QuoteWindowsArgument(argument);
    }
    return line;
}

}  // namespace corvane
