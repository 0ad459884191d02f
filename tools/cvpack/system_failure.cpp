/*
 * Builds an error from a message and errno, copied first because the string work that follows may
 * change it.
 */
#include "system_failure.h"

#include <cerrno>
#include <system_error>

namespace corvane::cvpack {

std::runtime_error SystemFailure(const std::string& message) {
    const int error = errno;
    if (error == 0) return std::runtime_error(message);
    return std::runtime_error(message + ": " + std::generic_category().message(error));
}

}  // namespace corvane::cvpack
