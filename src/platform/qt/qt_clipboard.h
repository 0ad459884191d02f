#pragma once
// The desktop's clipboard, as plain text. What a program puts there stays after it ends
// only where the desktop runs a clipboard manager, as is usual on X11.
#include "platform/clipboard.h"

namespace corvane {

class QtApplication;

class QtClipboard : public Clipboard {
public:
    explicit QtClipboard(QtApplication& application) : application_(application) {}
    std::optional<std::string> Text() override;
    void SetText(const std::string& text) override;
    void Clear() override;

private:
    QtApplication& application_;
};

}  // namespace corvane
