// The DIALOG command: its operation words and the operations on the window itself.
#include <array>

#include "dialog/dialog_commands.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

constexpr std::string_view kOperations =
    "TITLESETFOCUSCLEARCLEARSELCLOSECURSORHIDENABLEDISABLESHOWCREATEPOPUP";
constexpr int kCreatePosition = 58;

void Title(Interpreter& in) {
    const std::string text = in.RequireArg();
    if (in.RunError == 0) in.DlgForm.Ui().SetTitle(text);
}

void Set(Interpreter& in) {
    const std::string name = in.RequireArg();
    if (in.RunError != 0) return;
    const std::string value = in.NextArg();
    if (!SetControlValue(in, name, value))
        in.Fail(RunErrorCode::BadControlName,
                [&] { return Quoted(name) + " names no control that takes a value"; });
}

template <bool selectedOnly>
void Clear(Interpreter& in) {
    const std::string name = in.RequireArg();
    if (in.RunError == 0) ClearControl(in, name, selectedOnly);
}

template <ControlActionKind action>
void Act(Interpreter& in) {
    const std::string name = in.RequireArg();
    if (in.RunError == 0) ControlAction(in, name, action);
}

void Close(Interpreter& in) {
    in.DlgForm.CloseRequested();
}

void Cursor(Interpreter& in) {
    in.DlgForm.Ui().SetWaitCursor(EqualsIgnoringCase(in.NextArg(), "WAIT"));
}

void Popup(Interpreter& in) {
    if (in.DlgForm.PopupMenuIndex > 0) in.DlgForm.Ui().ShowPopupMenu(in.DlgForm.PopupMenuIndex);
}

struct Operation {
    int position;
    void (*run)(Interpreter&);
};

constexpr std::array kOperationTable{
    Operation{1, Title},
    Operation{6, Set},
    Operation{9, Act<ControlActionKind::Focus>},
    Operation{14, Clear<false>},
    Operation{19, Clear<true>},
    Operation{27, Close},
    Operation{32, Cursor},
    Operation{38, Act<ControlActionKind::Hide>},
    Operation{41, Act<ControlActionKind::Enable>},
    Operation{47, Act<ControlActionKind::Disable>},
    Operation{54, Act<ControlActionKind::Show>},
    Operation{kCreatePosition, CreateDialog},
    Operation{64, Popup},
};

const Operation* FindOperation(int position) {
    for (const Operation& operation : kOperationTable) {
        if (operation.position == position) return &operation;
    }
    return nullptr;
}

}  // namespace

void CommandDialog(Interpreter& in) {
    const std::string word = in.RequireArg();
    const int position = in.MatchKeyword(word, kOperations);
    const Operation* operation = FindOperation(position);
    if (position != kCreatePosition && !in.DialogExists) {
        in.Fail(RunErrorCode::NoDialog, [&] {
            return Quoted(word) + (operation ? " needs the dialog" : " is no DIALOG operation") +
                   ", and there is no dialog yet";
        });
        return;
    }
    if (operation != nullptr) {
        operation->run(in);
    } else if (in.RunError == 0) {
        in.FailUnknownOperation("DIALOG", word);
    }
}

}  // namespace corvane
