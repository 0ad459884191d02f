#pragma once
// Errors of the operating system as the tool reports them.
#include <stdexcept>
#include <string>

namespace corvane::cvpack {

// An error with the message followed by the reason the system gave for the call that has
// just failed (errno), when it gave one.
std::runtime_error SystemFailure(const std::string& message);

}  // namespace corvane::cvpack
