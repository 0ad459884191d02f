#pragma once
// An advisory lock (flock) on a file for one read-modify-write of it, so that programs
// writing the same file at once take turns instead of losing each other's changes. The
// file a name refers to (links followed) is made, empty, when it does not exist yet. Since
// every write replaces the file by a new one, the lock is taken again until it is held on
// the file that the name still refers to.
#include <string>

namespace corvane {

class FileLock {
public:
    // Waits until the lock is held; Held() tells whether that worked (it does not for a
    // name that is no regular file or that cannot be made).
    explicit FileLock(const std::string& name);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace corvane
