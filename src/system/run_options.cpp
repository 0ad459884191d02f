// OPTION name, value: the run options.
#include "functions/conversions.h"
#include "interp/interpreter.h"
#include "system/launching.h"
#include "system/system_commands.h"

namespace corvane {

void CommandOption(Interpreter& in) {
    const std::string name = in.RequireArg();
    const int position = in.MatchKeyword(name, "FILENAMESLEEPTIMEFIELDSEPREGBUFPRIORITYSKDELAY");
    const std::string value = in.RequireArg();
    if (in.RunError != 0) return;
    switch (position) {
        case 1:
            in.ShortNames = EqualsIgnoringCase(value, "SHORT");
            break;
        case 9:
            in.SleepTime = ToInt(value);
            break;
        case 18:
            in.FieldSep = value.front();
            break;
        case 26:
            in.RegBufSize = ToInt(value);
            break;
        case 32:
            in.ports.launcher.SetOwnPriority(PriorityClassOf(value));
            break;
        case 40:
            in.KeyDelay = ToInt(value);
            break;
        default:
            in.Fail(RunErrorCode::UnknownWord, [&] { return Quoted(name) + " is no option"; });
            break;
    }
}

}  // namespace corvane
