#include "functions/user_interaction.h"

#include "functions/conversions.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

constexpr int kYes = 6, kOk = 1;
constexpr int kYesNoQuestion = 36, kOkCancelQuestion = 33;
constexpr std::size_t kPatternNameLength = 3;

void AskWith(Interpreter& in, int flags, int yesButton) {
    const std::string question = in.FuncArg();
    const int button = in.ScriptMessageBox(in.ScriptTitle, question, flags);
    in.CallResult().assign(button == yesButton ? "1" : "");
}

// A bare "*.ext" pattern becomes "EXT files (*.ext)|*.ext"; any other filter stays.
std::string FilterFor(const std::string& filter) {
    if (filter.rfind("*.", 0) != 0) return filter;
    std::string name = filter.substr(2, kPatternNameLength);
    UpperCase(name);
    return name + " files (" + filter + ")|" + filter;
}

}  // namespace

void FunctionMsgbox(Interpreter& in) {
    const std::string text = in.FuncArg();
    const std::string caption = in.FuncArgOr(in.ScriptTitle);
    std::int32_t flags = ToInt(in.FuncArgOr("1"));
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
    in.NumberValid = answer.has_value();
    in.CallResult() = answer ? std::move(*answer) : initial;
}

void FunctionFiledlg(Interpreter& in) {
    if (!in.DialogExists) {
        in.Fail(RunErrorCode::NoDialog, "there is no dialog yet");
        return;
    }
    const std::string filter = FilterFor(in.FuncArgOr("All files (*.*)|*.*"));
    const std::string title = in.FuncArgOr("Choose file");
    DialogForm& form = in.DlgForm;
    std::optional<std::string> chosen = form.Ui().ChooseFile(filter, title, form.FileDlgName);
    in.NumberValid = chosen.has_value();
    if (!chosen) return;
    form.FileDlgName = *chosen;
    in.CallResult() = std::move(*chosen);
}

void FunctionDirdlg(Interpreter& in) {
    if (!in.DialogExists) {
        in.Fail(RunErrorCode::NoDialog, "there is no dialog yet");
        return;
    }
    const std::string title = in.FuncArgOr("Choose a directory");
    std::optional<std::string> chosen = in.DlgForm.Ui().ChooseFolder(title);
    in.NumberValid = chosen.has_value();
    if (chosen) in.CallResult() = std::move(*chosen);
}

}  // namespace corvane
