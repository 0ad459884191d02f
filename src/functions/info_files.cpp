// FILE, NAME, PATH, EXT, SHORTNAME, CURDIR, WINDIR, ENV, VOLINFO and VERINFO.
#include "base/conversions.h"
#include "base/file_entries.h"
#include "functions/info_functions.h"
#include "interp/interpreter.h"
#include "platform/file_system.h"
#include "platform/system_information.h"

namespace corvane {
namespace {

// SHORTNAME drops a longer path whole and leaves the result untouched; a path cut short would name
// something else.
constexpr std::size_t kMaxShortName = 127;
// ENV treats a longer value like a variable that is not set: the result is left alone, not cut.
constexpr std::size_t kMaxEnvironmentValue = 254;

std::string VersionType(const std::optional<std::string>& data) {
    if (!data) return "**";
    if (data->size() < 64) return "??";
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>((*data)[i]));
    };
    // Four bytes from 60 on give the signature's offset, lowest byte first: 80 00 00 00 in hex is
    // 128. The unsigned bytes keep values above 127 from spreading sign bits into the sum.
    const std::uint32_t offset = byte(60) | byte(61) << 8 | byte(62) << 16 | byte(63) << 24;
    if (offset > data->size() || data->size() - offset < 2) return "??";
    const char first = (*data)[offset];
    if (first == 'N') return "NE";
    if (first == 'P') return "PE";
    return "!!";
}

// Null stands for a drive kind without a name; VOLINFO turns it into a failed letter.
const char* DriveTypeName(DriveKind kind) {
    switch (kind) {
        case DriveKind::Removable:
            return "Removable";
        case DriveKind::Fixed:
            return "Fixed";
        case DriveKind::Network:
            return "Network";
        case DriveKind::CdRom:
            return "CD-ROM";
        case DriveKind::Ram:
            return "RAM";
        default:
            return nullptr;
    }
}

}  // namespace

// Only the first match is formatted. Without a match the result stays untouched.
void FunctionFile(Interpreter& in) {
    const std::string pattern = in.FuncArg();
    const FileSelection selection = ParseFileAttributes(in.FuncArg());
    const auto entries = in.ports.fileSystem.Search(pattern, selection.mask);
    if (entries.empty()) return;
    in.CallResult() = FormatFileEntry(selection, in.ports.paths.DirectoryPart(pattern),
                                      entries.front(), in.FieldSep);
}

// Cuts at the first dot, while EXT looks for the last: "archive.tar.gz" has the name "archive" and
// the extension "gz". Without a dot, substr takes the whole file name.
void FunctionName(Interpreter& in) {
    const std::string name = in.FuncArg();
    const std::string_view file = in.ports.paths.FileNamePart(name);
    in.CallResult().assign(file.substr(0, file.find('.')));
}

void FunctionPath(Interpreter& in) {
    const std::string name = in.FuncArg();
    in.CallResult().assign(in.ports.paths.DirectoryPart(name));
}

// Gives at most three characters, so "page.html" yields "htm".
void FunctionExt(Interpreter& in) {
    const std::string name = in.FuncArg();
    const std::string_view file = in.ports.paths.FileNamePart(name);
    const std::size_t dot = file.rfind('.');
    if (dot != std::string_view::npos) in.CallResult().assign(file.substr(dot + 1, 3));
}

void FunctionShortname(Interpreter& in) {
    const auto path = in.ports.fileSystem.ShortPath(in.FuncArg());
    if (path && path->size() <= kMaxShortName) in.CallResult() = *path;
}

// Only the first character of the argument counts as the drive. "@" means no drive, and a drive
// whose directory can't be had also falls back to the current directory.
void FunctionCurdir(Interpreter& in) {
    const char drive = UpperCase(in.FuncArgOr("@").front());
    std::optional<std::string> directory;
    if (drive != '@') directory = in.ports.fileSystem.DriveCurrentDirectory(drive);
    in.CallResult() = directory ? *directory : in.ports.fileSystem.CurrentDirectory();
}

// Only the exact text "S", in either case, selects the system directory; anything else gives the
// Windows directory.
void FunctionWindir(Interpreter& in) {
    std::string letter = in.FuncArgOr("W");
    UpperCase(letter);
    in.CallResult() =
        letter == "S" ? in.ports.system.SystemDirectory() : in.ports.system.WindowsDirectory();
}

void FunctionEnv(Interpreter& in) {
    const auto value = in.ports.system.EnvironmentVariable(in.FuncArg());
    if (value && value->size() <= kMaxEnvironmentValue) in.CallResult() = *value;
}

// Appends one field per known letter, in the order given, and skips unknown letters. A letter
// whose lookup fails adds no field, so the later fields move up.
void FunctionVolinfo(Interpreter& in) {
    std::string where = in.FuncArg();
    if (where.empty()) where = in.ports.fileSystem.CurrentDirectory();
    std::string letters = in.FuncArgOr("N");
    UpperCase(letters);
    // Set once before the loop, so a single failure stays visible through OK even if later letters
    // succeed.
    in.NumberValid = true;
    FileSystem& files = in.ports.fileSystem;
    for (const char letter : letters) {
        if (letter == 'F' || letter == 'S') {
            const auto space = files.VolumeSize(where);
            if (!space) {
                in.NumberValid = false;
                continue;
            }
            // Whole kilobytes, rounded down: 1535 bytes give 1.
            in.AppendField(
                std::to_string((letter == 'F' ? space->freeBytes : space->totalBytes) / 1024));
        } else if (letter == 'N') {
            const auto label = files.VolumeLabel(where);
            if (!label) {
                in.NumberValid = false;
                continue;
            }
            in.AppendField(*label);
        } else if (letter == 'T') {
            const char* type = DriveTypeName(files.DriveType(where));
            if (type == nullptr) {
                in.NumberValid = false;
                continue;
            }
            in.AppendField(type);
        }
    }
}

// The type comes from the file's bytes, and version strings are asked for only if it is NE or PE.
// Otherwise the text letters append the fields of a default-constructed VersionStrings, unlike
// VOLINFO, which leaves a failed field out.
void FunctionVerinfo(Interpreter& in) {
    const std::string file = in.FuncArg();
    if (file.empty()) {
        in.Fail(RunErrorCode::EmptyFunctionArgument, "the file name is empty");
        return;
    }
    const std::string type = VersionType(in.ports.fileSystem.ReadWholeFile(file));
    VersionStrings strings;
    if (type == "NE" || type == "PE") {
        if (auto found = in.ports.fileSystem.ReadVersionStrings(file)) strings = std::move(*found);
    }
    std::string letters = in.FuncArgOr("T");
    UpperCase(letters);
    for (const char letter : letters) {
        switch (letter) {
            case 'T':
                in.AppendField(type);
                break;
            case 'C':
                in.AppendField(strings.companyName);
                break;
            case 'N':
                in.AppendField(strings.originalFilename);
                break;
            case 'V':
                in.AppendField(strings.fileVersion);
                break;
            case 'P':
                in.AppendField(strings.productName);
                break;
            case 'D':
                in.AppendField(strings.fileDescription);
                break;
            case 'X':
                in.AppendField(strings.productVersion);
                break;
            case 'Y':
                in.AppendField(strings.legalCopyright);
                break;
            default:
                break;
        }
    }
}

}  // namespace corvane
