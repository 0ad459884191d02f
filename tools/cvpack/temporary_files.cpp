#include "temporary_files.h"

#include <cerrno>
#include <iostream>
#include <random>
#include <string>
#include <system_error>

#include "system_failure.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace corvane::cvpack {
namespace {

namespace fs = std::filesystem;

// Names are drawn at random; a name that exists already is simply drawn again.
constexpr int kNameAttempts = 100;

std::string RandomTag() {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> digit(0, kDigits.size() - 1);
    std::string tag;
    for (int i = 0; i < 16; ++i)
        tag.push_back(kDigits[digit(source)]);
    return tag;
}

// Opens a file for writing that did not exist before; nullptr (and errno) on failure.
std::FILE* OpenNewFile(const fs::path& path) {
#ifdef _WIN32
    const int fd = _open(path.string().c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                         _S_IREAD | _S_IWRITE);
    std::FILE* file = fd < 0 ? nullptr : _fdopen(fd, "wb");
    if (fd >= 0 && file == nullptr) _close(fd);
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (fd >= 0 && file == nullptr) ::close(fd);
#endif
    return file;
}

// Flushes the file to the disk before it is closed, so that a program renamed into place
// after a crash of the machine is not empty.
bool CloseDurably(std::FILE* file) {
#ifdef _WIN32
    const bool synced = std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
#else
    const bool synced = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
#endif
    const bool closed = std::fclose(file) == 0;
    return synced && closed;
}

}  // namespace

PendingFile::PendingFile(const fs::path& target) : target_(target) {
    const fs::path directory = target.parent_path();
    for (int attempt = 0; attempt < kNameAttempts && file_ == nullptr; ++attempt) {
        path_ = directory / ("." + target.filename().string() + "." + RandomTag() + ".tmp");
        file_ = OpenNewFile(path_);
        if (file_ == nullptr && errno != EEXIST) break;
    }
    if (file_ == nullptr) throw SystemFailure("cannot write " + target.string());
}

PendingFile::~PendingFile() {
    if (file_ != nullptr) std::fclose(file_);
    if (!committed_) {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
}

void PendingFile::Write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        throw SystemFailure("cannot write " + target_.string());
    }
}

void PendingFile::SetPermissions(fs::perms permissions) {
    std::error_code error;
    fs::permissions(path_, permissions, error);
    if (error) throw std::runtime_error("cannot set the mode of " + target_.string());
}

void PendingFile::Commit() {
    std::FILE* file = file_;
    file_ = nullptr;
    if (!CloseDurably(file)) throw SystemFailure("cannot write " + target_.string());
    std::error_code error;
    fs::rename(path_, target_, error);
    if (error) {
        throw std::runtime_error("cannot write " + target_.string() + ": " + error.message());
    }
    committed_ = true;
}

TemporaryDirectory::TemporaryDirectory() {
    std::error_code error;
    const fs::path root = fs::temp_directory_path(error);
    if (error) throw std::runtime_error("no temporary directory: " + error.message());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        path_ = root / ("cvpack-" + RandomTag());
        if (fs::create_directory(path_, error)) {
            fs::permissions(path_, fs::perms::owner_all, error);
            return;
        }
        if (error) break;
    }
    throw std::runtime_error("cannot make a temporary directory in " + root.string() +
                             (error ? ": " + error.message() : ""));
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code error;
    fs::remove_all(path_, error);
    if (error) {
        std::cerr << "cvpack: cannot remove " << path_.string() << ": " << error.message() << '\n';
    }
}

}  // namespace corvane::cvpack
