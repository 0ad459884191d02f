/*
 * Runs macros in Windows Help and ends the Windows session, enabling the privilege needed for that
 * just beforehand.
 */
#include "platform/win32/win32_session.h"

#include <windows.h>

namespace corvane {
namespace {

// Failure is not reported: ExitSession calls ExitWindowsEx in either case.
void EnableShutdownPrivilege() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
        return;
    }
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // A privilege's identifier can differ between systems and restarts, so it is looked up by name
    // each time.
    if (LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid)) {
        AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
    }
    CloseHandle(token);
}

}  // namespace

bool Win32Session::RunHelpMacro(const std::string& helpFile, const std::string& macro) {
    return WinHelpA(nullptr, helpFile.c_str(), HELP_COMMAND,
                    reinterpret_cast<ULONG_PTR>(macro.c_str())) != FALSE;
}

void Win32Session::ExitSession(unsigned flags, unsigned reason) {
    EnableShutdownPrivilege();
    ExitWindowsEx(flags, reason);
}

}  // namespace corvane
