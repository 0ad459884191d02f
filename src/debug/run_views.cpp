/*
 * Turns the state of a held run into the JSON lists that a debug client shows as scopes and
 * variables. The client gets reference numbers from Scopes and hands them back one at a time to
 * VariablesOf, which picks the view. A view may give out further references, so the dialog leads
 * to its controls, and the lists to one list and then its items. References are computed from
 * fixed ranges and not stored, so each call reads the run's present state afresh.
 */
#include "debug/run_views.h"

#include <string>

#include "base/text.h"
#include "dialog/dialog_state.h"
#include "interp/interpreter.h"
#include "lists/list_store.h"
#include "system/system_state.h"

namespace corvane {
namespace {

using nlohmann::json;

enum Scope { kEvent = 2, kDialog, kLists, kOptions, kIni };
// The references of one control's parts, of one list, and of one list's items.
constexpr int kControlBase = 1000;
// List 3 has the reference 103 and its items 203. The ranges stay apart as long as there are no
// more than 100 lists.
constexpr int kListBase = 100;
constexpr int kItemsBase = 200;

// A reference of 0 means that there is nothing to unfold. indexed goes out from 0 up; the default
// of -1 leaves the field away.
json Variable(std::string name, std::string value, int reference = 0, int indexed = -1) {
    json variable{
        {"name", std::move(name)}, {"value", Printable(value)}, {"variablesReference", reference}};
    if (indexed >= 0) variable["indexedVariables"] = indexed;
    return variable;
}

std::string YesNo(bool value) {
    return value ? "1" : "0";
}

// %1 to %9, then %A to %Z.
json ScriptVariables(Interpreter& in) {
    json variables = json::array();
    for (std::size_t i = 0; i < in.Variables.size(); ++i) {
        // Index 0 gives '1' and 8 gives '9'; 9 gives 'A' and 34 gives 'Z'.
        const char name = i < 9 ? static_cast<char>('1' + i) : static_cast<char>('A' + i - 9);
        variables.push_back(Variable(std::string("%") + name, in.Variables[i]));
    }
    return variables;
}

json EventView(Interpreter& in) {
    json variables = json::array();
    variables.push_back(Variable("pending", in.PendingEvent));
    if (in.DroppedFiles)
        variables.push_back(Variable("dropped files", std::to_string(in.DroppedFiles->size())));
    return variables;
}

bool IsControl(const Component& component) {
    return component.role == ComponentRole::Control;
}

json DialogView(Interpreter& in) {
    json variables = json::array();
    if (!in.DialogExists) return variables;
    const DialogForm& form = FormOf(in);
    variables.push_back(Variable("title", form.Window.caption));
    // id also counts the components that are no controls, since ControlView uses it as an index
    // into the same list: component 7 is reference 1007.
    for (std::size_t id = 0; id < form.Components.size(); ++id) {
        const Component& component = form.Components[id];
        if (!IsControl(component)) continue;
        variables.push_back(Variable(component.spec.name,
                                     std::string(ControlKindWord(component.spec.kind)),
                                     kControlBase + static_cast<int>(id)));
    }
    return variables;
}

json ControlView(Interpreter& in, std::size_t id) {
    json variables = json::array();
    DialogForm& form = FormOf(in);
    // The client may send back a reference from an earlier dialog, so the id is checked again, and
    // one that does not fit gives an empty list.
    if (!in.DialogExists || id >= form.Components.size() || !IsControl(form.Components[id]))
        return variables;
    const ControlSpec& spec = form.Components[id].spec;
    const int control = static_cast<int>(id);
    // Expands the script's own function, so the value is what the script would get for this
    // control.
    const DebugExpansion value = in.ExpandForDebugger("@DLGTEXT(" + spec.name + ")");
    // A kind that shows both gets its state, one that shows neither an empty text.
    const std::string state = KindShows(spec.kind, kDebugsState)
                                  ? std::to_string(form.Ui().State(control))
                              : KindShows(spec.kind, kDebugsSelectedItem)
                                  ? std::to_string(form.Ui().SelectedItem(control))
                                  : std::string();
    variables.push_back(Variable("kind", std::string(ControlKindWord(spec.kind))));
    variables.push_back(Variable("text", form.Ui().Text(control)));
    variables.push_back(Variable("value", value.text));
    variables.push_back(Variable("state", state));
    variables.push_back(
        Variable("position", std::to_string(spec.top) + "," + std::to_string(spec.left) + "," +
                                 std::to_string(spec.width) + "," + std::to_string(spec.height)));
    return variables;
}

json ListsView(Interpreter& in) {
    json variables = json::array();
    ListStore& lists = ListsOf(in);
    // Lists count from 1. One that is not created gets reference 0, so the client has nothing to
    // ask for.
    for (int number = 1; number <= kScriptListCount; ++number) {
        const std::unique_ptr<ScriptList>& list = lists.Slot(number);
        const std::string summary =
            list ? std::to_string(list->Count()) + " items" : std::string("not created");
        variables.push_back(
            Variable("list " + std::to_string(number), summary, list ? kListBase + number : 0));
    }
    return variables;
}

json ListView(Interpreter& in, int number) {
    json variables = json::array();
    const std::unique_ptr<ScriptList>& list = ListsOf(in).Slot(number);
    if (!list) return variables;
    variables.push_back(Variable("count", std::to_string(list->Count())));
    variables.push_back(Variable("pointer", std::to_string(list->Pointer())));
    variables.push_back(Variable("sorted", YesNo(list->Sorted())));
    // Only the number of items goes out here; it lets the client fetch them in pages, which come
    // to ItemsView as start and count.
    variables.push_back(Variable("items", std::to_string(list->Count()) + " items",
                                 kItemsBase + number, static_cast<int>(list->Count())));
    return variables;
}

json ItemsView(Interpreter& in, int number, int start, int count) {
    json variables = json::array();
    const std::unique_ptr<ScriptList>& list = ListsOf(in).Slot(number);
    if (!list) return variables;
    const std::int32_t total = list->Count();
    // A count of 0 means all. With 250 items, start 200 and count 100 the end is 250, and items
    // 200 to 249 are given.
    const std::int32_t end = count > 0 ? std::min<std::int32_t>(total, start + count) : total;
    for (std::int32_t index = std::max(start, 0); index < end; ++index)
        variables.push_back(Variable("[" + std::to_string(index) + "]", list->ItemAt(index)));
    return variables;
}

json OptionsView(Interpreter& in) {
    return json::array({
        Variable("FIELDSEP", std::string(1, in.FieldSep)),
        Variable("SHORTNAME", YesNo(in.ShortNames)),
        Variable("SLEEPTIME", std::to_string(in.SleepTime)),
        Variable("REGBUFSIZE", std::to_string(in.RegBufSize)),
        Variable("KEYDELAY", std::to_string(in.KeyDelay)),
        Variable("DECIMALSEP", std::string(1, in.DecimalSeparator)),
    });
}

json IniView(Interpreter& in) {
    const SystemState& system = SystemOf(in);
    return json::array({
        Variable("file", system.IniFileName),
        Variable("section prefix", system.IniSectionPrefix),
        Variable("default file", YesNo(system.DefaultIniInUse)),
    });
}

json Scope(std::string name, int reference, bool expensive = false) {
    return {{"name", std::move(name)}, {"variablesReference", reference}, {"expensive", expensive}};
}

}  // namespace

json Scopes() {
    return json::array({Scope("Variables", kVariablesScope), Scope("Event", kEvent),
                        Scope("Dialog", kDialog), Scope("Lists", kLists),
                        Scope("Run options", kOptions), Scope("INI", kIni)});
}

json VariablesOf(Interpreter& in, int reference, int start, int count) {
    // Tests from the highest range down, as the control range has no upper end; ControlView checks
    // the id itself. A reference that fits nothing gives an empty list and no failure.
    if (reference >= kControlBase)
        return ControlView(in, static_cast<std::size_t>(reference - kControlBase));
    if (reference > kItemsBase && reference <= kItemsBase + kScriptListCount)
        return ItemsView(in, reference - kItemsBase, start, count);
    if (reference > kListBase && reference <= kListBase + kScriptListCount)
        return ListView(in, reference - kListBase);
    switch (reference) {
        case kVariablesScope:
            return ScriptVariables(in);
        case kEvent:
            return EventView(in);
        case kDialog:
            return DialogView(in);
        case kLists:
            return ListsView(in);
        case kOptions:
            return OptionsView(in);
        case kIni:
            return IniView(in);
        default:
            return json::array();
    }
}

}  // namespace corvane
