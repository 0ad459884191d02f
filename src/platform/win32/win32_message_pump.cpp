#include "platform/win32/win32_message_pump.h"

#include <windows.h>

#include "platform/win32/win32_dialog.h"

namespace corvane {
namespace {

// Messages wait at most about this long while a script computes.
constexpr long long kPumpIntervalMicroseconds = 5000;
constexpr long long kLookIntervalMicroseconds = 500;
constexpr int kMaxStride = 64;

long long Now() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

// Tab, Enter and Esc in the script's dialog move the focus, press the default button and
// ask to close the window, as in any dialog box.
bool DialogTookKey(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    return root != nullptr && IsDialogWindow(root) && IsDialogMessageA(root, &message);
}

}  // namespace

MessagePump::MessagePump() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    ticksPerInterval_ = frequency.QuadPart * kPumpIntervalMicroseconds / 1000000;
    ticksPerLook_ = frequency.QuadPart * kLookIntervalMicroseconds / 1000000;
    lastLook_ = Now();
    lastPass_ = lastLook_ - ticksPerInterval_;
}

void MessagePump::PassIfDue() {
    if (--linesUntilLook_ > 0) return;
    const long long now = Now();
    AdaptStride(now - lastLook_);
    lastLook_ = now;
    linesUntilLook_ = stride_;
    if (now - lastPass_ >= ticksPerInterval_) Pass();
}

void MessagePump::AdaptStride(long long sinceLastLook) {
    if (sinceLastLook > ticksPerLook_) {
        stride_ = stride_ > 1 ? stride_ / 2 : 1;
    } else if (sinceLastLook * 4 < ticksPerLook_ && stride_ < kMaxStride) {
        stride_ *= 2;
    }
}

void MessagePump::Pass() {
    MSG message;
    while (!quitReceived_ && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quitReceived_ = true;
            break;
        }
        if (DialogTookKey(message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    lastPass_ = Now();
}

}  // namespace corvane
