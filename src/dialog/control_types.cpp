// The table of control types and what their items share: placing and words.
#include "dialog/control_types.h"

#include <array>

#include "base/text.h"
#include "dialog/dialog_state.h"
#include "dialog/item_params.h"
#include "dialog/styles.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

// Sets the flag of the first word equal to the parameter, ignoring case. Flags are only ever
// switched on here, so repeating a word does no harm.
bool MatchWord(ControlSpec& spec, std::string_view param, std::span<const ControlWord> words) {
    for (const auto& [word, flag] : words) {
        if (EqualsIgnoringCase(param, word)) {
            spec.*flag = true;
            return true;
        }
    }
    return false;
}

// A style name or a word; false when the parameter is neither.
bool TakeStyleOrWord(ControlBuild& control, std::string_view param, bool colours, bool alignment,
                     std::span<const ControlWord> words) {
    return ApplyNamedStyle(control.in, param, control.spec.look, colours, alignment) ||
           MatchWord(control.spec, param, words);
}

}  // namespace

const ControlType& TypeOf(ControlKind kind) {
    for (const ControlType* type : kControlTypes) {
        if (type->kind == kind) return *type;
    }
    return kTextType;
}

// The name is stored only after both checks, so on false the spec keeps its earlier name and the
// caller has to stop building.
bool TakeControlName(ControlBuild& control, const std::string& name) {
    if (!IsIdentifier(name)) {
        control.in.Fail(RunErrorCode::BadControlName, kDialogCreate,
                        [&] { return Quoted(name) + " is no control name"; });
        return false;
    }
    if (FormOf(control.in).FindComponent(name) >= 0) {
        control.in.Fail(RunErrorCode::ControlNotMade, kDialogCreate,
                        [&] { return "the name " + Quoted(name) + " is taken"; });
        return false;
    }
    control.spec.name = name;
    return true;
}

// The message quotes the control's name, so the name must have been taken before any style or word
// is read.
void FailItemWord(ControlBuild& control, std::string_view param) {
    control.in.Fail(RunErrorCode::BadItemWord, kDialogCreate, [&] {
        return Quoted(param) + " is no style and no word of control " + Quoted(control.spec.name);
    });
}

// Each read takes the next parameter, so the statements must keep the item's order, with top
// before left. An item with empty numbers lands at 10, 10 in the default size its type passes in.
bool PlaceControl(ControlBuild& control, int defaultWidth, int defaultHeight) {
    if (!TakeControlName(control, control.params.NextParam())) return false;
    ControlSpec& spec = control.spec;
    spec.top = control.params.NextIntParam(10);
    spec.left = control.params.NextIntParam(10);
    spec.width = control.params.NextIntParam(defaultWidth);
    spec.height = control.params.NextIntParam(defaultHeight);
    return true;
}

void ReadWords(ControlBuild& control, bool colours, bool alignment,
               std::span<const ControlWord> words) {
    while (!control.params.Empty()) {
        const std::string param = control.params.NextParam();
        // An empty parameter must be skipped before the match, which would otherwise report it as
        // a bad word.
        if (param.empty()) continue;
        if (!TakeStyleOrWord(control, param, colours, alignment, words)) {
            FailItemWord(control, param);
            // Reading ends at the first bad parameter; styles and flags taken before it stay in
            // the spec.
            return;
        }
    }
}

// Takes exactly one parameter, unlike ReadWords, so a type can read more of its own parameters
// afterwards. An empty one is used up and changes nothing.
void ReadStyleParam(ControlBuild& control, bool colours, bool alignment,
                    std::span<const ControlWord> words) {
    const std::string param = control.params.NextParam();
    if (!param.empty() && !TakeStyleOrWord(control, param, colours, alignment, words))
        FailItemWord(control, param);
}

bool LoadControlPicture(ControlRef control, const std::string& file) {
    const bool loaded = control.ui.LoadPicture(control.id, control.in.ResolveScriptFile(file));
    // Visibility follows the latest load: a good file shows a control that an earlier failure hid,
    // and also one that was hidden by ControlAction.
    control.ui.SetVisible(control.id, loaded);
    return loaded;
}

}  // namespace corvane
