#pragma once
// Files as the core needs them.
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
};

}  // namespace corvane
