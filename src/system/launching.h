#pragma once
// Launching programs: RUN, RUNH, RUNM, RUNZ and SHELL, and the priority words.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/processes.h"

namespace corvane {

class Interpreter;

inline constexpr std::size_t kMaxRunParameters = 1024;

struct ProgramAndParameters {
    std::string program;
    std::string parameters;
};

// Splits a RUN command line at the first blank outside double-quoted stretches; the quotes
// of the program name are removed, the parameters are kept as they are (cut at 1024).
ProgramAndParameters SplitCommandLine(std::string_view commandLine);

// The priority class a word selects by the packed string "HIGHREALTIMEIDLE".
PriorityClass PriorityClassOf(std::string_view word);

// Carries out the request, sets the priority and waits when asked; the exit code, 0 when
// it did not wait, -1 when the launch failed or the exit code is not to be had.
std::int32_t LaunchProgram(Interpreter& in, const LaunchRequest& request, bool wait,
                           PriorityClass priority);

void CommandRun(Interpreter& in);
void CommandRunh(Interpreter& in);
void CommandRunm(Interpreter& in);
void CommandRunz(Interpreter& in);
void CommandShell(Interpreter& in);
// RETCODE: the exit code of the program that RUN or SHELL waited for last.
void FunctionRetcode(Interpreter& in);

}  // namespace corvane
