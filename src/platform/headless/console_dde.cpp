/*
 * Writes each recorded DDE request to standard output as one line: dde, the operation word and the
 * arguments, separated by tabs, with just the arguments escaped.
 */
#include "platform/headless/console_dde.h"

#include <cstdio>
#include <string>

#include "platform/scripted/transcript.h"

namespace corvane {

void ConsoleDde::Record(std::string_view operation,
                        std::initializer_list<std::string_view> arguments) {
    std::string line = "dde\t";
    line += operation;
    for (const std::string_view argument : arguments) {
        line += '\t';
        line += EscapeTranscriptField(argument);
    }
    line += '\n';
    WriteTranscriptText(stdout, line);
}

}  // namespace corvane
