#pragma once
// Files on a disk, as against the devices (CON, NUL, COM1 ...), pipes and directories that
// a file name can also open on Windows.
#include <windows.h>

#include <string>

namespace corvane {

// Whether an open handle is one of a file on a disk that is not a directory.
bool IsDiskFile(HANDLE file);

// Whether name opens a file on a disk that is not a directory (it is opened only to look).
bool IsDiskFile(const std::string& name);

}  // namespace corvane
