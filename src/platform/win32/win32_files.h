#pragma once
// Files as the core reads them on Windows: existence, full paths, regular files to read and
// to append to, through the Windows file services.
// zorer.exe and zorerc.exe wire it into their ports (win32_services.h).
#include "platform/files.h"

namespace corvane {

class Win32Files : public Files {
public:
    bool FileExists(const std::string& name) override;
    std::string FullPath(const std::string& name) override;
    std::unique_ptr<std::istream> OpenRegularFile(const std::string& name) override;
    std::FILE* OpenRegularForAppending(const std::string& name, std::string& problem) override;
};

}  // namespace corvane
