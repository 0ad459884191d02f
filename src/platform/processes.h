#pragma once
// Processes and the session around them: the help engine and ending the session.
#include <string>

namespace corvane {

class Processes {
public:
    virtual ~Processes() = default;
    // Sends a help macro for a help file to the help engine; true when it reports success.
    virtual bool RunHelpMacro(const std::string& helpFile, const std::string& macro) = 0;
    // Asks the system to end the session (shut down, power off or restart).
    virtual void ExitSession(unsigned flags, unsigned reason) = 0;
};

}  // namespace corvane
