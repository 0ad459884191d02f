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

    void* Load(const std::string& file) override;
    void* FindEntry(void* library, const char* name) override;
    bool CallGuarded(void (*call)(void* context), void* context) override;
    void* ApplicationWindow() override { return window_; }
    [[noreturn]] void EndAtOnce(int status) override;

private:
    void* window_;
};

}  // namespace corvane
