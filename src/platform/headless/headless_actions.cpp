// The scripted user: one action line of standard input per pass of WAIT.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "interp/text.h"
#include "platform/headless/headless_dialog.h"
#include "platform/headless/transcript.h"

namespace corvane {
namespace {

constexpr std::array<std::string_view, 13> kVerbs{
    "press", "type", "check", "choose", "pick", "menu",  "click",
    "focus", "icon", "close", "drop",   "dump", "sleep",
};

// The word before the first blank; rest keeps what follows that blank.
std::string_view TakeWord(std::string_view& rest) {
    const std::size_t blank = rest.find(' ');
    const std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    return word;
}

bool ReadNumber(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

}  // namespace

bool HeadlessDialog::IsAction(std::string_view line) {
    const std::string_view verb = TakeWord(line);
    for (const std::string_view known : kVerbs) {
        if (EqualsIgnoringCase(verb, known)) return true;
    }
    return false;
}

void HeadlessDialog::Diagnose(const std::string& text) {
    std::fprintf(stderr, "zorerc: %s\n", text.c_str());
}

void HeadlessDialog::LetUserAct(bool endless) {
    for (;;) {
        if (idle_ && static_cast<std::int32_t>(clock_.Ticks() - idleUntil_) < 0) return;
        idle_ = false;
        if (!awaitActions_ && !input_.LineArrived()) return;  // the user has not acted yet
        const std::optional<std::string>& next = input_.PeekLine();
        if (!shown_ || !next || !IsAction(*next)) {
            if (endless) NoMoreActions();
            return;
        }
        const std::string line = *input_.ReadLine();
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
void HeadlessDialog::NoMoreActions() {
    if (shown_ && !closeOffered_ && events_ != nullptr) {
        closeOffered_ = true;
        events_->CloseRequested();
        return;
    }
    Diagnose("WAIT EVENT waits for ever: standard input holds no further user action");
    throw std::runtime_error("no user action left");
}

void HeadlessDialog::Perform(std::string_view verb, std::string_view rest) {
    const std::string word(verb);
    if (EqualsIgnoringCase(word, "press")) return Press(rest);
    if (EqualsIgnoringCase(word, "type")) return Type(rest);
    if (EqualsIgnoringCase(word, "check")) return Tick(rest);
    if (EqualsIgnoringCase(word, "choose")) return Choose(rest, false);
    if (EqualsIgnoringCase(word, "pick")) return Choose(rest, true);
    if (EqualsIgnoringCase(word, "menu")) return ChooseMenu(rest);
    if (EqualsIgnoringCase(word, "click")) return Click(rest);
    if (EqualsIgnoringCase(word, "dump")) return Dump();
    if (EqualsIgnoringCase(word, "close")) return events_->CloseRequested();
    if (EqualsIgnoringCase(word, "drop")) return Drop(rest);
    if (EqualsIgnoringCase(word, "sleep")) {
        int milliseconds = 0;
        if (!ReadNumber(rest, milliseconds) || milliseconds < 0)
            return Diagnose("sleep needs a number of milliseconds: " + std::string(rest));
        idleUntil_ = clock_.Ticks() + static_cast<std::uint32_t>(milliseconds);
        idle_ = true;
        return;
    }
    if (EqualsIgnoringCase(word, "focus")) {
        Control* control =
            Target(rest, {ControlKind::Status, ControlKind::Progress, ControlKind::Button,
                          ControlKind::TaskIcon, ControlKind::Edit, ControlKind::Check,
                          ControlKind::Radio, ControlKind::List, ControlKind::Combo});
        if (control != nullptr) MoveFocus(IdOf(*control));
        return;
    }
    // icon
    Control* icon = FindByName(rest);
    if (icon == nullptr || icon->spec.kind != ControlKind::TaskIcon || !icon->iconActive)
        return Diagnose("no notification icon named " + std::string(rest) + " is shown");
    events_->IconClicked(IdOf(*icon));
}

HeadlessDialog::Control* HeadlessDialog::FindByName(std::string_view name) {
    for (auto& [id, control] : controls_) {
        if (!control.spec.name.empty() && EqualsIgnoringCase(control.spec.name, name))
            return &control;
    }
    return nullptr;
}

HeadlessDialog::Control* HeadlessDialog::Target(std::string_view name,
                                                std::initializer_list<ControlKind> kinds) {
    Control* control = FindByName(name);
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (control == nullptr) {
        Diagnose("the dialog has no control " + quoted);
        return nullptr;
    }
    if (std::find(kinds.begin(), kinds.end(), control->spec.kind) == kinds.end()) {
        Diagnose("the control " + quoted + " is a " +
                 std::string(ControlKindWord(control->spec.kind)) + " and cannot take this action");
        return nullptr;
    }
    if (!control->visible || !control->enabled) {
        Diagnose("the control " + quoted + " is hidden or disabled and takes no input");
        return nullptr;
    }
    return control;
}

void HeadlessDialog::Press(std::string_view rest) {
    Control* button = Target(rest, {ControlKind::Button});
    if (button == nullptr) return;
    const int id = IdOf(*button);
    MoveFocus(id);
    events_->ButtonPressed(id);
}

void HeadlessDialog::Type(std::string_view rest) {
    const std::string_view name = TakeWord(rest);
    Control* field = Target(name, {ControlKind::Edit, ControlKind::Combo});
    if (field == nullptr) return;
    if (field->spec.dropDownList) {
        return Diagnose("the combo box \"" + std::string(name) +
                        "\" takes only its items: use choose or pick");
    }
    MoveFocus(IdOf(*field));
    field->text = rest;
    field->selected = -1;
}

void HeadlessDialog::Tick(std::string_view rest) {
    const std::string_view name = TakeWord(rest);
    Control* box = Target(name, {ControlKind::Check});
    if (box == nullptr) return;
    int state = box->state == 1 ? 0 : 1;  // a click: checked and unchecked, greyed to checked
    if (!rest.empty() && (!ReadNumber(rest, state) || state < 0 || state > 2))
        return Diagnose("a check box state is 0, 1 or 2: " + std::string(rest));
    const int id = IdOf(*box);
    MoveFocus(id);
    if (box->state == state) return;
    box->state = state;
    events_->ControlClicked(id);
}

void HeadlessDialog::Choose(std::string_view rest, bool byPosition) {
    const std::string_view name = TakeWord(rest);
    Control* control = Target(name, {ControlKind::Radio, ControlKind::List, ControlKind::Combo});
    if (control == nullptr) return;
    const bool radio = control->spec.kind == ControlKind::Radio;
    const std::vector<std::string>& entries = radio ? control->spec.options : control->items;
    int index = -1;
    if (byPosition) {
        if (ReadNumber(rest, index)) --index;
    } else {
        for (std::size_t i = 0; i < entries.size() && index < 0; ++i) {
            if (EqualsIgnoringCase(entries[i], rest)) index = static_cast<int>(i);
        }
    }
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        return Diagnose("the control \"" + std::string(name) + "\" has no entry " +
                        std::string(rest));
    }
    const int id = IdOf(*control);
    MoveFocus(id);
    int& selection = radio ? control->state : control->selected;
    if (selection == index) return;
    selection = index;
    if (control->spec.kind == ControlKind::Combo)
        control->text = entries[static_cast<std::size_t>(index)];
    events_->ControlClicked(id);
}

void HeadlessDialog::Click(std::string_view rest) {
    const std::string_view name = TakeWord(rest);
    Control* picture = Target(name, {ControlKind::Bitmap});
    if (picture == nullptr) return;
    int x = 0, y = 0;
    if (!ReadNumber(TakeWord(rest), x) || !ReadNumber(TakeWord(rest), y)) {
        return Diagnose("click needs a picture, x and y: " + std::string(name));
    }
    MouseButton button = MouseButton::Left;
    if (EqualsIgnoringCase(rest, "right")) {
        button = MouseButton::Right;
    } else if (EqualsIgnoringCase(rest, "middle")) {
        button = MouseButton::Middle;
    } else if (!rest.empty() && !EqualsIgnoringCase(rest, "left")) {
        return Diagnose("a mouse button is left, right or middle: " + std::string(rest));
    }
    events_->PictureClicked(IdOf(*picture), button, x, y);
}

void HeadlessDialog::ChooseMenu(std::string_view caption) {
    const auto menu = menus_.find(activeMenu_);
    if (menu == menus_.end()) return Diagnose("the window has no popup menu");
    const std::vector<std::string>& items = menu->second;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (EqualsIgnoringCase(items[i], caption)) {
            events_->MenuChosen(activeMenu_, static_cast<int>(i));
            return;
        }
    }
    Diagnose("the popup menu has no item \"" + std::string(caption) + "\"");
}

void HeadlessDialog::Drop(std::string_view rest) {
    if (!window_.acceptDrops) return Diagnose("the window takes no dropped files");
    std::vector<std::string> files;
    for (;;) {
        const std::size_t bar = rest.find('|');
        files.emplace_back(files_.FullPath(std::string(rest.substr(0, bar))));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    events_->FilesDropped(std::move(files));
}

}  // namespace corvane
