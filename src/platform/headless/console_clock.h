#pragma once
// The console runtime's clock: the real one, or a virtual one on which sleeping only moves
// the ticks on, so that waits with a time limit return at once with the same results. Both
// read the calendar of the machine.
#include "platform/clock.h"

namespace corvane {

class ConsoleClock : public Clock {
public:
    explicit ConsoleClock(bool isVirtual) : virtual_(isVirtual) {}
    std::uint32_t Ticks() override;
    void Sleep(int milliseconds) override;
    int CurrentYear() override;

private:
    bool virtual_;
    std::uint32_t virtualTicks_ = 0;
};

// True when the environment asks for the virtual clock (ZORERC_CLOCK=virtual).
bool VirtualClockRequested();

}  // namespace corvane
