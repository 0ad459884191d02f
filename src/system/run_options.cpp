// OPTION name, value: the run options.
#include "base/conversions.h"
#include "interp/interpreter.h"
#include "system/launching.h"
#include "system/system_commands.h"
#include "system/system_words.h"

namespace corvane {
namespace {

// A value other than SHORT, misspelt ones included, turns short names off without an error.
void FileNames(Interpreter& in, const std::string& value) {
    in.ShortNames = EqualsIgnoringCase(value, "SHORT");
}

void SleepTime(Interpreter& in, const std::string& value) {
    in.SleepTime = ToInt(value);
}

// Just the first character counts. front() needs a value that is not empty.
void FieldSeparator(Interpreter& in, const std::string& value) {
    in.FieldSep = value.front();
}

// Stored without a range check; the registry commands handle sizes below 1 themselves.
void RegistryBuffer(Interpreter& in, const std::string& value) {
    in.RegBufSize = ToInt(value);
}

// Takes effect at once through the launcher, while the other options are stored in the interpreter
// for later use.
void Priority(Interpreter& in, const std::string& value) {
    in.ports.launcher.SetOwnPriority(PriorityClassOf(value));
}

void KeyDelay(Interpreter& in, const std::string& value) {
    in.KeyDelay = ToInt(value);
}

constexpr auto kOptions = kRunOptions.Bind<void (*)(Interpreter&, const std::string& value)>({
    {"FILENAME", FileNames},
    {"SLEEPTIME", SleepTime},
    {"FIELDSEP", FieldSeparator},
    {"REGBUF", RegistryBuffer},
    {"PRIORITY", Priority},
    {"SKDELAY", KeyDelay},
});

}  // namespace

void CommandOption(Interpreter& in) {
    const std::string name = in.RequireArg();
    const auto* option = kOptions.Find(in.MatchKeyword(name, kRunOptions.packed));
    const std::string value = in.RequireArg();
    if (in.Failed()) return;
    if (option == nullptr) {
        in.Fail(RunErrorCode::UnknownWord, [&] { return Quoted(name) + " is no option"; });
        return;
    }
    option->value(in, value);
}

}  // namespace corvane
