#include "platform/posix/posix_files.h"

#include <filesystem>
#include <system_error>

#include "platform/regular_file.h"

namespace corvane {

bool PosixFiles::FileExists(const std::string& name) {
    std::error_code error;
    return !name.empty() && std::filesystem::is_regular_file(name, error);
}

std::string PosixFiles::FullPath(const std::string& name) {
    std::error_code error;
    return std::filesystem::absolute(name, error).lexically_normal().string();
}

std::unique_ptr<std::istream> PosixFiles::OpenRegularFile(const std::string& name) {
    return corvane::OpenRegularFile(name);
}

std::FILE* PosixFiles::OpenRegularForAppending(const std::string& name, std::string& problem) {
    return corvane::OpenRegularForAppending(name, problem);
}

}  // namespace corvane
