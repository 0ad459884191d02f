/*
 * Carries out a script's file operations with Linux system calls and gives the results the shape a
 * Windows script expects: attribute bits, local times, drive kinds. Names come in as the script
 * spells them and are converted by DiskName before a system call sees them; names handed back go
 * through ScriptName. Failures are reported as false, an empty result or NoRoot. No state is kept
 * between calls, but relative names depend on the process's current directory, which
 * ChangeDirectory moves for the whole process.
 */
#include "platform/posix/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "base/pe_version.h"
#include "platform/posix/atomic_file.h"
#include "platform/posix/file_names.h"
#include "platform/posix/regular_file.h"
#include "platform/posix/wildcard_match.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

LocalTime ToLocalTime(std::time_t seconds) {
    std::tm parts{};
    localtime_r(&seconds, &parts);
    // std::tm counts years from 1900 and months from 0, while LocalTime holds the calendar's own
    // numbers: 124 and 0 become 2024 and 1.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

std::uint32_t AttributesOf(std::string_view name, const struct stat& info) {
    std::uint32_t attributes = 0;
    // Only the owner's write bit counts, whoever runs the program; SetAttributes changes the same
    // bit, so the two agree.
    if ((info.st_mode & S_IWUSR) == 0) attributes |= attribute::kReadOnly;
    if (!name.empty() && name.front() == '.') attributes |= attribute::kHidden;
    if (S_ISDIR(info.st_mode)) attributes |= attribute::kDirectory;
    if (S_ISREG(info.st_mode)) attributes |= attribute::kArchive;
    return attributes;
}

bool IsSymbolicLink(int dirFd, const dirent& entry) {
    // Some file systems leave the type unknown in the directory entry; only then is the extra call
    // on the entry itself needed.
    if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_LNK;
    struct stat info {};
    return fstatat(dirFd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

std::string NamePart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool PosixFileSystem::CopyOneFile(const std::string& scriptFrom, const std::string& scriptTo,
                                  bool failIfExists) {
    const std::string from = DiskName(scriptFrom);
    const std::string to = DiskName(scriptTo);
    std::error_code error;
    const auto options =
        failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    // Follows links, so a link to a regular file is copied as that file's content, while
    // directories and devices are refused before the copy starts.
    if (!fs::is_regular_file(from, error)) return false;
    // With the option none, an existing target makes copy_file fail, which is how failIfExists
    // takes effect.
    return fs::copy_file(from, to, options, error) && !error;
}

bool PosixFileSystem::MoveOneFile(const std::string& scriptFrom, const std::string& scriptTo) {
    const std::string from = DiskName(scriptFrom);
    const std::string to = DiskName(scriptTo);
    // The kernel checks for an existing target and renames in one step, so a file that another
    // program creates at the last moment is not overwritten.
    return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

bool PosixFileSystem::DeleteOneFile(const std::string& scriptName) {
    const std::string name = DiskName(scriptName);
    struct stat info {};
    // lstat looks at the link and not at what it names: a link to a directory can be deleted, and
    // unlink then removes the link alone.
    if (lstat(name.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    return unlink(name.c_str()) == 0;
}

std::optional<LocalTime> PosixFileSystem::WritableFileTime(const std::string& scriptName) {
    const std::string name = DiskName(scriptName);
    // Without blocking: a FIFO nobody reads would keep the open waiting for ever.
    const int fd = open(name.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    const bool known = fstat(fd, &info) == 0;
    close(fd);
    if (!known) return std::nullopt;
    return ToLocalTime(info.st_mtime);
}

bool PosixFileSystem::SetFileTime(const std::string& scriptName, const LocalTime& time) {
    const std::string name = DiskName(scriptName);
    std::tm parts{};
    parts.tm_year = time.year - 1900;
    parts.tm_mon = time.month - 1;
    parts.tm_mday = time.day;
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    parts.tm_sec = time.second;
    // Lets mktime work out whether daylight saving time applies on that date; a fixed 0 would
    // shift summer times by an hour in many zones.
    parts.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&parts);
    if (seconds == static_cast<std::time_t>(-1)) return false;
    // The first entry is the access time, which is left alone; the second sets the modification
    // time to a whole second.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
    return utimensat(AT_FDCWD, name.c_str(), times, 0) == 0;
}

std::optional<std::uint32_t> PosixFileSystem::Attributes(const std::string& scriptName) {
    const std::string name = DiskName(scriptName);
    struct stat info {};
    if (stat(name.c_str(), &info) != 0) return std::nullopt;
    return AttributesOf(NamePart(name), info);
}

bool PosixFileSystem::SetAttributes(const std::string& scriptName, std::uint32_t attributes) {
    const std::string name = DiskName(scriptName);
    struct stat info {};
    if (stat(name.c_str(), &info) != 0) return false;
    // Keeps the permission bits together with set-user-ID, set-group-ID and sticky, and drops the
    // file type, which chmod does not take.
    mode_t mode = info.st_mode & 07777;
    if ((attributes & attribute::kReadOnly) != 0) {
        // Takes write permission from everyone: 0664 becomes 0444.
        mode &= static_cast<mode_t>(~(S_IWUSR | S_IWGRP | S_IWOTH));
    } else {
        // Gives write permission back to the owner only, so 0444 becomes 0644; group and others do
        // not regain what an earlier read-only setting took. The other attribute bits have no
        // effect here.
        mode |= S_IWUSR;
    }
    return chmod(name.c_str(), mode) == 0;
}

bool PosixFileSystem::MakeDirectory(const std::string& scriptPath) {
    const std::string path = DiskName(scriptPath);
    return !path.empty() && mkdir(path.c_str(), 0777) == 0;
}

bool PosixFileSystem::ChangeDirectory(const std::string& scriptPath) {
    const std::string path = DiskName(scriptPath);
    return chdir(path.c_str()) == 0;
}

bool PosixFileSystem::RemoveEmptyDirectory(const std::string& scriptPath) {
    const std::string path = DiskName(scriptPath);
    return rmdir(path.c_str()) == 0;
}

std::string PosixFileSystem::CurrentDirectory() {
    std::error_code error;
    // With the error argument, a current directory that has been deleted gives an empty text
    // instead of an exception.
    return ScriptName(fs::current_path(error).string());
}

std::vector<FileEntry> PosixFileSystem::Search(const std::string& pattern, std::uint32_t filter) {
    const std::size_t slash = pattern.rfind('/');
    const std::string directory =
        slash == std::string::npos ? "." : DiskName(pattern.substr(0, slash + 1));
    // Names are matched as the script gets them, the pattern too: a pattern spelled in the
    // page and one spelled in UTF-8 find the same files.
    const std::string namePattern =
        ScriptName(DiskName(slash == std::string::npos ? pattern : pattern.substr(slash + 1)));
    std::vector<FileEntry> entries;
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr) return entries;
    const int dirFd = dirfd(dir);
    while (const dirent* found = readdir(dir)) {
        const std::string name = ScriptName(found->d_name);
        if (!MatchesWildcards(namePattern, name)) continue;
        struct stat info {};
        // Follows links, so size, time and the directory bit are those of the file a link names. A
        // link to nothing fails here and is left out of the result.
        if (fstatat(dirFd, found->d_name, &info, 0) != 0) continue;
        std::uint32_t attributes = AttributesOf(name, info);
        // The data above describes the link's target, so the link itself has to be asked for
        // separately. The bit must be set before the filter looks at the attributes.
        if (IsSymbolicLink(dirFd, *found)) attributes |= attribute::kReparsePoint;
        if (!PassesSearchFilter(attributes, filter)) continue;
        entries.push_back({name, attributes, static_cast<std::uint64_t>(info.st_size),
                           ToLocalTime(info.st_mtime), static_cast<std::uint64_t>(info.st_dev),
                           static_cast<std::uint64_t>(info.st_ino)});
    }
    closedir(dir);
    // Linux lists a directory in no particular order; names in byte order make runs repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
    return entries;
}

std::optional<std::string> PosixFileSystem::ReadWholeFile(const std::string& scriptName) {
    const std::string name = DiskName(scriptName);
    const int fd = OpenRegularForReading(name);
    if (fd < 0) return std::nullopt;
    // Read straight into the text, made as large as the file says it is, and larger when
    // the file has grown meanwhile.
    struct stat info {};
    const auto expected =
        fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    // The one byte extra lets the end be seen without growing: for a 10-byte file the first read
    // can fill 10 of 11 bytes, and the next, with room for 1, returns 0.
    std::string data(expected + 1, '\0');
    std::size_t size = 0;
    ssize_t got = 0;
    for (;;) {
        // A read with no room left would return 0 and look like the end of the file, so the text
        // grows first. Since it never starts empty, doubling always makes room, even for a file
        // that reports size 0.
        if (size == data.size()) data.resize(data.size() * 2);
        got = read(fd, data.data() + size, data.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        size += static_cast<std::size_t>(got);
    }
    data.resize(size);
    close(fd);
    // An error after some successful reads gives no text at all, so a caller cannot take a part
    // for the whole file.
    if (got < 0) return std::nullopt;
    return data;
}

bool PosixFileSystem::ReplaceWholeFile(const std::string& scriptName, const std::string& data) {
    const std::string name = DiskName(scriptName);
    return ReplaceFileAtomically(name, data);
}

std::optional<std::string> PosixFileSystem::ShortPath(const std::string& path) {
    struct stat info {};
    if (path.empty() || stat(DiskName(path).c_str(), &info) != 0) return std::nullopt;
    // The path comes back in the script's own spelling; the converted name serves only to check
    // that it exists.
    return path;
}

std::optional<std::string> PosixFileSystem::DriveCurrentDirectory(char) {
    // Paths have no drive letters here, so there is no directory to report for any of them.
    return std::nullopt;
}

std::optional<VolumeSpace> PosixFileSystem::VolumeSize(const std::string& root) {
    struct statvfs info {};
    if (statvfs(DiskName(root).c_str(), &info) != 0) return std::nullopt;
    const std::uint64_t unit = info.f_frsize;
    // The first figure is the space open to ordinary users, without blocks reserved for root; the
    // second is the whole volume. Both count in f_frsize units: 1000 blocks of 4096 bytes are
    // 4096000 bytes. The 64-bit unit keeps the products from being cut to 32 bits.
    return VolumeSpace{info.f_bavail * unit, info.f_blocks * unit};
}

// Linux volumes carry no label the runtime could read without privileges: a volume that
// exists has the empty label.
std::optional<std::string> PosixFileSystem::VolumeLabel(const std::string& root) {
    struct statvfs info {};
    if (statvfs(DiskName(root).c_str(), &info) != 0) return std::nullopt;
    return std::string();
}

DriveKind PosixFileSystem::DriveType(const std::string& root) {
    struct statfs info {};
    if (statfs(DiskName(root).c_str(), &info) != 0) return DriveKind::NoRoot;
    constexpr long kTmpfs = 0x01021994, kRamfs = 0x858458f6, kIso9660 = 0x9660, kNfs = 0x6969,
                   kSmb = 0x517B, kCifs = static_cast<long>(0xFF534D42),
                   kSmb2 = static_cast<long>(0xFE534D42);
    const long type = static_cast<long>(info.f_type);
    if (type == kTmpfs || type == kRamfs) return DriveKind::Ram;
    if (type == kIso9660) return DriveKind::CdRom;
    if (type == kNfs || type == kSmb || type == kCifs || type == kSmb2) return DriveKind::Network;
    // A type not listed above counts as a fixed disk, removable media with other file systems
    // included.
    return DriveKind::Fixed;
}

std::optional<VersionStrings> PosixFileSystem::ReadVersionStrings(const std::string& file) {
    // The name is passed on as the script spelled it, because ReadWholeFile does the conversion
    // itself.
    const auto data = ReadWholeFile(file);
    if (!data) return std::nullopt;
    return ParseVersionResource(*data);
}

}  // namespace corvane
