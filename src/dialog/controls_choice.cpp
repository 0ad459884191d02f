// Check boxes, radio groups, list boxes and combo boxes.
#include <array>

#include "base/conversions.h"
#include "dialog/control_types.h"
#include "dialog/dialog_state.h"
#include "dialog/item_params.h"
#include "dialog/radio_options.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

// Height given to each row of a radio group whose item states no height, with one extra row on top
// for the frame.
constexpr int kOptionHeight = 18;
// Longest piece SplitOptions takes from the text after the last bar; longer text there is cut into
// several options.
constexpr std::size_t kLastOptionLength = 98;

constexpr std::array<ControlWord, 1> kClickWords{{{"CLICK", &ControlSpec::click}}};
constexpr std::array<ControlWord, 2> kListWords{
    {{"SORTED", &ControlSpec::sorted}, {"CLICK", &ControlSpec::click}}};
constexpr std::array<ControlWord, 4> kComboWords{{{"SORTED", &ControlSpec::sorted},
                                                  {"LIST", &ControlSpec::dropDownList},
                                                  {"CLICK", &ControlSpec::click},
                                                  {"EXIT", &ControlSpec::exit}}};

constexpr auto kCheckParams = PlacedParams<3>(
    {{{"caption", ParamKind::Text}, {"state", ParamKind::Number}, {"words", ParamKind::Words}}});
constexpr auto kRadioParams = PlacedParams<4>({{{"caption", ParamKind::Text},
                                                {"items", ParamKind::Text},
                                                {"selected", ParamKind::Text},
                                                {"words", ParamKind::Words}}});
constexpr auto kListParams = PlacedParams<1>({{{"words", ParamKind::Words}}});
constexpr auto kComboParams =
    PlacedParams<2>({{{"text", ParamKind::Text}, {"words", ParamKind::Words}}});

// The state a check box shows for a number: 0 unchecked, 2 greyed, anything else checked.
int CheckState(std::int32_t value) {
    // So 0 and 2 stay as they are, while 1, 3 and -1 all become 1.
    return value == 0 || value == 2 ? value : 1;
}

// Parameters are read by position, so the order of the reads must match kCheckParams. The starting
// state goes into the spec without passing through ChangeCheck, so it raises no event.
void BuildCheck(ControlBuild& control) {
    if (!PlaceControl(control, 180, FormOf(control.in).LineUnit)) return;
    control.spec.text = control.params.NextParam();
    control.spec.state = CheckState(control.params.NextIntParam(0));
    ReadWords(control, true, false, kClickWords);
}

// Changes the state; a change raises the box's click event.
void ChangeCheck(ControlRef control, int state) {
    if (control.ui.State(control.id) == state) return;
    control.ui.SetState(control.id, state);
    FormOf(control.in).ControlClicked(control.id);
}

void SetCheck(ControlRef control, const std::string& value) {
    // An empty value unchecks the box without being converted. Only the low byte of a number
    // counts: 256 becomes 0 and unchecks, 258 becomes 2 and greys. BuildCheck applies no such
    // mask, so 256 in the item itself means checked.
    const std::int32_t number = value.empty() ? 0 : ToInt(value);
    ChangeCheck(control, CheckState(number & 0xFF));
}

bool GetCheck(ControlRef control, std::string& value) {
    value.assign(control.ui.State(control.id) == 1 ? "1" : "");
    return true;
}

// Goes through ChangeCheck, so clearing a box that was checked or greyed can raise its click
// event. The selected-only flag has no meaning here.
bool ClearCheck(ControlRef control, bool) {
    ChangeCheck(control, 0);
    return true;
}

// The first match wins, so the second of two options that differ only in case cannot be chosen by
// its text. A result of -1 stands for no selection.
int OptionIndex(const ControlSpec& spec, std::string_view text) {
    for (std::size_t i = 0; i < spec.options.size(); ++i) {
        if (EqualsIgnoringCase(spec.options[i], text)) return static_cast<int>(i);
    }
    return -1;
}

void BuildRadio(ControlBuild& control) {
    if (!PlaceControl(control, 80, 0)) return;
    ControlSpec& spec = control.spec;
    spec.frameCaption = control.params.NextParam();
    // The options must be split before the next two steps, which need their count and their texts.
    SplitOptions(control.params.NextParam(), spec.options);
    // A height still 0 after PlaceControl is worked out from the options: three of them give 18 *
    // (1 + 3) = 72.
    if (spec.height == 0) spec.height = kOptionHeight * (1 + static_cast<int>(spec.options.size()));
    spec.state = OptionIndex(spec, control.params.NextParam());
    ReadWords(control, true, false, kClickWords);
}

void SetRadio(ControlRef control, const std::string& value) {
    const int index = OptionIndex(control.spec, value);
    const bool changed = index != control.ui.State(control.id);
    control.ui.SetState(control.id, index);
    if (changed && index >= 0) FormOf(control.in).ControlClicked(control.id);
}

bool GetRadio(ControlRef control, std::string& value) {
    const int index = control.ui.State(control.id);
    value.clear();
    if (index >= 0 && index < static_cast<int>(control.spec.options.size()))
        value = control.spec.options[static_cast<std::size_t>(index)];
    return true;
}

bool ClearRadio(ControlRef control, bool) {
    control.ui.SetState(control.id, -1);
    return true;
}

void BuildList(ControlBuild& control) {
    // The height passed is eight line units; at 96 pixels per inch LineUnit is 96 / 6 + 2 = 18,
    // which makes 144.
    if (!PlaceControl(control, 180, 8 * FormOf(control.in).LineUnit)) return;
    ReadWords(control, true, false, kListWords);
}

// With an item selected its text is replaced; without one the value is added as a new item. A
// script that wants to add must therefore clear the selection or have none.
void SetList(ControlRef control, const std::string& value) {
    const int selected = control.ui.SelectedItem(control.id);
    if (selected >= 0) {
        control.ui.SetItemText(control.id, selected, value);
    } else {
        control.ui.AddItem(control.id, value);
    }
}

// An empty value can mean either no selection or a selected item with empty text.
bool GetList(ControlRef control, std::string& value) {
    const int selected = control.ui.SelectedItem(control.id);
    value = selected >= 0 ? control.ui.ItemText(control.id, selected) : std::string();
    return true;
}

// CLEAR empties the whole list, CLEARSEL deletes the selected item. Without a selection CLEARSEL
// changes nothing but still reports success.
bool ClearList(ControlRef control, bool selectedOnly) {
    if (!selectedOnly) {
        control.ui.ClearItems(control.id);
        return true;
    }
    const int selected = control.ui.SelectedItem(control.id);
    if (selected >= 0) control.ui.DeleteItem(control.id, selected);
    return true;
}

void BuildCombo(ControlBuild& control) {
    if (!PlaceControl(control, 180, FormOf(control.in).LineUnit)) return;
    control.spec.text = control.params.NextParam();
    ReadWords(control, true, false, kComboWords);
}

// Works on the text of the combo box, not on its list of items.
void SetText(ControlRef control, const std::string& value) {
    control.ui.SetText(control.id, value);
}

bool GetText(ControlRef control, std::string& value) {
    value = control.ui.Text(control.id);
    return true;
}

bool ClearText(ControlRef control, bool) {
    control.ui.SetText(control.id, {});
    return true;
}

}  // namespace

// Appends to options without clearing it and stores copies, so the text may go away afterwards.
// "A|B" gives A and B, "A|" gives A and an empty option, and empty text gives one empty option.
void SplitOptions(std::string_view text, std::vector<std::string>& options) {
    for (;;) {
        const std::size_t bar = text.find('|');
        if (bar != std::string_view::npos) {
            // Pieces that end in a bar are taken whole, whatever their length; the limit applies
            // only after the last bar.
            options.emplace_back(text.substr(0, bar));
            text.remove_prefix(bar + 1);
            continue;
        }
        options.emplace_back(text.substr(0, kLastOptionLength));
        // Each round uses up 99 characters and keeps 98 of them, so 99 remaining characters end
        // the loop while 100 lead to another option holding the last one.
        if (text.size() <= kLastOptionLength + 1) return;
        text.remove_prefix(kLastOptionLength + 1);
    }
}

// The null entry is the added hook; ControlItem tests it before calling, so a type with nothing to
// do after its control is made may leave it out.
const ControlType kCheckType{ControlKind::Check, true,     true,       BuildCheck,   nullptr,
                             SetCheck,           GetCheck, ClearCheck, kCheckParams, kClickWords};
const ControlType kRadioType{ControlKind::Radio, true,     true,       BuildRadio,   nullptr,
                             SetRadio,           GetRadio, ClearRadio, kRadioParams, kClickWords};
const ControlType kListType{ControlKind::List, true,    true,      BuildList,   nullptr,
                            SetList,           GetList, ClearList, kListParams, kListWords};
const ControlType kComboType{
    ControlKind::Combo, true,         true,       BuildCombo, nullptr, SetText, GetText,
    ClearText,          kComboParams, kComboWords};

}  // namespace corvane
