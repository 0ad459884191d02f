#pragma once
// The console runtime never plays sounds, opens help or ends the session: each such request
// becomes one transcript line instead.
#include "platform/session.h"
#include "platform/sound.h"

namespace corvane {

class ConsoleMachine : public Sound, public Session {
public:
    void Beep(int type) override;
    void PlayWave(const std::string& path, bool synchronous) override;
    bool RunHelpMacro(const std::string& helpFile, const std::string& macro) override;
    void ExitSession(unsigned flags, unsigned reason) override;
};

}  // namespace corvane
