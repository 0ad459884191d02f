#pragma once
// What the process learns about itself and its surroundings at start-up.
#include <string>

namespace corvane {

class Environment {
public:
    virtual ~Environment() = default;
    // The full path of the program file that is running.
    virtual std::string ProgramPath() = 0;
    // The whole command line, program path first, quoted the way Windows quotes it.
    virtual std::string CommandLine() = 0;
    // The decimal separator of the user's locale; '.' when the locale names none.
    virtual char DecimalSeparator() = 0;
};

}  // namespace corvane
