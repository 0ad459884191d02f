#pragma once
// Files and directories as the script commands and functions need them: copying, moving,
// deleting, dates and attributes, directories, searches and whole-file reads and writes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/file_entries.h"
#include "base/local_time.h"
#include "base/pe_version.h"

namespace corvane {

// The size of a volume, in bytes.
struct VolumeSpace {
    std::uint64_t freeBytes = 0, totalBytes = 0;
};

// The kind of drive a root names, with the platform's codes.
enum class DriveKind {
    Unknown = 0,
    NoRoot = 1,
    Removable = 2,
    Fixed = 3,
    Network = 4,
    CdRom = 5,
    Ram = 6
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Copies a file; with failIfExists an existing destination makes it fail.
    virtual bool CopyOneFile(const std::string& from, const std::string& to, bool failIfExists) = 0;
    // Renames or moves a file; fails when the new name exists.
    virtual bool MoveOneFile(const std::string& from, const std::string& to) = 0;
    virtual bool DeleteOneFile(const std::string& name) = 0;
    // The last-write time of a file that can be opened for writing; nothing otherwise.
    virtual std::optional<LocalTime> WritableFileTime(const std::string& name) = 0;
    virtual bool SetFileTime(const std::string& name, const LocalTime& time) = 0;
    virtual std::optional<std::uint32_t> Attributes(const std::string& name) = 0;
    virtual bool SetAttributes(const std::string& name, std::uint32_t attributes) = 0;

    // Creates one directory; its parent must exist.
    virtual bool MakeDirectory(const std::string& path) = 0;
    virtual bool ChangeDirectory(const std::string& path) = 0;
    // Removes an empty directory.
    virtual bool RemoveEmptyDirectory(const std::string& path) = 0;
    virtual std::string CurrentDirectory() = 0;

    // The entries matching a pattern (wildcards * and ? in its last part) in directory order.
    // Entries that are hidden, system, volume labels or directories are found only when the
    // filter has those of their attributes; read-only and archive entries always are.
    virtual std::vector<FileEntry> Search(const std::string& pattern, std::uint32_t filter) = 0;

    // The whole content of a file, or nothing when it cannot be read.
    virtual std::optional<std::string> ReadWholeFile(const std::string& name) = 0;
    // Replaces a file with the data as one step: a failed write leaves the old file whole.
    virtual bool ReplaceWholeFile(const std::string& name, const std::string& data) = 0;

    // The short (8.3) form of an existing path, or nothing.
    virtual std::optional<std::string> ShortPath(const std::string& path) = 0;
    // The current directory of a drive (a letter), or nothing when there is no such drive.
    virtual std::optional<std::string> DriveCurrentDirectory(char drive) = 0;
    virtual std::optional<VolumeSpace> VolumeSize(const std::string& root) = 0;
    virtual std::optional<std::string> VolumeLabel(const std::string& root) = 0;
    virtual DriveKind DriveType(const std::string& root) = 0;
    // The version texts of a program file; nothing when it has no version resource or no
    // translation in it.
    virtual std::optional<VersionStrings> ReadVersionStrings(const std::string& file) = 0;
};

}  // namespace corvane
