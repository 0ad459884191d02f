/*
 * Passes the clock calls straight to Windows and keeps no state.
 */
#include "platform/win32/win32_clock.h"

#include <windows.h>

namespace corvane {

std::uint32_t Win32Clock::Ticks() {
    return GetTickCount();
}

void Win32Clock::Sleep(int milliseconds) {
    // As a DWORD, -1 would be INFINITE and never return.
    if (milliseconds > 0) ::Sleep(static_cast<DWORD>(milliseconds));
}

int Win32Clock::CurrentYear() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now.wYear;
}

}  // namespace corvane
