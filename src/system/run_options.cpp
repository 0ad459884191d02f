// OPTION name, value: the run options.
#include "functions/conversions.h"
#include "interp/interpreter.h"
#include "system/launching.h"
#include "system/system_commands.h"
#include "system/system_words.h"

namespace corvane {

void CommandOption(Interpreter& in) {
    const std::string name = in.RequireArg();
    const int position = in.MatchKeyword(name, kRunOptions.packed);
    const std::string value = in.RequireArg();
    if (in.RunError != 0) return;
    switch (position) {
        case kRunOptions.PositionOf("FILENAME"):
            in.ShortNames = EqualsIgnoringCase(value, "SHORT");
            break;
        case kRunOptions.PositionOf("SLEEPTIME"):
            in.SleepTime = ToInt(value);
            break;
        case kRunOptions.PositionOf("FIELDSEP"):
            in.FieldSep = value.front();
            break;
        case kRunOptions.PositionOf("REGBUF"):
            in.RegBufSize = ToInt(value);
            break;
        case kRunOptions.PositionOf("PRIORITY"):
            in.ports.launcher.SetOwnPriority(PriorityClassOf(value));
            break;
        case kRunOptions.PositionOf("SKDELAY"):
            in.KeyDelay = ToInt(value);
            break;
        default:
            in.Fail(RunErrorCode::UnknownWord, [&] { return Quoted(name) + " is no option"; });
            break;
    }
}

}  // namespace corvane
