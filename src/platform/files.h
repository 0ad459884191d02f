#pragma once
// Files as the core needs them.
#include <cstdio>
#include <istream>
#include <memory>
#include <string>

namespace corvane {

class Files {
public:
    virtual ~Files() = default;
    // True when a file (not a directory) of that name exists; relative names are taken
    // against the current directory.
    virtual bool FileExists(const std::string& name) = 0;
    // The full path of a name, relative names taken against the current directory.
    virtual std::string FullPath(const std::string& name) = 0;
    // The regular file a name refers to, open for reading; null when it cannot be opened or
    // is not a regular file (a FIFO, a device, a directory), found out without waiting.
    virtual std::unique_ptr<std::istream> OpenRegularFile(const std::string& name) = 0;
    // The regular file a name refers to, open for appending and created when missing; null,
    // with the reason in problem, when it cannot be opened or is anything else (a FIFO, a
    // device, a directory, a file of the kernel's settings), found out without waiting.
    virtual std::FILE* OpenRegularForAppending(const std::string& name, std::string& problem) = 0;
};

}  // namespace corvane
