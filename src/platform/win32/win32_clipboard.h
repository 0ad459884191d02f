#pragma once
#include "platform/clipboard.h"

namespace corvane {

// The desktop clipboard, in the ANSI text format.
class Win32Clipboard : public Clipboard {
public:
    std::optional<std::string> Text() override;
    void SetText(const std::string& text) override;
    void Clear() override;
};

}  // namespace corvane
