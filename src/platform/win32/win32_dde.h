#pragma once
// A DDE client conversation of the runtime's own over the DDE management library, in the
// ANSI text format. The library is set up for the thread of the first conversation (the
// interpreter's, which also runs the windows) and let go with the object.
// zorer.exe and zorerc.exe wire it into their ports (win32_services.h).
#include <cstdint>

#include "platform/dde.h"

namespace corvane {

class Win32Dde : public DdeClient {
public:
    Win32Dde() = default;
    Win32Dde(const Win32Dde&) = delete;
    Win32Dde& operator=(const Win32Dde&) = delete;
    ~Win32Dde() override;

    bool Connect(const std::string& service, const std::string& topic) override;
    bool Poke(const std::string& item, const std::string& data) override;
    bool Execute(const std::string& command) override;
    std::optional<std::string> Request(const std::string& item) override;
    void Disconnect() override;

private:
    bool Initialized();

    std::uint32_t instance_ = 0;
    void* conversation_ = nullptr;
};

}  // namespace corvane
