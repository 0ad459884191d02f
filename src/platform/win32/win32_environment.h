/*
 * Answers the runtime's environment questions from the process and the user's locale.
 */
#pragma once
#include "platform/environment.h"

namespace corvane {

class Win32Environment : public Environment {
public:
    std::string ProgramPath() override;
    std::string CommandLine() override;
    char DecimalSeparator() override;
};

}  // namespace corvane
