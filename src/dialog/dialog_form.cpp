#include "dialog/dialog_form.h"

#include "base/text.h"
#include "dialog/dialog_words.h"

namespace corvane {

void DialogForm::Create(DialogUi& ui) {
    ui_ = &ui;
    Components.clear();
    // The two built-in components take indexes 0 and 1, so the script's own start at 2 and 0 can
    // mean none for focus and popup menu.
    Components.resize(2);
    Components[0].role = ComponentRole::FileChooser;
    Components[0].spec.name = kFormComponentNames[0];
    Components[1].role = ComponentRole::DdeConversation;
    Components[1].spec.name = kFormComponentNames[1];
    StyleTable.clear();
    CaptionHeight = ui.CaptionHeight();
    // Integer division: 96 pixels per inch give 18, 120 give 22.
    LineUnit = ui.PixelsPerInch() / 6 + 2;
    BitmapCursor = PictureCursor::Arrow;
    FirstFocusIndex = 0;
    PopupMenuIndex = 0;
    DefaultButtonSet = false;
    DragDropEnabled = false;
    SavePosEnabled = false;
    record_.droppedFiles.reset();
    Window = {};
}

// Unnamed components are passed over, so an empty name finds nothing. The built-in names count as
// taken.
int DialogForm::FindComponent(std::string_view name) const {
    for (std::size_t i = 0; i < Components.size(); ++i) {
        if (!Components[i].spec.name.empty() && EqualsIgnoringCase(Components[i].spec.name, name))
            return static_cast<int>(i);
    }
    return -1;
}

const StyleRecord* DialogForm::FindStyle(std::string_view name) const {
    // Only the leading part of the name is compared, so two long names with the same beginning
    // find the same style.
    const std::string_view key = name.substr(0, kStyleNameLength);
    for (const StyleRecord& style : StyleTable) {
        if (EqualsIgnoringCase(style.name, key)) return &style;
    }
    return nullptr;
}

// Null covers both an id outside the table and a component that is no control, such as a popup
// menu, so handlers need one test.
const ControlSpec* DialogForm::ControlAt(int id) const {
    if (id < 0 || id >= static_cast<int>(Components.size())) return nullptr;
    const Component& component = Components[static_cast<std::size_t>(id)];
    return component.role == ComponentRole::Control ? &component.spec : nullptr;
}

// The name is put in capitals and the suffix added without a gap: "ok" with "BUTTON" becomes
// "OKBUTTON".
void DialogForm::RaiseNamed(std::string_view name, std::string_view suffix) {
    std::string event(name);
    UpperCase(event);
    event += suffix;
    Record(event);
}

// A newer event replaces one the script has not read.
void DialogForm::Record(std::string_view event) {
    record_.pendingEvent.assign(event);
    if (record_.trace.On()) record_.trace.Event(record_.pendingEvent);
}

void DialogForm::ButtonPressed(int id) {
    if (const ControlSpec* spec = ControlAt(id)) RaiseNamed(spec->name, event_text::kButton);
}

void DialogForm::ControlClicked(int id) {
    const ControlSpec* spec = ControlAt(id);
    if (spec != nullptr && spec->click) RaiseNamed(spec->name, event_text::kClick);
}

void DialogForm::ControlLeft(int id) {
    const ControlSpec* spec = ControlAt(id);
    if (spec != nullptr && spec->exit) RaiseNamed(spec->name, event_text::kExit);
}

void DialogForm::PictureClicked(int id, MouseButton button, int x, int y) {
    const ControlSpec* spec = ControlAt(id);
    if (spec == nullptr || !spec->click) return;
    RaiseNamed(spec->name, event_text::kClick);
    static constexpr std::string_view kButtonWords[] = {"LEFT", "RIGHT", "CENTER"};
    ClickButton = kButtonWords[static_cast<int>(button)];
    ClickX = x;
    ClickY = y;
}

void DialogForm::MenuChosen(int menuId, int item) {
    if (menuId < 0 || menuId >= static_cast<int>(Components.size())) return;
    const std::vector<std::string>& captions =
        Components[static_cast<std::size_t>(menuId)].spec.options;
    if (item < 0 || item >= static_cast<int>(captions.size())) return;
    RaiseNamed(captions[static_cast<std::size_t>(item)], event_text::kMenu);
}

void DialogForm::IconClicked(int id) {
    if (const ControlSpec* spec = ControlAt(id)) RaiseNamed(spec->name, event_text::kIcon);
}

void DialogForm::CloseRequested() {
    // After the first close request the window takes no more files.
    if (DragDropEnabled) {
        record_.droppedFiles.reset();
        if (ui_ != nullptr) ui_->StopAcceptingDrops();
        DragDropEnabled = false;
    }
    Record(event_text::kClose);
}

void DialogForm::FilesDropped(std::vector<std::string> files) {
    if (!DragDropEnabled) return;
    record_.droppedFiles = std::move(files);
    Record(event_text::kDragDrop);
}

}  // namespace corvane
