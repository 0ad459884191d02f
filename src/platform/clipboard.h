#pragma once
// The clipboard as the core needs it: plain text in, plain text out.
#include <optional>
#include <string>

namespace corvane {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The plain text on the clipboard, or nothing when it holds no text.
    virtual std::optional<std::string> Text() = 0;
    // Replaces everything on the clipboard with the text.
    virtual void SetText(const std::string& text) = 0;
    // Empties the clipboard.
    virtual void Clear() = 0;
};

}  // namespace corvane
