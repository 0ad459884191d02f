// Labels, the status line, the progress bar, buttons and edit fields.
#include <algorithm>
#include <array>

#include "base/conversions.h"
#include "base/text.h"
#include "dialog/control_types.h"
#include "dialog/dialog_state.h"
#include "dialog/item_params.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

// Used for the height of the status line and again to find its top edge.
constexpr int kStatusHeight = 18;

constexpr std::array<ControlWord, 1> kTextWords{{{"TRANSPARENT", &ControlSpec::transparent}}};
constexpr std::array<ControlWord, 2> kEditWords{
    {{"PASSWORD", &ControlSpec::password}, {"EXIT", &ControlSpec::exit}}};

constexpr auto kTextParams =
    PlacedParams<2>({{{"caption", ParamKind::Text}, {"style", ParamKind::Style}}});
constexpr std::array<ItemParam, 3> kStatusParams{
    {{"name", ParamKind::StatusName}, {"caption", ParamKind::Text}, {"style", ParamKind::Style}}};
constexpr auto kProgressParams = PlacedParams<1>({{{"position", ParamKind::Number}}});
constexpr auto kButtonParams =
    PlacedParams<2>({{{"caption", ParamKind::Text}, {"style", ParamKind::Style}}});
constexpr auto kEditParams =
    PlacedParams<2>({{{"text", ParamKind::Text}, {"words", ParamKind::Words}}});

// The bar runs from 0 to 100 and takes its position as a 16-bit number; positions outside
// that range show as an empty or a full bar.
int ProgressPosition(std::int32_t value) {
    // The cast wraps before the clamp: 40000 becomes -25536 and shows as 0, while 65586 becomes 50
    // and shows half full.
    return std::clamp<int>(static_cast<std::int16_t>(value), 0, 100);
}

// Shared by labels, the status line, buttons and edit fields, whose value is their text.
void SetCaption(ControlRef control, const std::string& value) {
    control.ui.SetText(control.id, value);
}

bool GetText(ControlRef control, std::string& value) {
    value = control.ui.Text(control.id);
    return true;
}

// Leaves the value untouched and returns false, which sets these controls apart from an edit field
// whose text happens to be empty.
bool HasNoValue(ControlRef, std::string&) {
    return false;
}

bool ClearText(ControlRef control, bool) {
    control.ui.SetText(control.id, {});
    return true;
}

// Refuses the operation; clearing a button would otherwise remove its caption.
bool CannotClear(ControlRef, bool) {
    return false;
}

void BuildText(ControlBuild& control) {
    if (!PlaceControl(control, 0, FormOf(control.in).LineUnit)) return;
    control.spec.text = control.params.NextParam();
    ReadStyleParam(control, true, true, kTextWords);
}

// The status line takes no position from the script, so this does not use PlaceControl and has to
// check the name itself.
void BuildStatus(ControlBuild& control) {
    DialogForm& form = FormOf(control.in);
    ControlSpec& spec = control.spec;
    std::string name = control.params.NextParam();
    UpperCase(name);
    // The name may be left out, and FindComponent skips empty names, so an unnamed line never
    // clashes. The component being built is already in the table, but its name is still empty at
    // this point and cannot match itself.
    if (!name.empty() && (!IsIdentifier(name) || form.FindComponent(name) >= 0)) {
        control.in.Fail(RunErrorCode::ControlNotMade, kDialogCreate,
                        [&] { return Quoted(name) + " is no control name or is taken"; });
        return;
    }
    spec.name = name;
    spec.left = 0;
    spec.width = form.Window.width;
    spec.height = kStatusHeight;
    // Window.height includes the caption, which has to come off to get a position inside the
    // window. A dialog created 200 high with a caption of 23 has Window.height 223, so the line
    // starts at 223 - 23 - 18 = 182.
    spec.top = form.Window.height - form.CaptionHeight - kStatusHeight;
    spec.text = control.params.NextParam();
    ReadStyleParam(control, false, false);
}

void BuildProgress(ControlBuild& control) {
    if (!PlaceControl(control, 180, 24)) return;
    // The starting position goes through the same conversion as SetProgress, so both accept the
    // same numbers.
    control.spec.state = ProgressPosition(control.params.NextIntParam(0));
}

void SetProgress(ControlRef control, const std::string& value) {
    control.ui.SetState(control.id, ProgressPosition(ToInt(value)));
}

bool ClearProgress(ControlRef control, bool) {
    control.ui.SetState(control.id, 0);
    return true;
}

void BuildButton(ControlBuild& control) {
    if (!PlaceControl(control, 64, 24)) return;
    control.spec.text = control.params.NextParam();
    if (control.spec.text.empty()) control.spec.text = control.spec.name;
    ReadStyleParam(control, false, false);
    DialogForm& form = FormOf(control.in);
    if (!control.in.Failed() && !form.DefaultButtonSet) {
        control.spec.defaultButton = true;
        form.DefaultButtonSet = true;
    }
}

void BuildEdit(ControlBuild& control) {
    if (!PlaceControl(control, 180, FormOf(control.in).LineUnit)) return;
    control.spec.text = control.params.NextParam();
    // EXIT sets the flag that ControlLeft tests, so without that word leaving the field raises no
    // event.
    ReadWords(control, true, false, kEditWords);
}

}  // namespace

const ControlType kTextType{ControlKind::Text, false,      false,     BuildText,   nullptr,
                            SetCaption,        HasNoValue, ClearText, kTextParams, kTextWords};
// CLEAR empties the text but leaves the line in place, and its value cannot be read back.
const ControlType kStatusType{ControlKind::Status, false,      true,      BuildStatus,  nullptr,
                              SetCaption,          HasNoValue, ClearText, kStatusParams};
const ControlType kProgressType{
    ControlKind::Progress, false,      true,          BuildProgress,  nullptr,
    SetProgress,           HasNoValue, ClearProgress, kProgressParams};
const ControlType kButtonType{ControlKind::Button, true,       true,        BuildButton,  nullptr,
                              SetCaption,          HasNoValue, CannotClear, kButtonParams};
// The one type in this group with a readable value: GetText asks the window for the text as it
// stands now, including what the user typed.
const ControlType kEditType{ControlKind::Edit, true,    true,      BuildEdit,   nullptr,
                            SetCaption,        GetText, ClearText, kEditParams, kEditWords};

}  // namespace corvane
