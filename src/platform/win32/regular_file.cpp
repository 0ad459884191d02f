/*
 * Opens a file for binary reading only after its name has passed the disk-file check; a refused
 * name and a failed open both give null.
 */
#include "platform/regular_file.h"

#include <windows.h>

#include <fstream>

#include "platform/win32/win32_disk_files.h"

namespace corvane {

std::unique_ptr<std::istream> OpenRegularFile(const std::string& name) {
    if (!IsDiskFile(name)) return nullptr;
    auto file = std::make_unique<std::ifstream>(name, std::ios::binary);
    if (!file->is_open()) return nullptr;
    return file;
}

}  // namespace corvane
