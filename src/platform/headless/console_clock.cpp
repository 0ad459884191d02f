/*
 * Both modes live in one object: a virtual sleep only advances a private counter that Ticks then
 * returns, while a real sleep blocks the calling thread.
 */
#include "platform/headless/console_clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <thread>

namespace corvane {

std::uint32_t ConsoleClock::Ticks() {
    if (virtual_) return virtualTicks_;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Keeps the low 32 bits of the millisecond count, so the value wraps after about 49.7 days;
    // unsigned subtraction of two readings still gives the interval across one wrap.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void ConsoleClock::Sleep(int milliseconds) {
    // A negative time cast to unsigned would otherwise move the virtual ticks backwards.
    if (milliseconds <= 0) return;
    if (virtual_) {
        virtualTicks_ += static_cast<std::uint32_t>(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int ConsoleClock::CurrentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
#ifdef _WIN32
    localtime_s(&parts, &now);
#else
    localtime_r(&now, &parts);
#endif
    return parts.tm_year + 1900;
}

bool VirtualClockRequested() {
    const char* setting = std::getenv("ZORERC_CLOCK");
    return setting != nullptr && std::string_view(setting) == "virtual";
}

}  // namespace corvane
