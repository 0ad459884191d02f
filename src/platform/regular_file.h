#pragma once
// Opening a file that is to be read without trusting what its name refers to: a FIFO, a
// device, a socket or a directory is refused at once, so that nothing waits for a writer
// that never comes or reads without end. Used by the ports and by the packaging tool.
#include <istream>
#include <memory>
#include <string>

namespace corvane {

// The regular file that name refers to (links followed), open for reading from its start;
// null when it cannot be opened or is not a regular file.
std::unique_ptr<std::istream> OpenRegularFile(const std::string& name);

}  // namespace corvane
