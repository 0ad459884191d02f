// INIFILE OPEN | WRITE and the function INIREAD.
#include "interp/interpreter.h"
#include "system/system_commands.h"

namespace corvane {
namespace {

// While the shared default file is in use, each script keeps to its own group of sections.
std::string SectionName(const Interpreter& in, const std::string& section) {
    return in.DefaultIniInUse ? in.IniSectionPrefix + "\\" + section : section;
}

}  // namespace

void CommandIniFile(Interpreter& in) {
    const std::string word = in.RequireArg();
    const int position = in.MatchKeyword(word, "OPENWRITE");
    switch (position) {
        case 1: {
            const std::string name = in.RequireArg();
            if (in.RunError != 0) return;
            in.IniFileName = name;
            in.DefaultIniInUse = false;
            break;
        }
        case 5: {
            const std::string section = in.NextArgOr("Default");
            const std::string key = in.RequireArg();
            const std::string value = in.NextArg();
            if (in.RunError != 0) return;
            in.ports.profiles.WriteValue(in.IniFileName, SectionName(in, section), key, value);
            break;
        }
        default:
            if (in.RunError == 0) in.FailUnknownOperation("INIFILE", word);
            break;
    }
}

void FunctionIniRead(Interpreter& in) {
    const std::string section = in.FuncArgOr("Default");
    const std::string key = in.FuncArg();
    const std::string fallback = in.FuncArg();
    if (key.empty()) {
        in.Fail(RunErrorCode::EmptyFunctionArgument, "the key is empty");
        return;
    }
    in.CallResult() =
        in.ports.profiles.ReadValue(in.IniFileName, SectionName(in, section), key, fallback);
}

}  // namespace corvane
