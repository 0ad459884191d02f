#pragma once
// Time as the core needs it: a millisecond tick count, sleeping and the current year.
#include <cstdint>

namespace corvane {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed moment; wraps like the platform's tick count.
    virtual std::uint32_t Ticks() = 0;
    // Lets the given number of milliseconds pass.
    virtual void Sleep(int milliseconds) = 0;
    // The year of today's date in the local calendar.
    virtual int CurrentYear() = 0;
};

}  // namespace corvane
