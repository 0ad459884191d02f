/*
 * Answers environment queries from the arguments of main; argv is kept as a pointer, so the array
 * must outlive the object.
 */
#pragma once
#include "platform/environment.h"

namespace corvane {

class PosixEnvironment : public Environment {
public:
    PosixEnvironment(int argc, char** argv) : argc_(argc), argv_(argv) {}
    std::string ProgramPath() override;
    std::string CommandLine() override;
    char DecimalSeparator() override;

private:
    int argc_;
    char** argv_;
};

}  // namespace corvane
