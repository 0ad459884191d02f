#pragma once
// The system as a Linux console program sees it: the runtime's configuration directory
// stands for the Windows directory and /usr/lib for the system directory; there is no
// screen, mouse or media control interface; the locale is the runtime's default one.
// zorer and zorerc on Linux wire it into their ports.
#include "platform/system_information.h"

namespace corvane {

class PosixSystemInformation : public SystemInformation {
public:
    std::string WindowsDirectory() override;
    std::string SystemDirectory() override;
    std::optional<std::string> EnvironmentVariable(const std::string& name) override;
    std::pair<int, int> Version() override;
    int ScreenWidth() override { return 0; }
    int ScreenHeight() override { return 0; }
    int PixelsPerInch() override { return 96; }
    std::uint64_t AvailableMemoryBytes() override;
    LocalTime Now() override;
    LocaleSettings Locale() override { return {}; }
    bool SendMediaCommand(const std::string& command, std::string& reply) override;
    ScreenPoint CursorPosition() override { return {}; }
};

}  // namespace corvane
