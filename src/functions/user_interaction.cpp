/*
 * Shows message boxes and an input box for scripts and turns the user's choice into a result. ASK
 * and QUERY share AskWith and differ only in their buttons, while MSGBOX returns the button's
 * number.
 */
#include "functions/user_interaction.h"

#include "base/conversions.h"
#include "interp/interpreter.h"
#include "platform/dialog_ui.h"

namespace corvane {
namespace {

// These follow the Windows message box numbers: 36 is 4 for Yes and No plus 32 for the question
// icon.
constexpr int kYes = 6, kOk = 1;
constexpr int kYesNoQuestion = 36, kOkCancelQuestion = 33;

// Any button but yesButton gives the empty text.
void AskWith(Interpreter& in, int flags, int yesButton) {
    const std::string question = in.FuncArg();
    const int button = in.ScriptMessageBox(in.ScriptTitle, question, flags);
    in.CallResult().assign(button == yesButton ? "1" : "");
}

}  // namespace

void FunctionMsgbox(Interpreter& in) {
    const std::string text = in.FuncArg();
    const std::string caption = in.FuncArgOr(in.ScriptTitle);
    std::int32_t flags = ToInt(in.FuncArgOr("1"));
    // Negative flags become 0, a plain box.
    if (flags < 1) flags = 0;
    const int button = in.ScriptMessageBox(caption, text, flags & 0xFFFF);
    if (!text.empty()) IntToText(button, in.CallResult());  // no box, no button: no result
}

void FunctionAsk(Interpreter& in) {
    AskWith(in, kYesNoQuestion, kYes);
}

void FunctionQuery(Interpreter& in) {
    AskWith(in, kOkCancelQuestion, kOk);
}

void FunctionInput(Interpreter& in) {
    const std::string prompt = in.FuncArg();
    if (prompt.empty()) {
        in.Fail(RunErrorCode::EmptyFunctionArgument, "the prompt is empty");
        return;
    }
    const std::string initial = in.FuncArg();
    std::optional<std::string> answer = in.ports.dialog.InputBox(in.ScriptTitle, prompt, initial);
    // After a cancel the result is the initial text, so only this flag tells it from an unchanged
    // answer.
    in.NumberValid = answer.has_value();
    in.CallResult() = answer ? std::move(*answer) : initial;
}

}  // namespace corvane
