#pragma once
// The system through the Windows services; the locale from the user's settings.
// zorer.exe and zorerc.exe wire it into their ports (win32_services.h).
#include "platform/system_information.h"

namespace corvane {

// The system through the Windows services; the locale from the user's settings.
class Win32SystemInformation : public SystemInformation {
public:
    std::string WindowsDirectory() override;
    std::string SystemDirectory() override;
    std::optional<std::string> EnvironmentVariable(const std::string& name) override;
    std::pair<int, int> Version() override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    int PixelsPerInch() override;
    std::uint64_t AvailableMemoryBytes() override;
    LocalTime Now() override;
    LocaleSettings Locale() override;
    bool SendMediaCommand(const std::string& command, std::string& reply) override;
    ScreenPoint CursorPosition() override;
};

}  // namespace corvane
