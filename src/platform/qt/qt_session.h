#pragma once
// The session around the Linux runtime: there is no help engine, so WINHELP opens nothing
// and fails; EXITWIN asks the login manager (logind, over the system bus) to power the
// machine off or restart it, interactively, so that the desktop may ask the user and
// refuse.
#include "platform/session.h"

namespace corvane {

class QtSession : public Session {
public:
    bool RunHelpMacro(const std::string& helpFile, const std::string& macro) override;
    void ExitSession(unsigned flags, unsigned reason) override;
};

}  // namespace corvane
