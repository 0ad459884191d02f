/*
 * Checks whether standard output already leads somewhere and, only if it does not, attaches the
 * parent's console and reopens the C streams on it, leaving a usable input alone.
 */
#include "platform/win32/win32_parity_mode.h"

#include <windows.h>

#include <cstdio>

namespace corvane {
namespace {

bool Usable(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void ConnectStandardStreams() {
    if (Usable(STD_OUTPUT_HANDLE) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!Usable(STD_INPUT_HANDLE)) std::freopen("CONIN$", "r", stdin);
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

}  // namespace corvane
