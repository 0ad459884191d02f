/*
 * Declares the Windows side of the FileSystem interface, from copying and searching to volume and
 * version queries. The class adds no data members, so its calls share no state through the object.
 * Results travel in the return value: a bool for operations that change something, and an optional
 * where an answer may be lacking.
 */
#pragma once
// Files and directories through the Windows file services.
// zorer.exe and zorerc.exe wire it into their ports (win32_services.h).
#include "platform/file_system.h"

namespace corvane {

class Win32FileSystem : public FileSystem {
public:
    bool CopyOneFile(const std::string& from, const std::string& to, bool failIfExists) override;
    bool MoveOneFile(const std::string& from, const std::string& to) override;
    bool DeleteOneFile(const std::string& name) override;
    std::optional<LocalTime> WritableFileTime(const std::string& name) override;
    bool SetFileTime(const std::string& name, const LocalTime& time) override;
    std::optional<std::uint32_t> Attributes(const std::string& name) override;
    bool SetAttributes(const std::string& name, std::uint32_t attributes) override;
    bool MakeDirectory(const std::string& path) override;
    // Windows keeps one current directory for the whole process, so changing it affects how
    // relative names are resolved everywhere.
    bool ChangeDirectory(const std::string& path) override;
    bool RemoveEmptyDirectory(const std::string& path) override;
    std::string CurrentDirectory() override;
    // Matches come back as one complete list, so the caller has no search handle to close.
    std::vector<FileEntry> Search(const std::string& pattern, std::uint32_t filter) override;
    std::optional<std::string> ReadWholeFile(const std::string& name) override;
    bool ReplaceWholeFile(const std::string& name, const std::string& data) override;
    std::optional<std::string> ShortPath(const std::string& path) override;
    std::optional<std::string> DriveCurrentDirectory(char drive) override;
    std::optional<VolumeSpace> VolumeSize(const std::string& root) override;
    std::optional<std::string> VolumeLabel(const std::string& root) override;
    DriveKind DriveType(const std::string& root) override;
    std::optional<VersionStrings> ReadVersionStrings(const std::string& file) override;
};

}  // namespace corvane
