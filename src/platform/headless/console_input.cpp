#include "platform/headless/console_input.h"

namespace corvane {

std::optional<std::string> ConsoleInput::ReadLine() {
    std::string line;
    int c = std::fgetc(in_);
    // Only an end before any character means no more input; a last line lacking its newline is
    // still returned.
    if (c == EOF) return std::nullopt;
    while (c != EOF && c != '\n') {
        line += static_cast<char>(c);
        c = std::fgetc(in_);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace corvane
