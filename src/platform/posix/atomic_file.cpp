#include "platform/posix/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/temporary_names.h"

namespace corvane {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows for one path
constexpr int kCreateAttempts = 10;

bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t wrote = write(fd, data.data() + done, data.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

std::string DirectoryOf(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

std::string NamePart(const std::string& name) {
    return name.substr(name.rfind('/') + 1);
}

// Removes the temporary file at path if no writer holds it any more: a live writer keeps
// its temporary file locked from creation to rename.
void RemoveIfAbandoned(int dirFd, const char* entry) {
    const int fd = openat(dirFd, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat locked {};
    struct stat named {};
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &locked) == 0 && S_ISREG(locked.st_mode) &&
        fstatat(dirFd, entry, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_ino == locked.st_ino &&
        named.st_dev == locked.st_dev) {
        unlinkat(dirFd, entry, 0);
    }
    close(fd);
}

void RemoveAbandonedTemporaries(const std::string& target) {
    DIR* directory = opendir(DirectoryOf(target).c_str());
    if (directory == nullptr) return;
    const std::string name = NamePart(target);
    while (const dirent* entry = readdir(directory)) {
        if (IsTemporaryNameOf(entry->d_name, name))
            RemoveIfAbandoned(dirfd(directory), entry->d_name);
    }
    closedir(directory);
}

// A new temporary file beside the target, locked by this writer; -1 on failure.
int CreateTemporary(const std::string& target, std::vector<char>& path) {
    // mkostemps fills in the Xs.
    const std::string pattern = TemporaryNameFor(target, std::string(kTemporaryTagLength, 'X'));
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        path.assign(pattern.begin(), pattern.end());
        path.push_back('\0');
        const int fd = mkostemps(path.data(), static_cast<int>(kTemporaryEnd.size()), O_CLOEXEC);
        if (fd < 0) return -1;
        // Another writer clearing abandoned files may have taken it between the two steps.
        struct stat info {};
        if (flock(fd, LOCK_EX) == 0 && fstat(fd, &info) == 0 && info.st_nlink > 0) return fd;
        close(fd);
    }
    return -1;
}

// An existing file keeps its permissions (set-user-ID and set-group-ID dropped), owner and
// group; a new one gets what the umask allows.
bool TakeOverMode(int fd, const struct stat* old) {
    if (old == nullptr) {
        const mode_t mask = umask(0);
        umask(mask);
        return fchmod(fd, 0666 & ~mask) == 0;
    }
    if (fchown(fd, old->st_uid, old->st_gid) != 0) {
        // Only the owner's own groups (and for root, any owner) can be given; the file
        // then belongs to the writer.
    }
    return fchmod(fd, old->st_mode & 07777 & ~static_cast<mode_t>(S_ISUID | S_ISGID)) == 0;
}

void FlushDirectory(const std::string& target) {
    const int dirFd = open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
}

// The file a name refers to once symbolic links are followed (the name itself when it is
// no link); empty when the links go round in a circle or too deep.
std::string FinalTarget(const std::string& name) {
    std::string target = name;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info {};
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
        std::vector<char> link(static_cast<std::size_t>(info.st_size) + 2);
        const ssize_t length = readlink(target.c_str(), link.data(), link.size() - 1);
        if (length <= 0) return {};
        const std::string points(link.data(), static_cast<std::size_t>(length));
        target = points.front() == '/' || target.find('/') == std::string::npos
                     ? points
                     : target.substr(0, target.rfind('/') + 1) + points;
    }
    return {};
}

}  // namespace

bool ReplaceFileAtomically(const std::string& name, const std::string& data) {
    if (name.empty()) return false;
    const std::string target = FinalTarget(name);
    if (target.empty()) return false;
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    // A read-only file is not replaced, as on Windows (root could replace it otherwise).
    if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0)) return false;
    RemoveAbandonedTemporaries(target);
    std::vector<char> temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0) return false;
    bool ok = TakeOverMode(fd, exists ? &old : nullptr) && WriteAll(fd, data) && fsync(fd) == 0;
    if (ok) ok = std::rename(temporary.data(), target.c_str()) == 0;
    if (!ok) unlink(temporary.data());
    close(fd);  // the lock goes only now, once the temporary name is gone
    if (ok) FlushDirectory(target);
    return ok;
}

}  // namespace corvane
