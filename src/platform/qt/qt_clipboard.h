#pragma once
// The desktop's clipboard, as plain text. What a program puts there stays after it ends
// only where the desktop runs a clipboard manager, as is usual on X11.
#include "platform/clipboard.h"

namespace corvane {

class QtClipboard : public Clipboard {
public:
    std::optional<std::string> Text() override;
    void SetText(const std::string& text) override;
    void Clear() override;
};

}  // namespace corvane
