#include "platform/win32/win32_message_pump.h"

#include <windows.h>

namespace corvane {
namespace {

// Messages wait at most this long while a script computes.
constexpr long long kPumpIntervalMilliseconds = 5;

long long Now() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

}  // namespace

MessagePump::MessagePump() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    ticksPerInterval_ = frequency.QuadPart * kPumpIntervalMilliseconds / 1000;
    lastPass_ = Now() - ticksPerInterval_;
}

void MessagePump::PassIfDue() {
    if (Now() - lastPass_ < ticksPerInterval_) return;
    Pass();
}

void MessagePump::Pass() {
    MSG message;
    while (!quitReceived_ && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quitReceived_ = true;
            break;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    lastPass_ = Now();
}

}  // namespace corvane
