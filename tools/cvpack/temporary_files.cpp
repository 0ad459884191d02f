#include "temporary_files.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <iostream>
#include <random>
#include <string>
#include <system_error>

#include "system_failure.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "platform/win32/win32_disk_files.h"
#else
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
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

// The files and directories to remove when a signal ends the tool (Ctrl+C, a request to
// terminate): slots that a signal handler reads, so they hold plain pointers to the paths'
// own texts, which stay put while they are registered.
using PathText = const fs::path::value_type*;
std::array<std::atomic<PathText>, 4> removeOnSignal{};

template <typename Remove>
void ForEachRegisteredPath(Remove remove) {
    for (auto& slot : removeOnSignal) {
        if (PathText path = slot.load()) remove(path);
    }
}

// Files first, then the directories that held them.
void RemoveRegisteredPaths() {
#ifdef _WIN32
    ForEachRegisteredPath(DeleteFileW);
    ForEachRegisteredPath(RemoveDirectoryW);
#else
    ForEachRegisteredPath(unlink);
    ForEachRegisteredPath(rmdir);
#endif
}

#ifdef _WIN32
// Runs on a thread of its own; the default handler then ends the process, which closes
// the pending file, and a file deleted while open goes with its last handle.
BOOL WINAPI RemoveOnInterrupt(DWORD) {
    RemoveRegisteredPaths();
    return FALSE;
}

void CatchEndingSignals() {
    SetConsoleCtrlHandler(RemoveOnInterrupt, TRUE);
}

// The handler runs on a thread of its own; there is nothing to hold back.
class EndingSignalsHeld {
public:
    EndingSignalsHeld() {}
};
#else
constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void RemoveAndEnd(int signal) {
    RemoveRegisteredPaths();
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    raise(signal);  // delivered, with its usual effect, once this handler returns
}

// Signals that are ignored (a run under nohup) stay ignored.
void CatchEndingSignals() {
    for (const int signal : kEndingSignals) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        if (current.sa_handler != SIG_DFL) continue;
        struct sigaction action {};
        action.sa_handler = RemoveAndEnd;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

// Holds the ending signals back while a file is made and registered for removal, so that
// one arriving in between is handled once the file can be found.
class EndingSignalsHeld {
public:
    EndingSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : kEndingSignals)
            sigaddset(&held, signal);
        sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
    ~EndingSignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

private:
    sigset_t previous_{};
};
#endif

void CatchEndingSignalsOnce() {
    static const bool caught = (CatchEndingSignals(), true);
    (void)caught;
}

// Registers a path that has just been made; called while the ending signals are held.
void RemoveWhenSignalled(const fs::path& path) {
    for (auto& slot : removeOnSignal) {
        PathText empty = nullptr;
        if (slot.compare_exchange_strong(empty, path.c_str())) return;
    }
}

void ForgetWhenSignalled(const fs::path& path) {
    for (auto& slot : removeOnSignal) {
        PathText mine = path.c_str();
        slot.compare_exchange_strong(mine, nullptr);
    }
}

// Whether the target exists as anything but a regular file: a link, a directory, a FIFO, a
// device. Such a target is never replaced, since the rename would put a file in its place.
bool ExistsAsSomethingElse(const fs::path& target) {
#ifdef _WIN32
    const HANDLE file = CreateFileW(
        target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool regular = IsDiskFile(file) && GetFileInformationByHandle(file, &information) &&
                         (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
    CloseHandle(file);
    return !regular;
#else
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    return fs::exists(status) && !fs::is_regular_file(status);
#endif
}

// Opens a file for writing that did not exist before; nullptr (and errno) on failure.
std::FILE* OpenNewFile(const fs::path& path) {
#ifdef _WIN32
    // Shared for deletion, so that an interrupt can remove it while it is open.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = GetLastError() == ERROR_FILE_EXISTS ? EEXIST : EACCES;
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) CloseHandle(handle);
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
    if (ExistsAsSomethingElse(target)) {
        throw std::runtime_error(target.string() +
                                 " is not a regular file; cvpack replaces only regular files");
    }
    const fs::path directory = target.parent_path();
    CatchEndingSignalsOnce();
    const EndingSignalsHeld held;
    for (int attempt = 0; attempt < kNameAttempts && file_ == nullptr; ++attempt) {
        path_ = directory / ("." + target.filename().string() + "." + RandomTag() + ".tmp");
        file_ = OpenNewFile(path_);
        if (file_ == nullptr && errno != EEXIST) break;
    }
    if (file_ == nullptr) throw SystemFailure("cannot write " + target.string());
    RemoveWhenSignalled(path_);
}

PendingFile::~PendingFile() {
    if (file_ != nullptr) std::fclose(file_);
    if (!committed_) {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    ForgetWhenSignalled(path_);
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
    CatchEndingSignalsOnce();
    const EndingSignalsHeld held;
    std::error_code error;
    const fs::path root = fs::temp_directory_path(error);
    if (error) throw std::runtime_error("no temporary directory: " + error.message());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        path_ = root / ("cvpack-" + RandomTag());
        if (fs::create_directory(path_, error)) {
            fs::permissions(path_, fs::perms::owner_all, error);
            RemoveWhenSignalled(path_);
            return;
        }
        if (error) break;
    }
    throw std::runtime_error("cannot make a temporary directory in " + root.string() +
                             (error ? ": " + error.message() : ""));
}

TemporaryDirectory::~TemporaryDirectory() {
    ForgetWhenSignalled(path_);
    std::error_code error;
    fs::remove_all(path_, error);
    if (error) {
        std::cerr << "cvpack: cannot remove " << path_.string() << ": " << error.message() << '\n';
    }
}

}  // namespace corvane::cvpack
