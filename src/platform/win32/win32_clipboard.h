#pragma once
// The desktop clipboard, in the ANSI text format.
// zorer.exe and zorerc.exe wire it into their ports (win32_services.h).
#include "platform/clipboard.h"

namespace corvane {

class Win32Clipboard : public Clipboard {
public:
    std::optional<std::string> Text() override;
    void SetText(const std::string& text) override;
    void Clear() override;
};

}  // namespace corvane
