// FILEDLG and DIRDLG: the file and folder choosers, which the dialog's form owns.
#include "base/text.h"
#include "dialog/dialog_commands.h"
#include "dialog/dialog_state.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

constexpr std::size_t kPatternNameLength = 3;

// A bare "*.ext" pattern becomes "EXT files (*.ext)|*.ext"; any other filter stays.
std::string FilterFor(const std::string& filter) {
    if (filter.rfind("*.", 0) != 0) return filter;
    // At most three characters form the name while the pattern stays whole: "*.html" gives "HTM
    // files (*.html)|*.html".
    std::string name = filter.substr(2, kPatternNameLength);
    UpperCase(name);
    return name + " files (" + filter + ")|" + filter;
}

}  // namespace

void FunctionFiledlg(Interpreter& in) {
    if (!in.DialogExists) {
        in.Fail(RunErrorCode::NoDialog, "there is no dialog yet");
        return;
    }
    const std::string filter = FilterFor(in.FuncArgOr("All files (*.*)|*.*"));
    const std::string title = in.FuncArgOr("Choose file");
    DialogForm& form = FormOf(in);
    // The stored name goes to the chooser and is replaced once a file is chosen, so the next call
    // passes that choice.
    std::optional<std::string> chosen = form.Ui().ChooseFile(filter, title, form.FileDlgName);
    // NumberValid tells the script whether something was chosen; without a choice the call result
    // is not set here.
    in.NumberValid = chosen.has_value();
    if (!chosen) return;
    // This copy must come before the move below, which gives the text away.
    form.FileDlgName = *chosen;
    in.CallResult() = std::move(*chosen);
}

// Works as FunctionFiledlg does, but keeps no choice for the next call.
void FunctionDirdlg(Interpreter& in) {
    if (!in.DialogExists) {
        in.Fail(RunErrorCode::NoDialog, "there is no dialog yet");
        return;
    }
    const std::string title = in.FuncArgOr("Choose a directory");
    std::optional<std::string> chosen = FormOf(in).Ui().ChooseFolder(title);
    in.NumberValid = chosen.has_value();
    if (chosen) in.CallResult() = std::move(*chosen);
}

}  // namespace corvane
