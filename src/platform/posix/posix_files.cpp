/*
 * Turns each script file name into a disk name with DiskName before asking the system; only
 * FullPath hands a path back, converted the other way with ScriptName.
 */
#include "platform/posix/posix_files.h"

#include <filesystem>
#include <system_error>

#include "platform/posix/file_names.h"
#include "platform/regular_file.h"

namespace corvane {

bool PosixFiles::FileExists(const std::string& name) {
    std::error_code error;
    return !name.empty() && std::filesystem::is_regular_file(DiskName(name), error);
}

std::string PosixFiles::FullPath(const std::string& name) {
    std::error_code error;
    return ScriptName(std::filesystem::absolute(DiskName(name), error).lexically_normal().string());
}

std::unique_ptr<std::istream> PosixFiles::OpenRegularFile(const std::string& name) {
    // The qualifier picks the free function; the bare name would find this method and recurse.
    return corvane::OpenRegularFile(DiskName(name));
}

std::FILE* PosixFiles::OpenRegularForAppending(const std::string& name, std::string& problem) {
    return corvane::OpenRegularForAppending(DiskName(name), problem);
}

}  // namespace corvane
