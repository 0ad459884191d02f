#include "platform/win32/win32_sound.h"

#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

namespace corvane {

void Win32Sound::Beep(int type) {
    MessageBeep(static_cast<UINT>(type));
}

void Win32Sound::PlayWave(const std::string& path, bool synchronous) {
    sndPlaySoundA(path.c_str(), synchronous ? SND_SYNC : SND_ASYNC);
}

}  // namespace corvane
