// The DIALOG command: its operation words and the operations on the window itself.
#include <array>

#include "dialog/dialog_commands.h"
#include "dialog/dialog_state.h"
#include "dialog/dialog_words.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

// Looked up from the word list at compile time, so reordering the list cannot break the
// comparisons with CREATE.
constexpr int kCreatePosition = kDialogOperations.PositionOf("CREATE");

void Title(Interpreter& in) {
    const std::string text = in.RequireArg();
    if (!in.Failed()) FormOf(in).Ui().SetTitle(text);
}

void Set(Interpreter& in) {
    const std::string name = in.RequireArg();
    if (in.Failed()) return;
    const std::string value = in.NextArg();
    if (!SetControlValue(in, name, value))
        in.Fail(RunErrorCode::BadControlName,
                [&] { return Quoted(name) + " names no control that takes a value"; });
}

template <bool selectedOnly>
void Clear(Interpreter& in) {
    const std::string name = in.RequireArg();
    if (!in.Failed()) ClearControl(in, name, selectedOnly);
}

template <ControlActionKind action>
void Act(Interpreter& in) {
    const std::string name = in.RequireArg();
    if (!in.Failed()) ControlAction(in, name, action);
}

// Takes the same path as a close request from the window: it records the CLOSE event for the
// script and does not remove the window.
void Close(Interpreter& in) {
    FormOf(in).CloseRequested();
}

// WAIT in any case turns the wait cursor on; any other word turns it off.
void Cursor(Interpreter& in) {
    FormOf(in).Ui().SetWaitCursor(EqualsIgnoringCase(in.NextArg(), "WAIT"));
}

void Popup(Interpreter& in) {
    // Index 0 means no menu. It can never be a real one, since Create fills the first two
    // components itself.
    if (FormOf(in).PopupMenuIndex > 0) FormOf(in).Ui().ShowPopupMenu(FormOf(in).PopupMenuIndex);
}

using Operation = void (*)(Interpreter&);

constexpr auto kOperations = kDialogOperations.Bind<Operation>({
    {"TITLE", Title},
    {"SET", Set},
    {"FOCUS", Act<ControlActionKind::Focus>},
    {"CLEAR", Clear<false>},
    {"CLEARSEL", Clear<true>},
    {"CLOSE", Close},
    {"CURSOR", Cursor},
    {"HIDE", Act<ControlActionKind::Hide>},
    {"ENABLE", Act<ControlActionKind::Enable>},
    {"DISABLE", Act<ControlActionKind::Disable>},
    {"SHOW", Act<ControlActionKind::Show>},
    {"CREATE", CreateDialog},
    {"POPUP", Popup},
});

}  // namespace

bool IsCreateOperation(std::string_view word) {
    return FirstPositionIgnoringCase(kDialogOperations.packed, word) == kCreatePosition;
}

void CommandDialog(Interpreter& in) {
    const std::string word = in.RequireArg();
    const int position = in.MatchKeyword(word, kDialogOperations.packed);
    const auto* operation = kOperations.Find(position);
    if (position != kCreatePosition && !in.DialogExists) {
        in.Fail(RunErrorCode::NoDialog, [&] {
            return Quoted(word) + (operation ? " needs the dialog" : " is no DIALOG operation") +
                   ", and there is no dialog yet";
        });
        return;
    }
    if (operation != nullptr) {
        operation->value(in);
    } else if (!in.Failed()) {
        in.FailUnknownOperation("DIALOG", word);
    }
}

}  // namespace corvane
