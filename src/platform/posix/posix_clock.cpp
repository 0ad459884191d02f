/*
 * Answers questions about time from a steady clock and the local calendar, and pauses the calling
 * thread.
 */
#include "platform/posix/posix_clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace corvane {

std::uint32_t PosixClock::Ticks() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The count wraps to 0 after 2^32 ms, about 49.7 days, so intervals need unsigned 32-bit
    // subtraction.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void PosixClock::Sleep(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int PosixClock::CurrentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts.tm_year + 1900;
}

}  // namespace corvane
