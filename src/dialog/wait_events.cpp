// WAIT, and the functions EVENT and CLICK that read what the dialog recorded.
#include "base/conversions.h"
#include "dialog/dialog_commands.h"
#include "dialog/dialog_state.h"
#include "dialog/dialog_words.h"
#include "interp/interpreter.h"
#include "platform/clock.h"
#include "platform/user_interface.h"

namespace corvane {

void CommandWait(Interpreter& in) {
    bool forEvent = false;
    bool limited = false;
    std::uint64_t limit = 0;
    std::uint32_t start = 0;
    do {
        const std::string argument = in.NextArg();
        if (EqualsIgnoringCase(argument, kWaitWords.words[0])) {
            forEvent = true;
            continue;
        }
        std::int32_t seconds = ToInt(argument);
        if (seconds < 1) seconds = 1;  // also the value of a text that is not a number
        limit = static_cast<std::uint64_t>(seconds) * 1000;
        start = in.ports.clock.Ticks();
        limited = true;
    } while (in.ArgumentsLeft() && !in.Failed());
    bool ranOut = false;
    for (;;) {
        in.ports.clock.Sleep(in.SleepTime);
        in.ports.ui.ProcessMessagesWhileWaiting();
        // An event that is already there ends the wait on this pass, before the user acts.
        if (!forEvent || in.PendingEvent.empty()) in.ports.dialog.LetUserAct(forEvent && !limited);
        if (in.Debugger != nullptr && !in.Debugger->Waiting()) {
            in.StopFlag = true;
            return;
        }
        ranOut = limited && static_cast<std::uint32_t>(in.ports.clock.Ticks() - start) >= limit;
        if ((forEvent && !in.PendingEvent.empty()) || ranOut) break;
    }
    if (forEvent && ranOut && in.PendingEvent.empty()) {
        in.PendingEvent = event_text::kTimer;
        if (in.Trace.On()) in.Trace.Event(in.PendingEvent);
    }
    if (in.Trace.On()) in.Trace.WaitReturned(in.PendingEvent);
}

void FunctionEvent(Interpreter& in) {
    in.FuncArg();
    in.CallResult() = std::move(in.PendingEvent);
    // A moved-from string may keep its text, and a leftover event would end the next WAIT for
    // EVENT on its first pass.
    in.PendingEvent.clear();
}

// Fields come out in the order of the letters, and reading them does not reset the recorded click.
void FunctionClick(Interpreter& in) {
    std::string letters = in.FuncArgOr("XY");
    UpperCase(letters);
    const DialogForm& form = FormOf(in);
    for (const char letter : letters) {
        switch (letter) {
            case 'B':
                in.AppendField(form.ClickButton);
                break;
            case 'X':
                in.AppendField(IntToText(form.ClickX));
                break;
            case 'Y':
                in.AppendField(IntToText(form.ClickY));
                break;
            case 'R': {
                // Each R takes four more arguments, in the order top, left, bottom, right. The
                // edges count as inside: a click at X 10, Y 20 with 20, 5, 30, 10 adds "1". A
                // click outside adds no field.
                const std::int32_t top = in.FuncIntArg(), left = in.FuncIntArg();
                const std::int32_t bottom = in.FuncIntArg(), right = in.FuncIntArg();
                if (form.ClickY >= top && form.ClickX >= left && bottom >= form.ClickY &&
                    right >= form.ClickX)
                    in.AppendField("1");
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace corvane
