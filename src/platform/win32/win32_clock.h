#pragma once
// The system's millisecond tick count, sleeping and the local calendar.
#include "platform/clock.h"

namespace corvane {

class Win32Clock : public Clock {
public:
    std::uint32_t Ticks() override;
    void Sleep(int milliseconds) override;
    int CurrentYear() override;
};

}  // namespace corvane
