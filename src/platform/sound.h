#pragma once
// Sounds: the system beep and wave files.
#include <string>

namespace corvane {

class Sound {
public:
    virtual ~Sound() = default;
    // The platform's message beep with the given beep type.
    virtual void Beep(int type) = 0;
    // Plays a wave file; waits until it has finished when synchronous is set.
    virtual void PlayWave(const std::string& path, bool synchronous) = 0;
};

}  // namespace corvane
