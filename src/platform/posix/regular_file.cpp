#include "platform/posix/regular_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ios>
#include <streambuf>

#include "platform/regular_file.h"

namespace corvane {
namespace {

// Reads and seeks on a descriptor it owns. A read error is thrown, which the stream turns
// into its bad state, so that a file that cannot be read is told apart from its end.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : fd_(fd) {}
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;
    ~DescriptorBuffer() override { close(fd_); }

protected:
    int_type underflow() override {
        ssize_t got = 0;
        do {
            got = read(fd_, buffer_, sizeof buffer_);
        } while (got < 0 && errno == EINTR);
        if (got < 0) throw std::ios_base::failure("read error");
        if (got == 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + got);
        return traits_type::to_int_type(*gptr());
    }

    pos_type seekoff(off_type offset, std::ios_base::seekdir direction,
                     std::ios_base::openmode) override {
        int whence = SEEK_SET;
        if (direction == std::ios_base::cur) {
            whence = SEEK_CUR;
            offset -= egptr() - gptr();  // what is buffered was read ahead
        } else if (direction == std::ios_base::end) {
            whence = SEEK_END;
        }
        const off_t position = lseek(fd_, static_cast<off_t>(offset), whence);
        setg(buffer_, buffer_, buffer_);
        return position < 0 ? pos_type(off_type(-1)) : pos_type(off_type(position));
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override {
        return seekoff(off_type(position), std::ios_base::beg, mode);
    }

private:
    int fd_;
    char buffer_[65536];
};

// The file systems through which the kernel shows and takes its settings.
constexpr std::array<unsigned long, 13> kKernelFileSystems{
    PROC_SUPER_MAGIC, SYSFS_MAGIC,    DEBUGFS_MAGIC,      TRACEFS_MAGIC,       SECURITYFS_MAGIC,
    SELINUX_MAGIC,    SMACK_MAGIC,    CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC, BPF_FS_MAGIC,
    EFIVARFS_MAGIC,   PSTOREFS_MAGIC, BINFMTFS_MAGIC,
};

bool OnKernelFileSystem(const struct statfs& system) {
    return std::find(kKernelFileSystems.begin(), kKernelFileSystems.end(),
                     static_cast<unsigned long>(system.f_type)) != kKernelFileSystems.end();
}

// Whether an open descriptor is one of a regular file on an ordinary file system.
bool IsOrdinaryFile(int fd) {
    struct stat info {};
    struct statfs system {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && fstatfs(fd, &system) == 0 &&
           !OnKernelFileSystem(system);
}

class DescriptorStream : public std::istream {
public:
    explicit DescriptorStream(int fd) : std::istream(nullptr), buffer_(fd) { rdbuf(&buffer_); }

private:
    DescriptorBuffer buffer_;
};

}  // namespace

int OpenRegularForReading(const std::string& name) {
    struct stat info {};
    if (name.empty() || stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    // The name may have been given to something else since: the open does not wait, and
    // what it opened is looked at again.
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

std::unique_ptr<std::istream> OpenRegularFile(const std::string& name) {
    const int fd = OpenRegularForReading(name);
    if (fd < 0) return nullptr;
    return std::make_unique<DescriptorStream>(fd);
}

std::FILE* OpenRegularForAppending(const std::string& name, std::string& problem) {
    constexpr const char* kNotRegular = "not a regular file";
    // What the name already refers to is looked at before it is opened for writing.
    struct stat info {};
    struct statfs system {};
    if (stat(name.c_str(), &info) == 0 &&
        (!S_ISREG(info.st_mode) ||
         (statfs(name.c_str(), &system) == 0 && OnKernelFileSystem(system)))) {
        problem = kNotRegular;
        return nullptr;
    }
    // The name may have been given to something else since: the open does not wait for a
    // FIFO's reader, and what it opened is looked at again.
    const int fd = open(name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        problem = std::strerror(errno);
        return nullptr;
    }
    if (!IsOrdinaryFile(fd)) {
        close(fd);
        problem = kNotRegular;
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "ab");
    if (file == nullptr) {
        problem = std::strerror(errno);
        close(fd);
    }
    return file;
}

}  // namespace corvane
