#include "platform/headless/virtual_clock.h"

#include <cstdlib>
#include <string_view>

namespace corvane {

void VirtualClock::Sleep(int milliseconds) {
    if (milliseconds > 0) ticks_ += static_cast<std::uint32_t>(milliseconds);
}

bool VirtualClockRequested() {
    const char* setting = std::getenv("ZORERC_CLOCK");
    return setting != nullptr && std::string_view(setting) == "virtual";
}

}  // namespace corvane
