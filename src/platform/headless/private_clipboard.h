#pragma once
// A clipboard private to the run, for hosts without a desktop clipboard.
#include <optional>
#include <string>

#include "platform/clipboard.h"

namespace corvane {

class PrivateClipboard : public Clipboard {
public:
    std::optional<std::string> Text() override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }
    void Clear() override { text_.reset(); }

private:
    std::optional<std::string> text_;
};

}  // namespace corvane
