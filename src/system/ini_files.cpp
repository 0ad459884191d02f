// INIFILE OPEN | WRITE and the function INIREAD.
#include <string_view>

#include "interp/interpreter.h"
#include "platform/ini_files.h"
#include "system/system_commands.h"
#include "system/system_state.h"
#include "system/system_words.h"

namespace corvane {
namespace {

// While the shared default file is in use, each script keeps to its own group of sections.
std::string SectionName(Interpreter& in, const std::string& section) {
    const SystemState& system = SystemOf(in);
    return system.DefaultIniInUse ? system.IniSectionPrefix + "\\" + section : section;
}

// Names that would write lines of their own into the file, or lose theirs: a line break
// anywhere, a "]" that would end the section's name early, an "=" that would end the key
// early, a key that begins with "[", whose line would read as a section, or with ";", whose
// line would read as a comment, and a NUL, which ends the name early where the name is
// handed on as a C string (the Windows profile API).
bool IsSafeSection(std::string_view section) {
    return section.find_first_of(std::string_view("\r\n]\0", 4)) == std::string_view::npos;
}

bool IsSafeKey(std::string_view key) {
    const std::size_t first = key.find_first_not_of(" \t");
    return key.find_first_of(std::string_view("\r\n=\0", 4)) == std::string_view::npos &&
           (first == std::string_view::npos || (key[first] != '[' && key[first] != ';'));
}

// A value ends at its first line break, which the format has no way to hold, and at a NUL,
// where the Windows profile API ends it.
std::string_view SingleLine(std::string_view value) {
    return value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
}

void Open(Interpreter& in) {
    const std::string name = in.RequireArg();
    if (in.Failed()) return;
    SystemState& system = SystemOf(in);
    system.IniFileName = name;
    system.DefaultIniInUse = false;
}

void Write(Interpreter& in) {
    const std::string section = in.NextArgOr("Default");
    const std::string key = in.RequireArg();
    const std::string value = in.NextArg();
    if (in.Failed()) return;
    const std::string name = SectionName(in, section);
    if (!IsSafeSection(name) || !IsSafeKey(key)) {
        in.NumberValid = false;
        return;
    }
    in.ports.iniFiles.WriteValue(SystemOf(in).IniFileName, name, key,
                                 std::string(SingleLine(value)));
}

constexpr auto kOperations = kIniFileOperations.Bind<void (*)(Interpreter&)>({
    {"OPEN", Open},
    {"WRITE", Write},
});

}  // namespace

void CommandInifile(Interpreter& in) {
    const std::string word = in.RequireArg();
    const auto* operation = kOperations.Find(in.MatchKeyword(word, kIniFileOperations.packed));
    if (operation != nullptr) {
        operation->value(in);
    } else if (!in.Failed()) {
        in.FailUnknownOperation("INIFILE", word);
    }
}

void FunctionIniread(Interpreter& in) {
    const std::string section = in.FuncArgOr("Default");
    const std::string key = in.FuncArg();
    const std::string fallback = in.FuncArg();
    if (key.empty()) {
        in.Fail(RunErrorCode::EmptyFunctionArgument, "the key is empty");
        return;
    }
    in.CallResult() = in.ports.iniFiles.ReadValue(SystemOf(in).IniFileName,
                                                  SectionName(in, section), key, fallback);
}

}  // namespace corvane
