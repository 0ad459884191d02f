#pragma once
// Sounds on the Linux desktop: BEEP rings the desktop's bell; PLAY plays a wave file
// through the sound server (Qt Multimedia); a file that cannot be played rings the bell
// instead, as Windows plays its default sound.
#include "platform/sound.h"

namespace corvane {

class QtApplication;

class QtSound : public Sound {
public:
    explicit QtSound(QtApplication& application) : application_(application) {}
    void Beep(int type) override;
    void PlayWave(const std::string& path, bool synchronous) override;

private:
    QtApplication& application_;
};

}  // namespace corvane
