#pragma once
// The system's millisecond tick count and sleeping.
#include "platform/clock.h"

namespace corvane {

class Win32Clock : public Clock {
public:
    std::uint32_t Ticks() override;
    void Sleep(int milliseconds) override;
};

}  // namespace corvane
