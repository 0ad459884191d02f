// The commands that the line loop carries out itself: message boxes, the title, sounds,
// help and ending the session.
#include "interp/command_words.h"
#include "interp/commands.h"
#include "interp/interpreter.h"
#include "platform/session.h"
#include "platform/sound.h"

namespace corvane {
namespace {

constexpr int kInformationFlags = 64;
constexpr int kWarningFlags = 48;
constexpr int kMessageBeep = 1;

// The box itself refuses an empty text, with one error that says so.
void ShowArgument(Interpreter& in, int flags) {
    const std::string text = in.NextArg();
    in.ScriptMessageBox(in.ScriptTitle, text, flags);
}

}  // namespace

void CommandInfo(Interpreter& in) {
    ShowArgument(in, kInformationFlags);
}

void CommandWarn(Interpreter& in) {
    ShowArgument(in, kWarningFlags);
}

void CommandTitle(Interpreter& in) {
    const std::string text = in.RequireArg();
    if (!in.Failed()) in.SetApplicationTitle(text);
}

void CommandBeep(Interpreter& in) {
    in.ports.sound.Beep(kMessageBeep);
}

void CommandPlay(Interpreter& in) {
    const std::string file = in.RequireArg();
    const bool synchronous = EqualsIgnoringCase(in.NextArg(), "WAIT");
    // The sound service is called even without a file name; the run then stops with error 2.
    in.ports.sound.PlayWave(in.ResolveScriptFile(file), synchronous);
}

void CommandWinhelp(Interpreter& in) {
    const std::string file = in.RequireArg();
    std::string word = in.RequireArg();
    if (in.Failed()) return;
    std::string macro = "JK(\"";
    if (!word.empty() && word.front() == '=') {
        word.erase(0, 1);
        macro = "JI(\"";
    }
    macro += file + "\",\"" + word + "\")";
    in.NumberValid = in.ports.session.RunHelpMacro(file, macro);
}

void CommandExitwin(Interpreter& in) {
    // The flags of the session's end that each option asks for.
    static constexpr auto kEnds = kExitWinOptions.Bind<unsigned>({
        {"SHUTDOWN", 1},
        {"POWEROFF", 9},
        {"REBOOT", 2},
    });
    std::string option = in.NextArg();
    UpperCase(option);
    int position = FirstPosition(kExitWinOptions.packed, option);
    // An option that is nowhere in the string shuts down; a word found only inside another
    // option asks for nothing.
    if (position == 0) position = kExitWinOptions.PositionOf("SHUTDOWN");
    if (const auto* end = kEnds.Find(position)) in.ports.session.ExitSession(end->value, 0);
}

void CommandStop(Interpreter& in) {
    in.StopFlag = true;
}

void CommandNothing(Interpreter&) {}

}  // namespace corvane
