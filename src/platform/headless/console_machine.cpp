/*
 * Writes each request as one transcript line on standard output and does nothing else, so a script
 * that asks to end the session carries on to its next step.
 */
#include "platform/headless/console_machine.h"

#include <cstdio>

#include "platform/scripted/transcript.h"

namespace corvane {

void ConsoleMachine::Beep(int type) {
    WriteTranscriptLine(stdout, {"beep", std::to_string(type)});
}

void ConsoleMachine::PlayWave(const std::string& path, bool synchronous) {
    WriteTranscriptLine(stdout, {"play", path, synchronous ? "sync" : "async"});
}

bool ConsoleMachine::RunHelpMacro(const std::string& helpFile, const std::string& macro) {
    WriteTranscriptLine(stdout, {"help", helpFile, macro});
    // Reports success so that the caller proceeds as if help had opened.
    return true;
}

void ConsoleMachine::ExitSession(unsigned flags, unsigned reason) {
    WriteTranscriptLine(stdout, {"exitwin", std::to_string(flags), std::to_string(reason)});
}

}  // namespace corvane
