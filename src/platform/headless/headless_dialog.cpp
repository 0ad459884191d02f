// The headless dialog's window model: controls by id and their values.
#include "platform/headless/headless_dialog.h"

#include <algorithm>

#include "base/text.h"

namespace corvane {
namespace {

std::string_view ExtensionOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of("/\\");
    // A dot before the last slash belongs to a directory: "a.b/c" has no extension, while
    // "a.b/c.bmp" gives ".bmp", dot included.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && slash > dot))
        return {};
    return path.substr(dot);
}

// The extensions must be listed with their leading dot; letter case does not matter.
bool HasExtension(std::string_view path, std::initializer_list<std::string_view> extensions) {
    const std::string_view extension = ExtensionOf(path);
    return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view known) {
        return EqualsIgnoringCase(extension, known);
    });
}

}  // namespace

bool HeadlessDialog::IsRegularFile(const std::string& path) {
    return files_.OpenRegularFile(path) != nullptr;
}

// Starts an empty model, dropping whatever an earlier window held. The events object is kept by
// address, so it must stay alive until DestroyWindow.
void HeadlessDialog::MakeWindow(DialogEvents& events) {
    events_ = &events;
    controls_.clear();
    menus_.clear();
    activeMenu_ = -1;
    shown_ = false;
    focus_ = -1;
}

void HeadlessDialog::AddControl(int id, const ControlSpec& spec) {
    Control control;
    control.spec = spec;
    control.text = spec.text;
    control.state = spec.state;
    if (KindShows(spec.kind, kShowsStateAsValue)) control.text = std::to_string(spec.state);
    if (spec.kind == ControlKind::Radio) control.text = spec.frameCaption;
    controls_[id] = std::move(control);
}

void HeadlessDialog::AddPopupMenu(int id, const std::vector<std::string>& captions) {
    menus_[id] = captions;
    activeMenu_ = id;
}

void HeadlessDialog::ShowWindow(const WindowSpec& spec) {
    window_ = spec;
    shown_ = true;
}

// With the controls gone, later calls by id find nothing and fall back to their defaults.
void HeadlessDialog::DestroyWindow() {
    shown_ = false;
    events_ = nullptr;
    controls_.clear();
    menus_.clear();
}

WindowPlacement HeadlessDialog::Placement() {
    // Gives back the values last passed to ShowWindow.
    return {window_.state, window_.top, window_.left};
}

// Null for an unknown id. The methods the core calls turn that into no action or a neutral result,
// such as empty text, false or -1.
HeadlessDialog::Control* HeadlessDialog::Find(int id) {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : &found->second;
}

// A drop-down list takes no text of its own: the text selects the item that has it (any
// case), and a text that is no item, or none, leaves no item selected.
void HeadlessDialog::SetText(int id, const std::string& text) {
    Control* control = Find(id);
    if (control == nullptr) return;
    if (!control->spec.dropDownList) {
        control->text = text;
        return;
    }
    control->selected = -1;
    if (text.empty()) return;
    ItemSequence& items = control->items;
    for (std::size_t i = 0; i < items.Size(); ++i) {
        if (EqualsIgnoringCase(items.At(i), text)) {
            control->selected = static_cast<int>(i);
            return;
        }
    }
}

std::string HeadlessDialog::Text(int id) {
    const Control* control = Find(id);
    return control != nullptr ? Shown(*control) : std::string();
}

std::string HeadlessDialog::Shown(const Control& control) {
    if (!control.spec.dropDownList) return control.text;
    return control.selected >= 0 ? control.items.At(static_cast<std::size_t>(control.selected))
                                 : std::string();
}

void HeadlessDialog::SetState(int id, int state) {
    Control* control = Find(id);
    if (control == nullptr) return;
    control->state = state;
    if (KindShows(control->spec.kind, kShowsStateAsValue)) control->text = std::to_string(state);
}

int HeadlessDialog::State(int id) {
    const Control* control = Find(id);
    return control != nullptr ? control->state : 0;
}

// The picture loader knows bitmaps, icons, metafiles and enhanced metafiles by their
// extension; a program file gives its first icon. The console runtime checks no contents,
// only that the name is of a regular file, as the desktop runtimes read none other.
bool HeadlessDialog::LoadPicture(int id, const std::string& path) {
    Control* control = Find(id);
    if (control == nullptr) return false;
    const bool loaded =
        HasExtension(path, {".bmp", ".ico", ".wmf", ".emf", ".exe"}) && IsRegularFile(path);
    control->picture = loaded ? path : std::string();
    return loaded;
}

// A control that is hidden or disabled loses the focus, to no other control: the window
// keeps it, and no exit event is raised.
void HeadlessDialog::SetVisible(int id, bool visible) {
    Control* control = Find(id);
    if (control == nullptr) return;
    control->visible = visible;
    if (!visible && focus_ == id) focus_ = -1;
}

void HeadlessDialog::SetEnabled(int id, bool enabled) {
    Control* control = Find(id);
    if (control == nullptr) return;
    control->enabled = enabled;
    if (!enabled && focus_ == id) focus_ = -1;
}

// A hidden or disabled control cannot take the focus: the request does nothing.
void HeadlessDialog::Focus(int id) {
    const Control* control = Find(id);
    if (control != nullptr && control->visible && control->enabled) MoveFocus(id);
}

// The new focus is stored before the event is raised, so a handler already sees the change.
// Nothing is reported when no control had the focus, which includes the case where hiding or
// disabling the previous one had reset it to -1.
void HeadlessDialog::MoveFocus(int id) {
    if (focus_ == id) return;
    const int previous = focus_;
    focus_ = id;
    if (previous >= 0 && events_ != nullptr) events_->ControlLeft(previous);
}

void HeadlessDialog::SetIconTip(int id, const std::string& tip) {
    // The tip is the icon's text, so Text returns it too.
    SetText(id, tip);
}

// An empty path is the application's icon; a program file without icons gives it too.
bool HeadlessDialog::LoadTrayIcon(int id, const std::string& path) {
    Control* control = Find(id);
    if (control == nullptr) return false;
    const bool loaded =
        path.empty() || (HasExtension(path, {".ico", ".exe"}) && IsRegularFile(path));
    if (loaded) control->picture = path;
    return loaded;
}

bool HeadlessDialog::SetIconActive(int id, bool active) {
    Control* control = Find(id);
    if (control == nullptr) return false;
    control->iconActive = active;
    return true;
}

int HeadlessDialog::ItemCount(int id) {
    const Control* control = Find(id);
    return control != nullptr ? static_cast<int>(control->items.Size()) : 0;
}

std::string HeadlessDialog::ItemText(int id, int index) {
    const Control* control = Find(id);
    if (control == nullptr || index < 0 || index >= static_cast<int>(control->items.Size()))
        return {};
    return control->items.At(static_cast<std::size_t>(index));
}

void HeadlessDialog::SetItemText(int id, int index, const std::string& text) {
    Control* control = Find(id);
    if (control == nullptr || index < 0 || index >= static_cast<int>(control->items.Size())) return;
    control->items.At(static_cast<std::size_t>(index)) = text;
}

int HeadlessDialog::AddItem(int id, const std::string& text) {
    Control* control = Find(id);
    if (control == nullptr) return -1;
    ItemSequence& items = control->items;
    std::size_t place = items.Size();
    if (control->spec.sorted) {
        const TextLessIgnoringCase less;
        place = items.FirstNotBelow([&](const std::string& item) { return !less(text, item); });
    }
    const auto index = static_cast<int>(place);
    items.Insert(place, text);
    if (control->selected >= index) ++control->selected;
    return index;
}

void HeadlessDialog::InsertItem(int id, int index, const std::string& text) {
    Control* control = Find(id);
    if (control == nullptr) return;
    ItemSequence& items = control->items;
    index = std::clamp(index, 0, static_cast<int>(items.Size()));
    items.Insert(static_cast<std::size_t>(index), text);
    if (control->selected >= index) ++control->selected;
}

void HeadlessDialog::DeleteItem(int id, int index) {
    Control* control = Find(id);
    if (control == nullptr || index < 0 || index >= static_cast<int>(control->items.Size())) return;
    control->items.Erase(static_cast<std::size_t>(index));
    if (control->selected == index) {
        control->selected = -1;
    } else if (control->selected > index) {
        --control->selected;
    }
}

void HeadlessDialog::ClearItems(int id) {
    Control* control = Find(id);
    if (control == nullptr) return;
    control->items.Clear();
    control->selected = -1;
}

int HeadlessDialog::SelectedItem(int id) {
    const Control* control = Find(id);
    return control != nullptr ? control->selected : -1;
}

void HeadlessDialog::SelectItem(int id, int index) {
    Control* control = Find(id);
    if (control == nullptr) return;
    control->selected = index >= 0 && index < static_cast<int>(control->items.Size()) ? index : -1;
    if (control->spec.kind == ControlKind::Combo && control->selected >= 0)
        control->text = control->items.At(static_cast<std::size_t>(control->selected));
}

}  // namespace corvane
