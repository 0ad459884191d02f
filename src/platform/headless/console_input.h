#pragma once
// Standard input of the console runtime, read a line at a time: the answers of the
// scripted user.
#include <cstdio>
#include <optional>
#include <string>

namespace corvane {

class ConsoleInput {
public:
    explicit ConsoleInput(std::FILE* in) : in_(in) {}
    // The next line without its line end; nothing at the end of input.
    std::optional<std::string> ReadLine();

private:
    std::FILE* in_;
};

}  // namespace corvane
