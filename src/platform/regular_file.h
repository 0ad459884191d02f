#pragma once
// Opening a file that is to be read without trusting what its name refers to: a FIFO, a
// device, a socket or a directory is refused at once, so that nothing waits for a writer
// that never comes or reads without end. Used by the ports and by the packaging tool.
#include <cstdio>
#include <istream>
#include <memory>
#include <optional>
#include <string>

namespace corvane {

// The regular file that name refers to (links followed), open for reading from its start;
// null when it cannot be opened or is not a regular file.
std::unique_ptr<std::istream> OpenRegularFile(const std::string& name);

// The regular file that name refers to (links followed), open for appending and created
// when missing; null, with the reason in problem, for anything else. A FIFO, a device, a
// pipe, a socket or a directory is refused without being opened for writing or waited
// for, and so is a file of the kernel's own file systems (/proc, /sys and the like): they
// look like regular files, but what is written to them changes the system's settings.
std::FILE* OpenRegularForAppending(const std::string& name, std::string& problem);

// The bytes of the regular file that name refers to; none when it cannot be opened, is not
// a regular file or cannot be read to its end.
inline std::optional<std::string> ReadRegularFile(const std::string& name) {
    const std::unique_ptr<std::istream> file = OpenRegularFile(name);
    if (!file) return std::nullopt;
    std::string bytes;
    char chunk[65536];
    while (file->read(chunk, sizeof chunk) || file->gcount() > 0)
        bytes.append(chunk, static_cast<std::size_t>(file->gcount()));
    if (file->bad()) return std::nullopt;
    return bytes;
}

}  // namespace corvane
