#include "platform/regular_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <fstream>

#include "platform/win32/win32_disk_files.h"

namespace corvane {
namespace {

// The system's own words for the last error, without the line end it closes them with.
std::string LastErrorText() {
    char text[256] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, GetLastError(), 0, text, sizeof text, nullptr);
    std::string message(text, length);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.'))
        message.pop_back();
    return message.empty() ? std::string("cannot be opened") : message;
}

// Whether name opens something that is not a file on a disk: a device, a pipe or a
// directory. A missing name is none of them.
bool NamesOtherThanDiskFile(const std::string& name) {
    const HANDLE probe =
        CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return false;
    const bool disk = IsDiskFile(probe);
    CloseHandle(probe);
    return !disk;
}

}  // namespace

std::unique_ptr<std::istream> OpenRegularFile(const std::string& name) {
    if (!IsDiskFile(name)) return nullptr;
    auto file = std::make_unique<std::ifstream>(name, std::ios::binary);
    if (!file->is_open()) return nullptr;
    return file;
}

std::FILE* OpenRegularForAppending(const std::string& name, std::string& problem) {
    constexpr const char* kNotRegular = "not a regular file";
    // What the name already refers to is looked at without access before it is opened for
    // writing: opening a device or a pipe for writing can wait or act on it.
    if (name.empty() || NamesOtherThanDiskFile(name)) {
        problem = kNotRegular;
        return nullptr;
    }
    const HANDLE handle =
        CreateFileA(name.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        problem = LastErrorText();
        return nullptr;
    }
    if (!IsDiskFile(handle)) {
        CloseHandle(handle);
        problem = kNotRegular;
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_APPEND | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        problem = "cannot be opened";
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, "ab");
    if (file == nullptr) {
        _close(fd);
        problem = "cannot be opened";
    }
    return file;
}

}  // namespace corvane
