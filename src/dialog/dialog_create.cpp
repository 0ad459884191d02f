// DIALOG CREATE: the window, its items over continuation lines, window styles and the popup
// menu; the controls are made by their types.
#include <array>

#include "base/conversions.h"
#include "dialog/control_types.h"
#include "dialog/dialog_commands.h"
#include "dialog/dialog_state.h"
#include "dialog/dialog_words.h"
#include "dialog/item_params.h"
#include "dialog/item_types.h"
#include "dialog/styles.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

// The form's design position, kept by a SAVEPOS window that asked for centring.
constexpr int kDesignLeft = 27, kDesignTop = 154;

// What the words of a DLGTYPE item do to the window.
void AcceptDrops(DialogState& dialog) {
    // Two flags are needed: the form's lets FilesDropped accept files and is turned off by the
    // first close request, the window's goes to ShowWindow.
    dialog.DlgForm.DragDropEnabled = true;
    dialog.DlgForm.Window.acceptDrops = true;
}

void NoSystemMenu(DialogState& dialog) {
    dialog.DlgForm.Window.noSystemMenu = true;
}

void NoMinimize(DialogState& dialog) {
    dialog.DlgForm.Window.noMinimize = true;
}

void OnTop(DialogState& dialog) {
    dialog.DlgForm.Window.onTop = true;
    dialog.OnTopEnabled = true;
}

// Only notes the wish; CreateDialog acts on it after all items are read, so the place of the item
// among the others does not matter.
void SavePosition(DialogState& dialog) {
    dialog.DlgForm.SavePosEnabled = true;
}

void SmallCaption(DialogState& dialog) {
    dialog.DlgForm.Window.smallCaption = true;
}

constexpr auto kStyles = kWindowStyles.Bind<void (*)(DialogState&)>({
    {"DRAGDROP", AcceptDrops},
    {"NOSYS", NoSystemMenu},
    {"NOMIN", NoMinimize},
    {"ONTOP", OnTop},
    {"SAVEPOS", SavePosition},
    {"SMALLCAP", SmallCaption},
});

// The body runs before the test for more parameters, so at least one word is looked up even in an
// item without any. Words before an unknown one have already taken effect.
void WindowStyleItem(Interpreter& in, ItemParams& params) {
    do {
        std::string word = params.NextParam();
        UpperCase(word);
        const auto* style =
            kStyles.Find(word.empty() ? 0 : FirstPosition(kWindowStyles.packed, word));
        if (style == nullptr) {
            in.Fail(RunErrorCode::UnknownWord, kDialogCreate,
                    [&] { return Quoted(word) + " is no DLGTYPE word"; });
            return;
        }
        style->value(DialogOf(in));
    } while (!params.Empty());
}

// Puts the menu into the component table beside the controls, so that MenuChosen can find its
// captions by index.
void PopupItem(Interpreter& in, ItemParams& params) {
    DialogForm& form = FormOf(in);
    Component menu;
    menu.role = ComponentRole::PopupMenu;
    // Takes the rest of the item in one piece, because the captions are separated by bars rather
    // than as parameters.
    const std::string captions = params.Rest();
    std::size_t front = 0;
    for (;;) {
        const std::size_t bar = captions.find('|', front);
        // Without another bar the count is npos minus front, still far beyond the end, so substr
        // stops at the end of the text.
        menu.spec.options.push_back(captions.substr(front, bar - front));
        if (bar == std::string::npos) break;
        front = bar + 1;
    }
    // The size before the append is the index the menu is about to get. A second popup item
    // overwrites it, so POPUP shows the last one.
    form.PopupMenuIndex = static_cast<std::int32_t>(form.Components.size());
    form.Components.push_back(std::move(menu));
    // The captions are read from the table because the local menu has been moved from.
    form.Ui().AddPopupMenu(form.PopupMenuIndex, form.Components.back().spec.options);
}

void ControlItem(Interpreter& in, ItemParams& params, ControlKind kind) {
    DialogForm& form = FormOf(in);
    const ControlType& type = TypeOf(kind);
    const auto id = static_cast<int>(form.Components.size());
    if (type.takesFirstFocus && form.FirstFocusIndex == 0) form.FirstFocusIndex = id;
    form.Components.emplace_back().spec.kind = kind;
    ControlBuild build{in, params, form.Components.back().spec};
    type.build(build);
    if (in.Failed()) return;
    const ControlSpec& spec = form.Components.back().spec;
    form.Ui().AddControl(id, spec);
    if (type.added != nullptr) type.added({in, form.Ui(), id, spec});
}

// The first word of the item decides who reads the remaining parameters; an unknown word fails
// before any of them is used.
void RunItem(Interpreter& in, std::string_view item) {
    const ItemParts parts = SplitItem(item);
    ItemParams params(parts.params);
    const ItemType* type = FindItemType(parts.word);
    if (type == nullptr) {
        in.Fail(RunErrorCode::UnknownWord, kDialogCreate,
                [&] { return Quoted(parts.word) + " is no control type"; });
        return;
    }
    switch (type->kind) {
        case ItemKind::Style:
            return StyleItem(in, params);
        case ItemKind::WindowStyles:
            return WindowStyleItem(in, params);
        case ItemKind::PopupMenu:
            return PopupItem(in, params);
        case ItemKind::Control:
            return ControlItem(in, params, type->control);
    }
}

// An empty number is 0, one that is not a number -1.
std::int32_t ReadDimension(Interpreter& in) {
    const std::int32_t value = ToInt(in.NextArg());
    // For the top this means that text which is no number centres the window, just as a negative
    // number does.
    return value == kInvalidNumber ? -1 : value;
}

// Reads items until an empty argument; a "-" argument continues on the next script line.
// A continuation mark on the last line ends the items.
void ReadItems(Interpreter& in) {
    for (;;) {
        const std::string argument = in.NextArg();
        if (argument.empty() || in.Failed()) return;
        if (argument.front() == '-') {
            if (in.CurrentLine + 1 >= static_cast<std::int32_t>(in.ScriptLines.size())) return;
            ++in.CurrentLine;
            in.LoadLine(in.CurrentLine);
            continue;
        }
        RunItem(in, argument);
        if (in.Failed()) return;
    }
}

}  // namespace

void CreateDialog(Interpreter& in) {
    if (in.DialogExists) {
        in.Fail(RunErrorCode::DialogExists, kDialogCreate, "the dialog exists already");
        return;
    }
    const std::string title = in.RequireArg();
    std::array<std::int32_t, 4> numbers{};  // top, left, width, height
    for (std::int32_t& number : numbers) {
        if (in.Failed()) return;
        number = ReadDimension(in);
    }
    if (in.Failed()) return;
    DialogForm& form = FormOf(in);
    form.Create(in.ports.dialog);
    form.Ui().MakeWindow(form);
    const auto [top, left, width, height] = numbers;
    form.Window.caption = title;
    form.Window.centred = top < 0;
    form.Window.top = form.Window.centred ? kDesignTop : top;
    form.Window.left = form.Window.centred ? kDesignLeft : left;
    form.Window.width = width;
    form.Window.height = height + form.CaptionHeight;
    ReadItems(in);
    if (in.Failed()) return;
    in.DialogExists = true;
    in.Controls = &DialogOf(in).Targets;
    in.PendingEvent.clear();
    if (form.SavePosEnabled) {
        form.Window.centred = false;
        RestoreWindowPos(in);
    }
    form.Ui().ShowWindow(form.Window);
    FocusFirstControl(in);
}

}  // namespace corvane
