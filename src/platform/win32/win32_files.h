#pragma once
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
