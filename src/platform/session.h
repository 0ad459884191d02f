#pragma once
// The desktop session around the program: the help engine and the end of the session.
#include <string>

namespace corvane {

class Session {
public:
    virtual ~Session() = default;
    // Sends a help macro for a help file to the help engine; true when it reports success.
    virtual bool RunHelpMacro(const std::string& helpFile, const std::string& macro) = 0;
    // Asks the system to end the session (shut down, power off or restart).
    virtual void ExitSession(unsigned flags, unsigned reason) = 0;
};

}  // namespace corvane
