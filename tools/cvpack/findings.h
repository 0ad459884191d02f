#pragma once
// What a check of a script finds: a place in it, how serious it is, and what it says.
#include <cstddef>
#include <string>

namespace corvane::cvpack {

// An error is a fault the runtime certainly stops on when it gets there; a warning is a
// likely mistake that still runs.
enum class Severity { Error, Warning };

struct Finding {
    std::size_t line;  // 0-based index of the script line
    std::size_t byte;  // 0-based index in the line of the place it is about
    Severity severity;
    std::string message;
};

}  // namespace corvane::cvpack
