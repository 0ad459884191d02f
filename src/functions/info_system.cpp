// SYSINFO, DATETIME, MCI and MOUSEPOS.
#include "functions/conversions.h"
#include "functions/date_format.h"
#include "functions/date_reader.h"
#include "functions/date_time.h"
#include "functions/function_words.h"
#include "functions/info_functions.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

constexpr std::size_t kMaxMediaReply = 254;

// The date and time a DATETIME value names: now, a date text, or a packed file date.
std::optional<LocalTime> DateTimeValue(Interpreter& in, const std::string& value) {
    const LocalTime now = in.ports.system.Now();
    if (value.empty()) return now;
    if (value.find(in.Locale.dateSeparator) != std::string::npos)
        return ReadDateTime(value, in.Locale, now.year);
    return UnpackFileDate(ToInt(value));
}

}  // namespace

void FunctionSysInfo(Interpreter& in) {
    std::string word = in.FuncArg();
    UpperCase(word);
    const int position = word.empty() ? 0 : FirstPosition(kSystemInfoWords.packed, word);
    SystemInformation& system = in.ports.system;
    std::string& result = in.CallResult();
    switch (position) {
        case kSystemInfoWords.PositionOf("WINVER"): {
            const auto [major, minor] = system.Version();
            result = std::to_string(major) + "." + std::to_string(minor);
            break;
        }
        case kSystemInfoWords.PositionOf("SCREENWIDTH"):
            result = std::to_string(system.ScreenWidth());
            break;
        case kSystemInfoWords.PositionOf("SCREENHEIGHT"):
            result = std::to_string(system.ScreenHeight());
            break;
        case kSystemInfoWords.PositionOf("WIN32"):
            result = "1";
            break;
        case kSystemInfoWords.PositionOf("PIXPERIN"):
            result = std::to_string(system.PixelsPerInch());
            break;
        case kSystemInfoWords.PositionOf("FREEMEM"):
            result = std::to_string(system.AvailableMemoryBytes() / 1024);
            break;
        case kSystemInfoWords.PositionOf("CVVER"):
            result.assign(kRuntimeVersion);
            break;
        default:
            in.Fail(RunErrorCode::BadArgumentValue,
                    [&] { return Quoted(word) + " is no SYSINFO word"; });
            break;
    }
}

void FunctionDateTime(Interpreter& in) {
    const std::string format = in.FuncArg();
    const std::string value = in.FuncArg();
    const auto time = DateTimeValue(in, value);
    if (!time)
        in.Fail(RunErrorCode::BadArgumentValue,
                [&] { return Quoted(value) + " is no date and time"; });
    if (in.RunError != 0) return;
    if (format.empty()) {
        IntToText(PackFileDate(*time), in.CallResult());
    } else {
        in.CallResult() = FormatDateTime(format, *time, in.Locale);
    }
}

void FunctionMci(Interpreter& in) {
    const std::string command = in.FuncArg();
    if (command.empty()) {
        in.Fail(RunErrorCode::EmptyFunctionArgument, "the command is empty");
        return;
    }
    std::string reply;
    in.NumberValid = in.ports.system.SendMediaCommand(command, reply);
    if (reply.size() > kMaxMediaReply) reply.resize(kMaxMediaReply);
    in.CallResult() = std::move(reply);
}

void FunctionMousePos(Interpreter& in) {
    std::string letters = in.FuncArgOr("XY");
    UpperCase(letters);
    const ScreenPoint point = in.ports.system.CursorPosition();
    for (const char letter : letters) {
        if (letter == 'X') in.AppendField(std::to_string(point.x));
        if (letter == 'Y') in.AppendField(std::to_string(point.y));
    }
}

}  // namespace corvane
