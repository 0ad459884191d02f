// SYSINFO, DATETIME, MCI and MOUSEPOS.
#include "base/conversions.h"
#include "base/date_format.h"
#include "base/date_reader.h"
#include "base/date_time.h"
#include "functions/function_words.h"
#include "functions/info_functions.h"
#include "interp/interpreter.h"
#include "platform/system_information.h"

namespace corvane {
namespace {

// MCI cuts a longer reply to this size, where ENV drops an overlong value.
constexpr std::size_t kMaxMediaReply = 254;

// The date and time a DATETIME value names: now, a date text, or a packed file date.
std::optional<LocalTime> DateTimeValue(Interpreter& in, const std::string& value) {
    // Read even when a value is given, because its year is handed to ReadDateTime along with the
    // date text.
    const LocalTime now = in.ports.system.Now();
    if (value.empty()) return now;
    // The locale's date separator decides how the value is read: with "/" as separator, "12/31" is
    // a date text, while "1234" is taken as a packed number.
    if (value.find(in.Locale.dateSeparator) != std::string::npos)
        return ReadDateTime(value, in.Locale, now.year);
    return UnpackFileDate(ToInt(value));
}

std::string WindowsVersion(SystemInformation& system) {
    const auto [major, minor] = system.Version();
    return std::to_string(major) + "." + std::to_string(minor);
}

std::string ScreenWidth(SystemInformation& system) {
    return std::to_string(system.ScreenWidth());
}

std::string ScreenHeight(SystemInformation& system) {
    return std::to_string(system.ScreenHeight());
}

// The parameter is unused but needed, as the functions in kFigures share one signature.
std::string Win32(SystemInformation&) {
    return "1";
}

std::string PixelsPerInch(SystemInformation& system) {
    return std::to_string(system.PixelsPerInch());
}

// Whole kilobytes, rounded down.
std::string FreeMemory(SystemInformation& system) {
    return std::to_string(system.AvailableMemoryBytes() / 1024);
}

std::string RuntimeVersion(SystemInformation&) {
    return std::string(kRuntimeVersion);
}

// Pairs each word of kSystemInfoWords with the function that produces its text; the names here
// must be spelled as they are there.
constexpr auto kFigures = kSystemInfoWords.Bind<std::string (*)(SystemInformation&)>({
    {"WINVER", WindowsVersion},
    {"SCREENWIDTH", ScreenWidth},
    {"SCREENHEIGHT", ScreenHeight},
    {"WIN32", Win32},
    {"PIXPERIN", PixelsPerInch},
    {"FREEMEM", FreeMemory},
    {"CVVER", RuntimeVersion},
});

}  // namespace

// The word is looked up by where it first occurs in the packed string, so a leading part can
// select too: SCREEN first occurs where SCREENWIDTH begins. An empty word is passed on as position
// 0, which belongs to no word.
void FunctionSysinfo(Interpreter& in) {
    std::string word = in.FuncArg();
    UpperCase(word);
    const auto* figure =
        kFigures.Find(word.empty() ? 0 : FirstPosition(kSystemInfoWords.packed, word));
    if (figure == nullptr) {
        in.Fail(RunErrorCode::BadArgumentValue,
                [&] { return Quoted(word) + " is no SYSINFO word"; });
        return;
    }
    in.CallResult() = figure->value(in.ports.system);
}

void FunctionDatetime(Interpreter& in) {
    const std::string format = in.FuncArg();
    const std::string value = in.FuncArg();
    const auto time = DateTimeValue(in, value);
    if (!time)
        in.Fail(RunErrorCode::BadArgumentValue,
                [&] { return Quoted(value) + " is no date and time"; });
    if (in.Failed()) return;
    if (format.empty()) {
        IntToText(PackFileDate(*time), in.CallResult());
    } else {
        in.CallResult() = FormatDateTime(format, *time, in.Locale);
    }
}

// Success goes to NumberValid, where OK can read it. The reply becomes the result even if the
// command failed.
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

void FunctionMousepos(Interpreter& in) {
    std::string letters = in.FuncArgOr("XY");
    UpperCase(letters);
    // Read once before the loop, so that X and Y belong to the same moment. The letters set the
    // order: "YX" gives y first.
    const ScreenPoint point = in.ports.system.CursorPosition();
    for (const char letter : letters) {
        if (letter == 'X') in.AppendField(std::to_string(point.x));
        if (letter == 'Y') in.AppendField(std::to_string(point.y));
    }
}

}  // namespace corvane
