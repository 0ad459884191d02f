#include "platform/posix/posix_ini_files.h"

#include "base/ini_text.h"
#include "platform/posix/config_directory.h"
#include "platform/posix/file_lock.h"
#include "platform/posix/file_names.h"
#include "platform/posix/posix_file_system.h"

namespace corvane {
namespace {

// The profile's path as a script names it (PosixFileSystem converts it).
std::string ProfilePath(const std::string& file) {
    if (file.find('/') != std::string::npos) return file;
    return ScriptName(ConfigDirectory()) + "/" + file;
}

}  // namespace

std::string PosixIniFiles::ReadValue(const std::string& file, const std::string& section,
                                     const std::string& key, const std::string& fallback) {
    PosixFileSystem files;
    return ReadIniValue(files.ReadWholeFile(ProfilePath(file)), section, key, fallback);
}

bool PosixIniFiles::WriteValue(const std::string& file, const std::string& section,
                               const std::string& key, const std::string& value) {
    if (file.find('/') == std::string::npos && !EnsureConfigDirectory()) return false;
    const std::string path = ProfilePath(file);
    const FileLock lock(DiskName(path));
    if (!lock.Held()) return false;
    PosixFileSystem files;
    const std::optional<std::string> old = files.ReadWholeFile(path);
    const std::string written = SetIniValue(old.value_or(std::string()), section, key, value);
    // A key that holds the value already leaves the file as it is, as on Windows.
    return (old && written == *old) || files.ReplaceWholeFile(path, written);
}

}  // namespace corvane
