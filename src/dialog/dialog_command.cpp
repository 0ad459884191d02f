// The DIALOG command: its operation words and the operations on the window itself.
#include <array>

#include "dialog/dialog_commands.h"
#include "dialog/dialog_words.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

constexpr int kCreatePosition = kDialogOperations.PositionOf("CREATE");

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
    consteval Operation(std::string_view word, void (*handler)(Interpreter&))
        : position(kDialogOperations.PositionOf(word)), run(handler) {}
    int position;
    void (*run)(Interpreter&);
};

constexpr std::array kOperationTable{
    Operation{"TITLE", Title},
    Operation{"SET", Set},
    Operation{"FOCUS", Act<ControlActionKind::Focus>},
    Operation{"CLEAR", Clear<false>},
    Operation{"CLEARSEL", Clear<true>},
    Operation{"CLOSE", Close},
    Operation{"CURSOR", Cursor},
    Operation{"HIDE", Act<ControlActionKind::Hide>},
    Operation{"ENABLE", Act<ControlActionKind::Enable>},
    Operation{"DISABLE", Act<ControlActionKind::Disable>},
    Operation{"SHOW", Act<ControlActionKind::Show>},
    Operation{"CREATE", CreateDialog},
    Operation{"POPUP", Popup},
};

const Operation* FindOperation(int position) {
    for (const Operation& operation : kOperationTable) {
        if (operation.position == position) return &operation;
    }
    return nullptr;
}

}  // namespace

bool IsCreateOperation(std::string_view word) {
    return FirstPositionIgnoringCase(kDialogOperations.packed, word) == kCreatePosition;
}

void CommandDialog(Interpreter& in) {
    const std::string word = in.RequireArg();
    const int position = in.MatchKeyword(word, kDialogOperations.packed);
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
