#pragma once
// A clock on which time passes only by sleeping: sleeping moves the ticks on at once, so
// that waits with a time limit return at once with the same results on every run. The
// calendar is the real clock's. The runtimes run on it when the environment asks for it
// (the script cases do), the unit tests always.
#include "platform/clock.h"

namespace corvane {

class VirtualClock : public Clock {
public:
    explicit VirtualClock(Clock& calendar) : calendar_(calendar) {}
    std::uint32_t Ticks() override { return ticks_; }
    void Sleep(int milliseconds) override;
    int CurrentYear() override { return calendar_.CurrentYear(); }

private:
    Clock& calendar_;
    std::uint32_t ticks_ = 0;
};

// True when the environment asks for the virtual clock (ZORERC_CLOCK=virtual).
bool VirtualClockRequested();

}  // namespace corvane
