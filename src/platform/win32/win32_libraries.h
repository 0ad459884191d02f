#pragma once
// External libraries on Windows: DLLs loaded with LoadLibrary, entries found with
// GetProcAddress; a structured exception raised inside a call and not handled by the
// library itself abandons the call.
#include "platform/libraries.h"

namespace corvane {

class Win32Libraries : public Libraries {
public:
    // The window handed to "Init"; null when the host has none (the console runtime).
    explicit Win32Libraries(void* applicationWindow = nullptr) : window_(applicationWindow) {}
    // After a load that never finished, the process ends here without the system's exit.
    ~Win32Libraries() override;
    Win32Libraries(const Win32Libraries&) = delete;
    Win32Libraries& operator=(const Win32Libraries&) = delete;

    void* Load(const std::string& file) override;
    void* FindEntry(void* library, const char* name) override;
    bool CallGuarded(void (*call)(void* context), void* context) override;
    void* ApplicationWindow() override { return window_; }

private:
    void* window_;
    bool loaderHeld_ = false;  // a load that never finished keeps the system's loader lock
};

}  // namespace corvane
