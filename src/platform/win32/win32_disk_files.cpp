/*
 * Tells files on a disk from devices, pipes and directories by handle type and attributes; the
 * form taking a name opens it and asks the form taking a handle.
 */
#include "platform/win32/win32_disk_files.h"

namespace corvane {

bool IsDiskFile(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION information{};
    return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
           (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool IsDiskFile(const std::string& name) {
    if (name.empty()) return false;
    // No access asked for: devices and pipes open without waiting for anything.
    const HANDLE file =
        CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    // A directory gets this far, because FILE_FLAG_BACKUP_SEMANTICS opens it too.
    const bool disk = IsDiskFile(file);
    CloseHandle(file);
    return disk;
}

}  // namespace corvane
