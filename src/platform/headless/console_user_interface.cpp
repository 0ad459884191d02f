/*
 * Answers message boxes from the input and writes texts to the standard streams.
 */
#include "platform/headless/console_user_interface.h"

#include <cstdio>

#include "platform/scripted/scripted_answers.h"

namespace corvane {

int ConsoleUserInterface::ShowMessageBox(const std::string& caption, const std::string& text,
                                         int flags) {
    // The answer is obtained before the line is written, because the line includes the resulting
    // button code.
    const int code =
        AnswerMessageBox(input_, *this, MessageBoxButtons(flags), DefaultMessageBoxButton(flags));
    WriteMessageBoxLine(flags, caption, text, code);
    return code;
}

void ConsoleUserInterface::ReportDiagnostic(const std::string& text) {
    // Diagnostics go to standard error, which keeps them out of the transcript on standard output.
    std::fprintf(stderr, "zorerc: %s\n", text.c_str());
}

void ConsoleUserInterface::ShowRuntimeText(const std::string&, const std::string& text) {
    std::fprintf(stdout, "%s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace corvane
