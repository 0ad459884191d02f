#include "platform/scripted/console_input.h"

namespace corvane {

std::optional<std::string> ConsoleInput::ReadLine() {
    if (!hasPeeked_) return ReadFromStream();
    hasPeeked_ = false;
    return std::move(peeked_);
}

const std::optional<std::string>& ConsoleInput::PeekLine() {
    if (!hasPeeked_) {
        peeked_ = ReadFromStream();
        hasPeeked_ = true;
    }
    return peeked_;
}

std::optional<std::string> ConsoleInput::ReadFromStream() {
    if (in_ == nullptr) return std::nullopt;
    std::string line;
    int c = std::fgetc(in_);
    if (c == EOF) return std::nullopt;
    while (c != EOF && c != '\n') {
        line += static_cast<char>(c);
        c = std::fgetc(in_);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace corvane
