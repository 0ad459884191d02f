// Controls by name: SetControlValue, GetControlValue, ClearControl, ControlAction, the
// function DLGTEXT and the first focus.
#include "base/text.h"
#include "dialog/control_types.h"
#include "dialog/dialog_commands.h"
#include "dialog/dialog_state.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

// The control of that name when the name is an identifier and names a control; -1 else.
int FindControl(Interpreter& in, std::string_view name) {
    // The syntax check comes first, so a text that is no identifier never reaches the lookup.
    if (!IsIdentifier(name)) return -1;
    const int id = FormOf(in).FindComponent(name);
    if (id < 0) return -1;
    return FormOf(in).Components[static_cast<std::size_t>(id)].role == ComponentRole::Control ? id
                                                                                              : -1;
}

// The id must be one that FindControl accepted, as it indexes Components unchecked. The spec is a
// reference into that container, so the result must not be kept across a change to it.
ControlRef RefOf(Interpreter& in, int id) {
    return {in, FormOf(in).Ui(), id, FormOf(in).Components[static_cast<std::size_t>(id)].spec};
}

}  // namespace

// An unknown name gives false without setting an error, which leaves the caller to decide what the
// name means instead.
bool SetControlValue(Interpreter& in, std::string_view name, const std::string& value) {
    const int id = FindControl(in, name);
    if (id < 0) return false;
    const ControlRef control = RefOf(in, id);
    TypeOf(control.spec.kind).set(control, value);
    return true;
}

std::string GetControlValue(Interpreter& in, std::string_view name) {
    std::string value;
    const int id = FindControl(in, name);
    // The id test must stand first: it keeps RefOf from indexing with -1. A type whose get returns
    // false ends in the same error as an unknown name.
    if (id < 0 || !TypeOf(RefOf(in, id).spec.kind).get(RefOf(in, id), value)) {
        in.Fail(RunErrorCode::BadControlName,
                [&] { return Quoted(name) + " names no control with a value"; });
        // The type's get may have written to the text before it returned false; clearing it makes
        // a failed call return an empty text.
        value.clear();
    }
    return value;
}

// What selectedOnly means is left to the type's own clear function; a false from it is reported
// like an unknown name.
void ClearControl(Interpreter& in, std::string_view name, bool selectedOnly) {
    const int id = FindControl(in, name);
    if (id < 0 || !TypeOf(RefOf(in, id).spec.kind).clear(RefOf(in, id), selectedOnly))
        in.Fail(RunErrorCode::BadControlName,
                [&] { return Quoted(name) + " names no control to clear"; });
}

// Names fall into three groups: a text that is no identifier is ignored, an identifier that names
// no component is an error, and a component that is no control is ignored again.
void ControlAction(Interpreter& in, std::string_view name, ControlActionKind action) {
    if (!IsIdentifier(name)) return;
    const int found = FormOf(in).FindComponent(name);
    if (found < 0) {
        in.Fail(RunErrorCode::BadControlName, [&] { return Quoted(name) + " names no control"; });
        return;
    }
    // The second lookup adds the role check, which FindComponent alone does not make.
    const int id = FindControl(in, name);
    if (id < 0) return;  // the file chooser and the DDE conversation have nothing to show
    DialogUi& ui = FormOf(in).Ui();
    const ControlSpec& spec = RefOf(in, id).spec;
    const bool icon = spec.kind == ControlKind::TaskIcon;
    switch (action) {
        case ControlActionKind::Focus:
            // A type that cannot take the input focus is passed over without an error.
            if (TypeOf(spec.kind).windowed) ui.Focus(id);
            break;
        case ControlActionKind::Enable:
        case ControlActionKind::Disable: {
            const bool enable = action == ControlActionKind::Enable;
            // A task icon is switched through SetIconActive instead of SetEnabled; showing and
            // hiding below treat it like the other controls.
            if (icon) {
                ui.SetIconActive(id, enable);
            } else {
                ui.SetEnabled(id, enable);
            }
            break;
        }
        case ControlActionKind::Show:
        case ControlActionKind::Hide:
            ui.SetVisible(id, action == ControlActionKind::Show);
            break;
    }
}

void FocusFirstControl(Interpreter& in) {
    // Only an index above 0 moves the focus; 0 or less leaves it alone.
    if (FormOf(in).FirstFocusIndex > 0) FormOf(in).Ui().Focus(FormOf(in).FirstFocusIndex);
}

void FunctionDlgtext(Interpreter& in) {
    // This check must precede GetControlValue, which goes to the dialog's form without testing
    // that there is one.
    if (!in.DialogExists) {
        in.Fail(RunErrorCode::NoDialog, "there is no dialog yet");
        return;
    }
    const std::string name = in.FuncArg();
    // For a name without a value, GetControlValue has set the error and the result becomes an
    // empty text.
    in.CallResult() = GetControlValue(in, name);
}

}  // namespace corvane
