#pragma once
// Regular files on Linux, opened without blocking on what is not one.
#include <string>

namespace corvane {

// A descriptor open for reading (close-on-exec) on the regular file that name refers to,
// links followed; -1 when it cannot be opened or is not a regular file. Names of FIFOs,
// devices and sockets are not even opened.
int OpenRegularForReading(const std::string& name);

}  // namespace corvane
