/*
 * Reads and writes single INI values through the Windows profile calls, which take the file name
 * each time, so nothing stays open here.
 */
#include "platform/win32/win32_ini_files.h"

#include <windows.h>

namespace corvane {

std::string Win32IniFiles::ReadValue(const std::string& file, const std::string& section,
                                     const std::string& key, const std::string& fallback) {
    // Room for 255 characters and the terminator; a longer value is cut to 255. The returned
    // length leaves out the terminator.
    char buffer[256];
    const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(),
                                                  buffer, sizeof buffer, file.c_str());
    return std::string(buffer, length);
}

bool Win32IniFiles::WriteValue(const std::string& file, const std::string& section,
                               const std::string& key, const std::string& value) {
    // Windows deletes a key when the value pointer is null. c_str() is never null, so an empty
    // value is stored as an empty entry.
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) !=
           0;
}

}  // namespace corvane
