#pragma once
#include "platform/sound.h"

namespace corvane {

// The system's message beep and its wave-sound player.
class Win32Sound : public Sound {
public:
    void Beep(int type) override;
    void PlayWave(const std::string& path, bool synchronous) override;
};

}  // namespace corvane
