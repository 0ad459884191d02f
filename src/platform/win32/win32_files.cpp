/*
 * Answers file queries through the ANSI Windows calls and leaves opening to the shared
 * regular-file functions, keeping no state between calls.
 */
#include "platform/win32/win32_files.h"

#include <windows.h>

#include "platform/regular_file.h"

namespace corvane {

bool Win32Files::FileExists(const std::string& name) {
    if (name.empty()) return false;
    const DWORD attributes = GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string Win32Files::FullPath(const std::string& name) {
    const DWORD needed = GetFullPathNameA(name.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return name;
    std::string path(needed, '\0');
    const DWORD length = GetFullPathNameA(name.c_str(), needed, path.data(), nullptr);
    // The first call's size counts the closing zero, the second's length does not: C:\a.txt gives
    // 9, then 8. Failure, or a path grown in between, empties the string, so the name returns
    // unchanged.
    path.resize(length < needed ? length : 0);
    return path.empty() ? name : path;
}

std::unique_ptr<std::istream> Win32Files::OpenRegularFile(const std::string& name) {
    // Without the qualifier the member would call itself endlessly.
    return corvane::OpenRegularFile(name);
}

std::FILE* Win32Files::OpenRegularForAppending(const std::string& name, std::string& problem) {
    return corvane::OpenRegularForAppending(name, problem);
}

}  // namespace corvane
