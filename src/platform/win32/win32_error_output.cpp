/*
 * Writes to standard error, searching for a handle on the first Write and keeping the outcome,
 * found or not, for later ones.
 */
#include "platform/win32/win32_error_output.h"

#include <windows.h>

namespace corvane {
namespace {

bool Usable(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

Win32ErrorOutput::~Win32ErrorOutput() {
    // A handle from GetStdHandle was not opened here and stays open.
    if (ownsHandle_) CloseHandle(handle_);
}

bool Win32ErrorOutput::Write(const std::string& text) {
    if (!looked_) {
        looked_ = true;
        HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
        // The parent's console is tried only when the program was started without a usable handle.
        if (!Usable(handle) && AttachConsole(ATTACH_PARENT_PROCESS)) {
            handle = CreateFileA("CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
            ownsHandle_ = Usable(handle);
        }
        if (Usable(handle)) handle_ = handle;
    }
    if (handle_ == nullptr) return false;
    DWORD written = 0;
    return WriteFile(handle_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0;
}

}  // namespace corvane
