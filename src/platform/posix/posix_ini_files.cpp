/*
 * Reads and writes single INI values by working on the whole text of the file. ReadValue takes no
 * lock, because a replacement leaves either the old or the new content to be read. WriteValue
 * changes the text under the lock and replaces the file.
 */
#include "platform/posix/posix_ini_files.h"

#include "base/ini_text.h"
#include "platform/posix/atomic_file.h"
#include "platform/posix/config_directory.h"
#include "platform/posix/file_lock.h"
#include "platform/posix/posix_file_system.h"

namespace corvane {
namespace {

constexpr std::size_t kMaxValueLength = 255;

std::string ProfilePath(const std::string& file) {
    if (file.find('/') != std::string::npos) return file;
    return ConfigDirectory() + "/" + file;
}

}  // namespace

std::string PosixIniFiles::ReadValue(const std::string& file, const std::string& section,
                                     const std::string& key, const std::string& fallback) {
    PosixFileSystem files;
    const auto text = files.ReadWholeFile(ProfilePath(file));
    std::string value = fallback;
    if (text) {
        if (auto found = FindIniValue(*text, section, key)) value = std::move(*found);
    }
    // The limit applies to the fallback as well: 300 bytes come back as the first 255.
    if (value.size() > kMaxValueLength) value.resize(kMaxValueLength);
    return value;
}

bool PosixIniFiles::WriteValue(const std::string& file, const std::string& section,
                               const std::string& key, const std::string& value) {
    // The lock can make a missing file but not its directory, so this has to come first.
    if (file.find('/') == std::string::npos && !EnsureConfigDirectory()) return false;
    const std::string path = ProfilePath(file);
    // Held until the replacement is done. If the old text were read before locking, another
    // program's change made in between would be overwritten.
    const FileLock lock(path);
    if (!lock.Held()) return false;
    PosixFileSystem files;
    const std::string old = files.ReadWholeFile(path).value_or(std::string());
    return ReplaceFileAtomically(path, SetIniValue(old, section, key, value));
}

}  // namespace corvane
