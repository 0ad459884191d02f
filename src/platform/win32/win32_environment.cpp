/*
 * Reads the program's path, command line and decimal separator from the system.
 */
#include "platform/win32/win32_environment.h"

#include <windows.h>

namespace corvane {

std::string Win32Environment::ProgramPath() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A full buffer means a cut path, so the size doubles: 300 characters fail at 260 and fit
        // at 520.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::string Win32Environment::CommandLine() { return GetCommandLineA(); }

char Win32Environment::DecimalSeparator() {
    char separator[8] = {};
    // The count includes the terminator.
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) > 1) {
        return separator[0];
    }
    return '.';
}

}  // namespace corvane
