#pragma once
// The system's message beep and its wave-sound player.
// zorer.exe and zorerc.exe wire it into their ports (win32_services.h).
#include "platform/sound.h"

namespace corvane {

class Win32Sound : public Sound {
public:
    void Beep(int type) override;
    void PlayWave(const std::string& path, bool synchronous) override;
};

}  // namespace corvane
