#pragma once
// The dialog's run state: the form of the script's one dialog, the form's controls as the
// other families reach them, and whether DLGTYPE asked for a window on top.
#include "dialog/control_targets.h"
#include "dialog/dialog_form.h"

namespace corvane {

class Interpreter;

struct DialogState {
    explicit DialogState(Interpreter& in);

    DialogForm DlgForm;  // the dialog, once DIALOG CREATE made it
    ControlTargets Targets;
    bool OnTopEnabled = false;
};

// The dialog's state of the run, made on first use.
DialogState& DialogOf(Interpreter& in);
inline DialogForm& FormOf(Interpreter& in) {
    return DialogOf(in).DlgForm;
}

}  // namespace corvane
