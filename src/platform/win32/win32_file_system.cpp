/*
 * Carries out file, directory and volume operations through the ANSI calls of Windows, with
 * failure reported as false, an empty optional or an empty result. No object state links the
 * methods; what they share is the process's current directory and the helpers above them. File
 * times are converted to local time on reading and back to UTC on writing. Replacing a whole file
 * is the longest path: find the real target, clear old temporaries, write a new one beside it,
 * then move it into place.
 */
#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include "platform/temporary_names.h"
#include "platform/win32/win32_disk_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

namespace corvane {
namespace {

// The conversion uses the offset from UTC in force now, not the one at the file's date: with two
// hours ahead, 12:00 UTC becomes 14:00. ToFileTime applies the same rule backwards, so a time read
// and written back keeps its whole seconds.
std::optional<LocalTime> ToLocalTime(const FILETIME& utc) {
    FILETIME local{};
    SYSTEMTIME parts{};
    if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &parts))
        return std::nullopt;
    return LocalTime{parts.wYear, parts.wMonth,  parts.wDay,
                     parts.wHour, parts.wMinute, parts.wSecond};
}

// An impossible date, such as one in month 13, is refused by SystemTimeToFileTime and gives
// nothing.
std::optional<FILETIME> ToFileTime(const LocalTime& time) {
    SYSTEMTIME parts{};
    parts.wYear = static_cast<WORD>(time.year);
    parts.wMonth = static_cast<WORD>(time.month);
    parts.wDay = static_cast<WORD>(time.day);
    parts.wHour = static_cast<WORD>(time.hour);
    parts.wMinute = static_cast<WORD>(time.minute);
    parts.wSecond = static_cast<WORD>(time.second);
    FILETIME local{}, utc{};
    if (!SystemTimeToFileTime(&parts, &local) || !LocalFileTimeToFileTime(&local, &utc))
        return std::nullopt;
    return utc;
}

// Opens existing files only and creates none. Asking for write access makes a read-only file fail
// here, and while the handle is open others may read the file but not write it.
HANDLE OpenForWriting(const std::string& name) {
    return CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The root of the drive a text names: its first letter, a colon and a backslash.
std::string RootOf(const std::string& where) {
    // Empty text stands for drive C. Lower case letters lie 32 above the capitals, so "d:\temp"
    // gives 100 - 32 = 68, the letter D.
    const char letter = where.empty() ? 'C' : where.front();
    return std::string(1,
                       static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 32 : letter)) +
           ":\\";
}

// The value points into the block and is copied out. The stated length can include the terminator,
// so the text ends at the first null, and at that length if there is none. A missing entry gives
// an empty string.
std::string QueryText(const std::vector<char>& block, const std::string& path) {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block.data(), path.c_str(), &value, &length) || value == nullptr) return {};
    const auto* text = static_cast<const char*>(value);
    return std::string(text, strnlen(text, length));
}

// The volume and index of a file, which tell it apart however it is reached.
void SetIdentity(const std::string& path, FileEntry& entry) {
    const HANDLE file =
        CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // An entry that cannot be opened keeps its default volume and index.
    if (file == INVALID_HANDLE_VALUE) return;
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(file, &information)) {
        entry.volume = information.dwVolumeSerialNumber;
        // Joins two 32-bit halves; widening comes before the shift, which would otherwise lose the
        // high half. High 1 and low 5 give 4294967301.
        entry.index = (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
    }
    CloseHandle(file);
}

// The file a whole-file write replaces: the one a name leads to once links are followed, or
// the name itself for a file that does not exist yet. Nothing for a read-only file (Windows
// refuses it; Wine's rename would not) and for what is no file on a disk (a device, a
// pipe, a directory).
std::optional<std::string> ReplaceableTarget(const std::string& name) {
    const HANDLE file =
        CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // A name that cannot be opened is taken for a new file; if it cannot be written there either,
    // creating the temporary fails later.
    if (file == INVALID_HANDLE_VALUE) return name;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool writable = IsDiskFile(file) && GetFileInformationByHandle(file, &information) &&
                          (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
    char path[32768];
    const DWORD length =
        writable ? GetFinalPathNameByHandleA(file, path, sizeof path, VOLUME_NAME_DOS) : 0;
    CloseHandle(file);
    if (!writable) return std::nullopt;
    return length > 0 && length < sizeof path ? std::string(path, length) : name;
}

std::string RandomTag() {
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    // Both bounds are inclusive, hence the size less one.
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string tag;
    for (std::size_t i = 0; i < kTemporaryTagLength; ++i)
        tag.push_back(kLetters[pick(source)]);
    return tag;
}

// A new temporary file beside the target, open for writing and shared with nobody.
HANDLE CreateTemporary(const std::string& target, std::string& path) {
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        path = TemporaryNameFor(target, RandomTag());
        // CREATE_NEW checks and creates in one step, so an existing file is never opened or
        // overwritten.
        const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        // Only a name already taken is worth another tag; other errors, such as a missing
        // directory, end the attempts at once.
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

// Must run before the new temporary is created, so that it sees only those of other writers.
void RemoveAbandonedTemporaries(const std::string& target) {
    // Keeps the separator: "C:\a\b.txt" splits into "C:\a\" and "b.txt". Without a separator, npos
    // + 1 wraps to 0 and the directory is empty.
    const std::string directory = target.substr(0, target.find_last_of("\\/:") + 1);
    const std::string name = target.substr(directory.size());
    WIN32_FIND_DATAA found{};
    const std::string pattern = TemporaryNameFor(target, std::string(kTemporaryTagLength, '?'));
    const HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        // The wildcard search is looser than the naming rule, since it also matches short names,
        // so each name is checked again before anything is deleted.
        if (IsTemporaryNameOf(found.cFileName, name))
            ::DeleteFileA((directory + found.cFileName).c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

// Writes at most 1 MiB at a time, which keeps each count within a DWORD; 2.5 MiB take three writes
// if each is complete. Empty data succeeds without a write.
bool WriteAll(HANDLE file, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1u << 20));
        DWORD wrote = 0;
        // A write that reports success but no bytes counts as failure, or the loop would never
        // end.
        if (!WriteFile(file, data.data() + done, chunk, &wrote, nullptr) || wrote == 0)
            return false;
        done += wrote;
    }
    return true;
}

}  // namespace

bool Win32FileSystem::CopyOneFile(const std::string& from, const std::string& to,
                                  bool failIfExists) {
    return ::CopyFileA(from.c_str(), to.c_str(), failIfExists ? TRUE : FALSE) != 0;
}

// MoveFileA refuses a target that already exists, unlike the replacing move in ReplaceWholeFile.
bool Win32FileSystem::MoveOneFile(const std::string& from, const std::string& to) {
    return ::MoveFileA(from.c_str(), to.c_str()) != 0;
}

bool Win32FileSystem::DeleteOneFile(const std::string& name) {
    return ::DeleteFileA(name.c_str()) != 0;
}

// Gives the time only of a file that could be written to now, because the handle is opened for
// writing.
std::optional<LocalTime> Win32FileSystem::WritableFileTime(const std::string& name) {
    const HANDLE file = OpenForWriting(name);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    FILETIME written{};
    const bool known = GetFileTime(file, nullptr, nullptr, &written) != 0;
    CloseHandle(file);
    if (!known) return std::nullopt;
    return ToLocalTime(written);
}

bool Win32FileSystem::SetFileTime(const std::string& name, const LocalTime& time) {
    // Converted first, so a bad date fails before the file is touched.
    const auto utc = ToFileTime(time);
    if (!utc) return false;
    const HANDLE file = OpenForWriting(name);
    if (file == INVALID_HANDLE_VALUE) return false;
    // The two nulls leave the creation and access times as they are.
    const bool done = ::SetFileTime(file, nullptr, nullptr, &*utc) != 0;
    CloseHandle(file);
    return done;
}

std::optional<std::uint32_t> Win32FileSystem::Attributes(const std::string& name) {
    const DWORD attributes = GetFileAttributesA(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributes;
}

bool Win32FileSystem::SetAttributes(const std::string& name, std::uint32_t attributes) {
    return SetFileAttributesA(name.c_str(), attributes) != 0;
}

bool Win32FileSystem::MakeDirectory(const std::string& path) {
    return CreateDirectoryA(path.c_str(), nullptr) != 0;
}

bool Win32FileSystem::ChangeDirectory(const std::string& path) {
    return SetCurrentDirectoryA(path.c_str()) != 0;
}

bool Win32FileSystem::RemoveEmptyDirectory(const std::string& path) {
    return RemoveDirectoryA(path.c_str()) != 0;
}

std::string Win32FileSystem::CurrentDirectory() {
    char buffer[MAX_PATH + 1];
    const DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
    // When the buffer is too small the call returns the size it needs, so a length beyond the
    // buffer is no valid text.
    return length > 0 && length < sizeof buffer ? std::string(buffer, length) : std::string();
}

std::vector<FileEntry> Win32FileSystem::Search(const std::string& pattern, std::uint32_t filter) {
    std::vector<FileEntry> entries;
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return entries;
    // The search returns bare names, so the pattern's directory is needed to open an entry again.
    const std::string directory = pattern.substr(0, pattern.find_last_of("\\/:") + 1);
    do {
        // In a do loop, continue goes on to the condition, so a skipped entry still moves the
        // search forward.
        if (!PassesSearchFilter(found.dwFileAttributes, filter)) continue;
        FileEntry entry;
        entry.name = found.cFileName;
        entry.attributes = found.dwFileAttributes;
        entry.size = (static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
        // A time that cannot be converted becomes the default one and does not drop the entry.
        entry.lastWrite = ToLocalTime(found.ftLastWriteTime).value_or(LocalTime{});
        // Only directories are opened for their identity; other entries keep the defaults.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            SetIdentity(directory + found.cFileName, entry);
        entries.push_back(std::move(entry));
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return entries;
}

// An empty file gives an empty string, which differs from the missing value of a failure. Sharing
// for writing lets a file be read while another program has it open for writing.
std::optional<std::string> Win32FileSystem::ReadWholeFile(const std::string& name) {
    const HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    // Reading a console or a pipe could wait for input without end.
    if (!IsDiskFile(file)) {
        CloseHandle(file);
        return std::nullopt;
    }
    std::string data;
    char buffer[65536];
    DWORD got = 0;
    bool ok = true;
    // The end of the file is a successful read of no bytes. A failed read also ends the loop, and
    // what was read so far is then thrown away.
    while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0)
        data.append(buffer, got);
    CloseHandle(file);
    if (!ok) return std::nullopt;
    return data;
}

// The new content goes to NAME.corvane-XXXXXX.tmp beside the file, which is moved over it
// once complete; one left by a killed writer is cleared by the next write (a file still
// open by a live writer cannot be deleted). A symbolic link is followed to the file it
// names, which is replaced; the link stays.
bool Win32FileSystem::ReplaceWholeFile(const std::string& name, const std::string& data) {
    const std::optional<std::string> target = ReplaceableTarget(name);
    if (!target) return false;
    RemoveAbandonedTemporaries(*target);
    std::string temporary;
    const HANDLE file = CreateTemporary(*target, temporary);
    if (file == INVALID_HANDLE_VALUE) return false;
    // The content is flushed before the move, so that the name does not come to stand for data not
    // yet on the disk.
    bool ok = WriteAll(file, data) && FlushFileBuffers(file);
    // The temporary is shared with nobody, this process included, so it has to be closed before it
    // can be moved.
    CloseHandle(file);
    ok = ok && MoveFileExA(temporary.c_str(), target->c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    // After a failure the old file still has its old content, and only the temporary has to go.
    if (!ok) ::DeleteFileA(temporary.c_str());
    return ok;
}

std::optional<std::string> Win32FileSystem::ShortPath(const std::string& path) {
    char buffer[128];
    const DWORD length = GetShortPathNameA(path.c_str(), buffer, sizeof buffer);
    // A result of 128 or more is the size needed, not a path, so short paths above 127 characters
    // give nothing.
    if (length == 0 || length >= sizeof buffer) return std::nullopt;
    return std::string(buffer, length);
}

// Windows remembers a directory for each drive, and changing to a bare "D:" leads to it. The
// current directory belongs to the whole process, so the previous one is set again before
// returning.
std::optional<std::string> Win32FileSystem::DriveCurrentDirectory(char drive) {
    const std::string here = CurrentDirectory();
    const std::string name = std::string(1, drive) + ":";
    if (!SetCurrentDirectoryA(name.c_str())) return std::nullopt;
    std::string there = CurrentDirectory();
    SetCurrentDirectoryA(here.c_str());
    return there;
}

std::optional<VolumeSpace> Win32FileSystem::VolumeSize(const std::string& root) {
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    if (!GetDiskFreeSpaceA(RootOf(root).c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters,
                           &totalClusters))
        return std::nullopt;
    // Widened before multiplying: 8 sectors of 512 bytes make a cluster of 4096, and 2000000 of
    // those are 8192000000 bytes, more than 32 bits hold.
    const std::uint64_t cluster = std::uint64_t{sectorsPerCluster} * bytesPerSector;
    return VolumeSpace{cluster * freeClusters, cluster * totalClusters};
}

// A volume without a label gives an empty string; nothing is returned when the volume cannot be
// read, as with an empty drive.
std::optional<std::string> Win32FileSystem::VolumeLabel(const std::string& root) {
    char label[MAX_PATH + 1];
    if (!GetVolumeInformationA(RootOf(root).c_str(), label, sizeof label, nullptr, nullptr, nullptr,
                               nullptr, 0))
        return std::nullopt;
    return std::string(label);
}

DriveKind Win32FileSystem::DriveType(const std::string& root) {
    const UINT type = GetDriveTypeA(RootOf(root).c_str());
    // The cast relies on DriveKind having the same numbers as the DRIVE_ constants, so the two
    // must stay in step.
    return type <= DRIVE_RAMDISK ? static_cast<DriveKind>(type) : DriveKind::Unknown;
}

std::optional<VersionStrings> Win32FileSystem::ReadVersionStrings(const std::string& file) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
    if (size == 0) return std::nullopt;
    std::vector<char> block(size);
    if (!GetFileVersionInfoA(file.c_str(), 0, size, block.data())) return std::nullopt;
    void* value = nullptr;
    UINT length = 0;
    // The strings are filed under a language and code page, two 16-bit words, hence the 4 bytes at
    // least. Only the first pair is used.
    if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length) || length < 4)
        return std::nullopt;
    const auto* words = static_cast<const WORD*>(value);
    char key[40];
    // Words 0x0409 and 0x04E4 give the key "\StringFileInfo\040904E4\" for the names below; a name
    // not found there leaves its field empty.
    std::snprintf(key, sizeof key, "\\StringFileInfo\\%04X%04X\\", words[0], words[1]);
    VersionStrings strings;
    strings.companyName = QueryText(block, std::string(key) + "CompanyName");
    strings.originalFilename = QueryText(block, std::string(key) + "OriginalFilename");
    strings.fileVersion = QueryText(block, std::string(key) + "FileVersion");
    strings.productName = QueryText(block, std::string(key) + "ProductName");
    strings.fileDescription = QueryText(block, std::string(key) + "FileDescription");
    strings.productVersion = QueryText(block, std::string(key) + "ProductVersion");
    strings.legalCopyright = QueryText(block, std::string(key) + "LegalCopyright");
    return strings;
}

}  // namespace corvane
