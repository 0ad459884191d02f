/*
 * Ties the form's event record to the interpreter's own fields and fetches the run's state.
 */
#include "dialog/dialog_state.h"

#include "interp/interpreter.h"

namespace corvane {

DialogState::DialogState(Interpreter& in)
    : DlgForm({in.PendingEvent, in.DroppedFiles, in.Trace}), Targets(in) {}

DialogState& DialogOf(Interpreter& in) {
    return in.DialogFamily.Get(in);
}

}  // namespace corvane
