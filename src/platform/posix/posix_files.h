#pragma once
// Files as the core reads them on Linux: existence, full paths, regular files to read and
// to append to.
// zorer and zorerc on Linux wire it into their ports.
#include "platform/files.h"

namespace corvane {

class PosixFiles : public Files {
public:
    bool FileExists(const std::string& name) override;
    std::string FullPath(const std::string& name) override;
    std::unique_ptr<std::istream> OpenRegularFile(const std::string& name) override;
    std::FILE* OpenRegularForAppending(const std::string& name, std::string& problem) override;
};

}  // namespace corvane
