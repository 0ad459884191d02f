#include "platform/win32/win32_message_pump.h"

#include <windows.h>

#include "platform/win32/win32_dialog.h"

namespace corvane {
namespace {

// Messages wait at most about this long while a script computes.
constexpr DWORD kPumpIntervalMilliseconds = 5;

// Tab, Enter and Esc in the script's dialog move the focus, press the default button and
// ask to close the window, as in any dialog box.
bool DialogTookKey(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    return root != nullptr && IsDialogWindow(root) && IsDialogMessageA(root, &message);
}

}  // namespace

MessagePump::MessagePump() {
    stop_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (stop_ != nullptr) ticker_ = CreateThread(nullptr, 0, Tick, this, 0, nullptr);
}

MessagePump::~MessagePump() {
    if (ticker_ != nullptr) {
        SetEvent(stop_);
        WaitForSingleObject(ticker_, INFINITE);
        CloseHandle(ticker_);
    }
    if (stop_ != nullptr) CloseHandle(stop_);
}

unsigned long __stdcall MessagePump::Tick(void* pump) {
    auto* self = static_cast<MessagePump*>(pump);
    while (WaitForSingleObject(self->stop_, kPumpIntervalMilliseconds) == WAIT_TIMEOUT)
        self->due_.store(true, std::memory_order_relaxed);
    return 0;
}

void MessagePump::Pass() {
    if (ticker_ != nullptr) due_.store(false, std::memory_order_relaxed);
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
}

}  // namespace corvane
