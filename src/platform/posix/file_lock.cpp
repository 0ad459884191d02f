#include "platform/posix/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace corvane {

FileLock::FileLock(const std::string& name) {
    for (;;) {
        // Not waiting in the open: a FIFO of that name would never let it return.
        const int fd = open(name.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0) return;
        struct stat locked {};
        int status = 0;
        while ((status = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        struct stat named {};
        if (status != 0 || fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            close(fd);
            return;
        }
        if (stat(name.c_str(), &named) == 0 && named.st_dev == locked.st_dev &&
            named.st_ino == locked.st_ino) {
            fd_ = fd;
            return;
        }
        close(fd);  // replaced while this writer waited: lock the new file
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace corvane
