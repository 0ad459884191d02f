// FILE operation, file [, arguments] and DIRECTORY operation, path.
#include "base/conversions.h"
#include "base/date_reader.h"
#include "interp/interpreter.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "system/system_commands.h"
#include "system/system_words.h"

namespace corvane {
namespace {

void Copy(Interpreter& in, const std::string& file) {
    const std::string destination = in.RequireArg();
    const bool warn = EqualsIgnoringCase(in.NextArg(), "WARNOVERWRITE");
    if (in.Failed()) return;
    in.NumberValid = in.ports.fileSystem.CopyOneFile(file, destination, warn);
}

void Rename(Interpreter& in, const std::string& file) {
    const std::string destination = in.RequireArg();
    if (in.Failed()) return;
    in.NumberValid = in.ports.fileSystem.MoveOneFile(file, destination);
}

void Delete(Interpreter& in, const std::string& file) {
    in.NumberValid = in.ports.fileSystem.DeleteOneFile(file);
}

// An empty or invalid date keeps the file's date, an empty or invalid time its time of day.
void SetDate(Interpreter& in, const std::string& file) {
    const std::string dateText = in.NextArg();
    const std::string timeText = in.NextArg();
    // The file's present time is the base that the two arguments change in part. If it cannot be
    // had, NumberValid becomes false and the file is left alone.
    const auto current = in.ports.fileSystem.WritableFileTime(file);
    in.NumberValid = current.has_value();
    if (!current) return;
    LocalTime time = *current;
    if (const auto date = ReadDate(dateText, in.Locale, in.ports.clock.CurrentYear())) {
        time.year = date->year;
        time.month = date->month;
        time.day = date->day;
    }
    if (const auto clock = ReadTimeOfDay(timeText, in.Locale)) {
        time.hour = clock->hour;
        time.minute = clock->minute;
        time.second = clock->second;
    }
    // Rounding goes down, so 45 seconds become 44 and 59 become 58, and the minute never changes.
    time.second -= time.second % 2;  // the packed file date keeps two-second steps
    in.NumberValid = in.ports.fileSystem.SetFileTime(file, time);
}

// Starts from the attributes the file has, so those not named are kept. The letters apply from
// left to right, and a sign holds until the next one, with "+" in force at the start: "H-RA" sets
// hidden, then clears read-only and archive.
void SetAttributes(Interpreter& in, const std::string& file) {
    const std::string letters = in.NextArg();
    const auto read = in.ports.fileSystem.Attributes(file);
    if (!read) {
        in.NumberValid = false;
        return;
    }
    std::uint32_t attributes = *read;
    bool adding = true;
    for (const char letter : letters) {
        std::uint32_t bit = 0;
        switch (UpperCase(letter)) {
            case '+':
                adding = true;
                // A sign only switches the mode; continue skips the step below that applies a bit.
                continue;
            case '-':
                adding = false;
                continue;
            case 'A':
                bit = attribute::kArchive;
                break;
            case 'H':
                bit = attribute::kHidden;
                break;
            case 'R':
                bit = attribute::kReadOnly;
                break;
            case 'S':
                bit = attribute::kSystem;
                break;
            default:
                in.Fail(RunErrorCode::BadArgumentValue, "FILE SETATTR",
                        [&] { return Quoted(std::string(1, letter)) + " is no attribute letter"; });
                // The loop goes on after an unknown letter, so the other letters still take effect
                // and the attributes are still written.
                continue;
        }
        attributes = adding ? (attributes | bit) : (attributes & ~bit);
    }
    in.NumberValid = in.ports.fileSystem.SetAttributes(file, attributes);
}

// Creates the directory, and when that fails its parent chain first, then tries again.
bool CreateChain(Interpreter& in, const std::string& path) {
    // Trying the full path first means that the parents are touched only when this fails. Where
    // "\" is a separator, "C:\a\b" on an empty drive tries "C:\a\b", "C:\a" and "C:", then makes
    // "C:\a" and at last "C:\a\b".
    if (in.ports.fileSystem.MakeDirectory(path)) return true;
    std::size_t cut = std::string::npos;
    // Looks for the last separator, as all before it is the parent. A colon does not count, since
    // what stands before it is a drive letter and not a directory.
    for (std::size_t i = path.size(); i > 0; --i) {
        if (in.ports.paths.IsSeparator(path[i - 1]) && path[i - 1] != ':') {
            cut = i - 1;
            break;
        }
    }
    // Ends the recursion: the path has no parent part, or its only separator is the leading one,
    // so the parent is the root.
    if (cut == std::string::npos || cut == 0) return false;
    // The result is ignored because the parent may fail simply by existing already; the second
    // attempt below decides.
    CreateChain(in, path.substr(0, cut));
    return in.ports.fileSystem.MakeDirectory(path);
}

bool ChangeDirectory(Interpreter& in, const std::string& path) {
    return in.ports.fileSystem.ChangeDirectory(path);
}

bool DeleteDirectory(Interpreter& in, const std::string& path) {
    return in.ports.fileSystem.RemoveEmptyDirectory(path);
}

using FileOperation = void (*)(Interpreter&, const std::string& file);
using DirectoryOperation = bool (*)(Interpreter&, const std::string& path);

constexpr auto kFileActions = kFileOperations.Bind<FileOperation>({
    {"COPY", Copy},
    {"RENAME", Rename},
    {"DELETE", Delete},
    {"SETDATE", SetDate},
    {"SETATTR", SetAttributes},
});

constexpr auto kDirectoryActions = kDirectoryOperations.Bind<DirectoryOperation>({
    {"CREATE", CreateChain},
    {"CHANGE", ChangeDirectory},
    {"DELETE", DeleteDirectory},
});

}  // namespace

void CommandFile(Interpreter& in) {
    const std::string word = in.RequireArg();
    const auto* operation = kFileActions.Find(in.MatchKeyword(word, kFileOperations.packed));
    const std::string file = in.RequireArg();
    if (in.Failed()) return;
    if (operation == nullptr) return in.FailUnknownOperation("FILE", word);
    operation->value(in, file);
}

void CommandDirectory(Interpreter& in) {
    const std::string word = in.RequireArg();
    const auto* operation =
        kDirectoryActions.Find(in.MatchKeyword(word, kDirectoryOperations.packed));
    const std::string path = in.RequireArg();
    bool succeeded = true;
    if (!in.Failed()) {
        if (operation != nullptr) {
            succeeded = operation->value(in, path);
        } else {
            in.FailUnknownOperation("DIRECTORY", word);
        }
    }
    in.NumberValid = succeeded;
}

}  // namespace corvane
