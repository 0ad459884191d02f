#pragma once
// The Linux runtimes' real time: a millisecond count of the system's steady clock, sleeping
// the thread, and the local calendar. The console runtime and the desktop runtime both use it.
#include "platform/clock.h"

namespace corvane {

class PosixClock : public Clock {
public:
    std::uint32_t Ticks() override;
    void Sleep(int milliseconds) override;
    int CurrentYear() override;
};

}  // namespace corvane
