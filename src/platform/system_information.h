#pragma once
// What scripts may ask about the system around them: its directories, environment,
// version, screen, memory, clock, locale, media devices and the mouse cursor.
#include <cstdint>
#include <optional>
#include <string>

#include "base/local_time.h"
#include "base/locale_settings.h"

namespace corvane {

struct ScreenPoint {
    int x = 0, y = 0;
};

class SystemInformation {
public:
    virtual ~SystemInformation() = default;
    virtual std::string WindowsDirectory() = 0;
    virtual std::string SystemDirectory() = 0;
    virtual std::optional<std::string> EnvironmentVariable(const std::string& name) = 0;
    // The major and minor version of the operating system.
    virtual std::pair<int, int> Version() = 0;
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    virtual int PixelsPerInch() = 0;
    virtual std::uint64_t AvailableMemoryBytes() = 0;
    virtual LocalTime Now() = 0;
    virtual LocaleSettings Locale() = 0;
    // Sends a command string to the media control interface: true with its reply, or false
    // with the interface's error text.
    virtual bool SendMediaCommand(const std::string& command, std::string& reply) = 0;
    virtual ScreenPoint CursorPosition() = 0;
};

}  // namespace corvane
