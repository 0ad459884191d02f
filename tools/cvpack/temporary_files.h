#pragma once
// Files and directories that never outlive their purpose: they are removed on every way
// out, a signal that ends the tool (an interrupt, a request to terminate) included.
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace corvane::cvpack {

// A new file in the target's directory that becomes the target only when it is complete:
// Commit moves it onto the target in one step; until then, and on every failure, the target
// is left as it was and the new file is removed. A target that exists as anything but a
// regular file (a link, a directory, a FIFO, a device) is refused: it is never replaced.
class PendingFile {
public:
    explicit PendingFile(const std::filesystem::path& target);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    void Write(std::string_view bytes);
    void SetPermissions(std::filesystem::perms permissions);
    void Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
};

// A new directory of this user's below the system's temporary directory, removed with
// everything in it when the object goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace corvane::cvpack
