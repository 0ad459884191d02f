#include "platform/posix/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace corvane {
namespace {

bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t wrote = write(fd, data.data() + done, data.size() - done);
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// The directory of a file, for the flush that makes the rename itself durable.
std::string DirectoryOf(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

// An existing file keeps its permissions; a new one gets those the umask allows.
mode_t ModeFor(const std::string& name) {
    struct stat old {};
    if (stat(name.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& name, const std::string& data) {
    if (name.empty()) return false;
    // A read-only file is not replaced, as on Windows (root could replace it otherwise).
    struct stat old {};
    if (stat(name.c_str(), &old) == 0 && (old.st_mode & S_IWUSR) == 0) return false;
    std::vector<char> temporary(name.begin(), name.end());
    const std::string suffix = ".cvtmpXXXXXX";
    temporary.insert(temporary.end(), suffix.begin(), suffix.end());
    temporary.push_back('\0');
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    bool ok = fchmod(fd, ModeFor(name)) == 0 && WriteAll(fd, data) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok) ok = std::rename(temporary.data(), name.c_str()) == 0;
    if (!ok) {
        unlink(temporary.data());
        return false;
    }
    const int dirFd = open(DirectoryOf(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

}  // namespace corvane
