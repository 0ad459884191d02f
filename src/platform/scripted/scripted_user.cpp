// The scripted user's actions: one action line of standard input per pass of WAIT.
#include "platform/scripted/scripted_user.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "base/text.h"

namespace corvane {
namespace {

// IsAction accepts just these words, and Perform must have a branch for each: a word added only
// here would end up in ClickIcon, its last case.
constexpr std::array<std::string_view, 13> kVerbs{
    "press", "type", "check", "choose", "pick", "menu",  "click",
    "focus", "icon", "close", "drop",   "dump", "sleep",
};

// The word before the first blank; rest keeps what follows that blank.
std::string_view TakeWord(std::string_view& rest) {
    // Splits at a single blank, so further blanks stay in rest: "type name  x" leaves " x" as the
    // text once the verb and the name are taken. Without a blank the whole text is the word and
    // rest becomes empty.
    const std::size_t blank = rest.find(' ');
    const std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    return word;
}

// True only when the number fills the whole text. A minus sign is accepted, so callers check the
// range. The value can change even on false: "12ab" leaves 12 in it.
bool ReadNumber(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace

bool ScriptedUserRequested() {
    const char* setting = std::getenv("ZORER_SCRIPTED_USER");
    return setting != nullptr && std::string_view(setting) == "1";
}

bool ScriptedUser::IsAction(std::string_view line) {
    const std::string_view verb = TakeWord(line);
    return std::any_of(kVerbs.begin(), kVerbs.end(),
                       [&](std::string_view known) { return EqualsIgnoringCase(verb, known); });
}

void ScriptedUser::LetUserAct(bool endless) {
    for (;;) {
        // The signed difference keeps the comparison right when the 32-bit tick count wraps: with
        // an end at 5 and a clock at 0xFFFFFFF0 it is -21, so the rest goes on. No input is read
        // meanwhile.
        if (idle_ && static_cast<std::int32_t>(clock_.Ticks() - idleUntil_) < 0) return;
        idle_ = false;
        if (!awaitActions_ && !input_.LineArrived()) return;  // the user has not acted yet
        // The line is only looked at here. One that is not an action stays in the input, where a
        // box's answer can still be read from it.
        const std::optional<std::string>& next = input_.PeekLine();
        if (!window_.IsShown() || !next || !IsAction(*next)) {
            if (endless) NoMoreActions();
            return;
        }
        // Owns the text that verb and rest point into, so it must outlive Perform.
        const std::string line = *input_.ReadLine();
        // An action shows that the user is still at work, so a later wait without actions may
        // offer the close again.
        closeOffered_ = false;
        std::string_view rest = line;
        const std::string_view verb = TakeWord(rest);
        Perform(verb, rest);
        // Looking and resting take no turn of the user's.
        if (!EqualsIgnoringCase(verb, "dump") || idle_) return;
    }
}

// A wait that only an event can end, with nothing left for the user to do: the user closes
// the window once; when the script waits on, nothing can end the wait and the run ends.
void ScriptedUser::NoMoreActions() {
    // The first endless pass without an action closes the window. If the script waits on and the
    // next such pass finds no action either, or the window is not shown, the run ends with the
    // exception below.
    if (window_.IsShown() && !closeOffered_) {
        closeOffered_ = true;
        window_.UserClose();
        return;
    }
    reports_.ReportDiagnostic(
        "WAIT EVENT waits for ever: standard input holds no further user action");
    throw std::runtime_error("no user action left");
}

void ScriptedUser::Perform(std::string_view verb, std::string_view rest) {
    const std::string word(verb);
    if (EqualsIgnoringCase(word, "press")) return Press(rest);
    if (EqualsIgnoringCase(word, "type")) return Type(rest);
    if (EqualsIgnoringCase(word, "check")) return Tick(rest);
    if (EqualsIgnoringCase(word, "choose")) return Choose(rest, false);
    if (EqualsIgnoringCase(word, "pick")) return Choose(rest, true);
    if (EqualsIgnoringCase(word, "menu")) return ChooseMenu(rest);
    if (EqualsIgnoringCase(word, "click")) return Click(rest);
    if (EqualsIgnoringCase(word, "dump")) return Dump();
    if (EqualsIgnoringCase(word, "close")) return window_.UserClose();
    if (EqualsIgnoringCase(word, "drop")) return Drop(rest);
    if (EqualsIgnoringCase(word, "sleep")) return Rest(rest);
    if (EqualsIgnoringCase(word, "focus")) return FocusOn(rest);
    // Only "icon" is left, because LetUserAct lets through no line that IsAction refuses.
    ClickIcon(rest);
}

// Gives the first match in creation order, ignoring case, or -1. Controls without a name are
// skipped, so an empty name finds nothing.
int ScriptedUser::FindByName(std::string_view name) {
    for (const int id : window_.ViewControlIds()) {
        const std::string controlName = window_.ViewControl(id).spec.name;
        if (!controlName.empty() && EqualsIgnoringCase(controlName, name)) return id;
    }
    return -1;
}

int ScriptedUser::Target(std::string_view name, UserAct act) {
    const int id = FindByName(name);
    if (id < 0) {
        reports_.ReportDiagnostic("the dialog has no control " + Quoted(name));
        return -1;
    }
    const ControlView control = window_.ViewControl(id);
    // The kind's acts are a set of bits and act is one of them. This comes before the check for
    // hidden or disabled controls, so a wrong kind is what gets reported when both apply.
    if ((KindInfo(control.spec.kind).userActs & act) == 0) {
        reports_.ReportDiagnostic("the control " + Quoted(name) + " is a " +
                                  std::string(ControlKindWord(control.spec.kind)) +
                                  " and cannot take this action");
        return -1;
    }
    if (!control.visible || !control.enabled) {
        reports_.ReportDiagnostic("the control " + Quoted(name) +
                                  " is hidden or disabled and takes no input");
        return -1;
    }
    return id;
}

void ScriptedUser::Press(std::string_view rest) {
    const int id = Target(rest, kUserPresses);
    if (id < 0) return;
    // The focus moves before the press, so what the window raises for the focus comes first. The
    // other acts on focusable controls keep this order.
    window_.UserFocus(id);
    window_.UserPress(id);
}

void ScriptedUser::Type(std::string_view rest) {
    const std::string_view name = TakeWord(rest);
    const int id = Target(name, kUserTypes);
    if (id < 0) return;
    // The kind allows typing, but a combo box limited to its list does not. Refusing before the
    // focus moves leaves the window as it was.
    if (window_.ViewControl(id).spec.dropDownList) {
        return reports_.ReportDiagnostic("the combo box " + Quoted(name) +
                                         " takes only its items: use choose or pick");
    }
    window_.UserFocus(id);
    // The text is everything after the one blank behind the name, with its own blanks kept;
    // nothing there empties the field.
    window_.UserType(id, std::string(rest));
}

void ScriptedUser::Tick(std::string_view rest) {
    const std::string_view name = TakeWord(rest);
    const int id = Target(name, kUserTicks);
    if (id < 0) return;
    const int shown = window_.ViewControl(id).state;
    int state = shown == 1 ? 0 : 1;  // a click: checked and unchecked, greyed to checked
    // A given state replaces the click's result. Without one, shown state 0 gives 1, 1 gives 0 and
    // 2 gives 1.
    if (!rest.empty() && (!ReadNumber(rest, state) || state < 0 || state > 2))
        return reports_.ReportDiagnostic("a check box state is 0, 1 or 2: " + std::string(rest));
    window_.UserFocus(id);
    if (!window_.UserCheck(id, state)) {
        reports_.ReportDiagnostic("clicks cannot give the check box " + Quoted(name) +
                                  " the state " + std::to_string(state));
    }
}

void ScriptedUser::Choose(std::string_view rest, bool byPosition) {
    const std::string_view name = TakeWord(rest);
    const int id = Target(name, kUserChooses);
    if (id < 0) return;
    const std::vector<std::string> entries = window_.ViewControl(id).entries;
    int index = -1;
    if (byPosition) {
        // Positions count from 1, as in the dump's item lines: 1 becomes index 0, and 0 becomes
        // -1, which the range check below refuses.
        if (ReadNumber(rest, index)) --index;
    } else {
        // Entries are compared whole, ignoring case, and the first of several equal ones is taken.
        for (std::size_t i = 0; i < entries.size() && index < 0; ++i) {
            if (EqualsIgnoringCase(entries[i], rest)) index = static_cast<int>(i);
        }
    }
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        return reports_.ReportDiagnostic("the control " + Quoted(name) + " has no entry " +
                                         std::string(rest));
    }
    window_.UserFocus(id);
    window_.UserChoose(id, index);
}

void ScriptedUser::Click(std::string_view rest) {
    const std::string_view name = TakeWord(rest);
    const int id = Target(name, kUserClicksPicture);
    if (id < 0) return;
    int x = 0, y = 0;
    // Each TakeWord shortens rest, and || works from left to right, so x is taken before y and
    // rest is left with the button word: "click map 10 20 right" leaves "right".
    if (!ReadNumber(TakeWord(rest), x) || !ReadNumber(TakeWord(rest), y)) {
        return reports_.ReportDiagnostic("click needs a picture, x and y: " + std::string(name));
    }
    MouseButton button = MouseButton::Left;
    if (EqualsIgnoringCase(rest, "right")) {
        button = MouseButton::Right;
    } else if (EqualsIgnoringCase(rest, "middle")) {
        button = MouseButton::Middle;
    } else if (!rest.empty() && !EqualsIgnoringCase(rest, "left")) {
        return reports_.ReportDiagnostic("a mouse button is left, right or middle: " +
                                         std::string(rest));
    }
    window_.UserClickPicture(id, button, x, y);
}

void ScriptedUser::FocusOn(std::string_view rest) {
    const int id = Target(rest, kUserFocuses);
    if (id >= 0) window_.UserFocus(id);
}

void ScriptedUser::ChooseMenu(std::string_view caption) {
    const std::optional<std::vector<std::string>> items = window_.ViewMenu();
    if (!items) return reports_.ReportDiagnostic("the window has no popup menu");
    for (std::size_t i = 0; i < items->size(); ++i) {
        // The whole rest of the line is the caption, so captions with blanks match. The index
        // passed on counts from 0.
        if (EqualsIgnoringCase((*items)[i], caption)) {
            window_.UserChooseMenuItem(static_cast<int>(i));
            return;
        }
    }
    reports_.ReportDiagnostic("the popup menu has no item " + Quoted(caption));
}

void ScriptedUser::ClickIcon(std::string_view name) {
    const int id = FindByName(name);
    // Target is not used here: an icon is judged by its kind and whether it is active, not by
    // being visible and enabled, and its click moves no focus. The test for -1 must come first, as
    // ViewControl needs a real id.
    if (id < 0 || window_.ViewControl(id).spec.kind != ControlKind::TaskIcon ||
        !window_.ViewControl(id).iconActive) {
        return reports_.ReportDiagnostic("no notification icon named " + std::string(name) +
                                         " is shown");
    }
    window_.UserClickIcon(id);
}

void ScriptedUser::Drop(std::string_view rest) {
    if (!window_.ViewWindow().window.acceptDrops)
        return reports_.ReportDiagnostic("the window takes no dropped files");
    std::vector<std::string> files;
    // Splits at the bars and makes each piece a full path, which UserDrop expects: "a.txt|b.txt"
    // drops two files. The break comes after the piece is added, so the last one is kept.
    for (;;) {
        const std::size_t bar = rest.find('|');
        files.emplace_back(files_.FullPath(std::string(rest.substr(0, bar))));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    window_.UserDrop(files);
}

void ScriptedUser::Rest(std::string_view rest) {
    int milliseconds = 0;
    if (!ReadNumber(rest, milliseconds) || milliseconds < 0) {
        return reports_.ReportDiagnostic("sleep needs a number of milliseconds: " +
                                         std::string(rest));
    }
    // Nothing waits here: LetUserAct returns at once on each pass until this tick is reached. The
    // sum may wrap, which its signed comparison allows for.
    idleUntil_ = clock_.Ticks() + static_cast<std::uint32_t>(milliseconds);
    idle_ = true;
}

}  // namespace corvane
