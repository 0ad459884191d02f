#pragma once
// Standard input of the console runtime, read a line at a time: the answers of the
// scripted user.
#include <cstdio>
#include <optional>
#include <string>

namespace corvane {

class ConsoleInput {
public:
    // No stream is an input that has ended.
    explicit ConsoleInput(std::FILE* in) : in_(in) {}
    // The next line without its line end; nothing at the end of input.
    std::optional<std::string> ReadLine();
    // The line that ReadLine will return next, left in place.
    const std::optional<std::string>& PeekLine();

private:
    std::optional<std::string> ReadFromStream();

    std::FILE* in_;
    std::optional<std::string> peeked_;
    bool hasPeeked_ = false;
};

}  // namespace corvane
