// What the scripted user does to the model: each act changes what the user changes and
// raises the event that the window raises for it.
#include "platform/headless/headless_dialog.h"

namespace corvane {

// Like the other acts that raise events, this needs the window to exist: the events pointer is set
// by MakeWindow and cleared by DestroyWindow.
void HeadlessDialog::UserPress(int id) {
    events_->ButtonPressed(id);
}

// Typing raises no event. It drops the selection, because the text no longer comes from an item.
// The id must name an existing control.
void HeadlessDialog::UserType(int id, const std::string& text) {
    Control* field = Find(id);
    field->text = text;
    field->selected = -1;
}

bool HeadlessDialog::UserCheck(int id, int state) {
    Control* box = Find(id);
    // Setting the state it already has changes nothing, so no click is raised.
    if (box->state == state) return true;
    box->state = state;
    events_->ControlClicked(id);
    return true;
}

void HeadlessDialog::UserChoose(int id, int index) {
    Control* control = Find(id);
    const bool radio = control->spec.kind == ControlKind::Radio;
    int& selection = radio ? control->state : control->selected;
    if (selection == index) return;
    selection = index;
    if (control->spec.kind == ControlKind::Combo)
        control->text = control->items.At(static_cast<std::size_t>(index));
    events_->ControlClicked(id);
}

// The click lands on whatever lies on top at the point: the controls made before the picture
// lie above it, as in a Windows dialog. Labels let clicks through to what lies beneath.
void HeadlessDialog::UserClickPicture(int id, MouseButton button, int x, int y) {
    const Control& picture = *Find(id);
    const int windowX = picture.spec.left + x, windowY = picture.spec.top + y;
    for (auto& [aboveId, above] : controls_) {
        if (aboveId == id) break;
        if (!TakesClickAt(above, windowX, windowY)) continue;
        return ClickControl(aboveId, above, button, windowX - above.spec.left,
                            windowY - above.spec.top);
    }
    events_->PictureClicked(id, button, x, y);
}

bool HeadlessDialog::TakesClickAt(const Control& control, int x, int y) {
    const ControlSpec& spec = control.spec;
    if (!control.visible || spec.kind == ControlKind::Text || spec.kind == ControlKind::Status ||
        spec.kind == ControlKind::TaskIcon)
        return false;
    return x >= spec.left && x < spec.left + spec.width && y >= spec.top &&
           y < spec.top + spec.height;
}

// What a click on a control raises: a button's press, a check box's swap (greyed becomes
// checked), a picture's click; a disabled control takes the click and raises nothing.
void HeadlessDialog::ClickControl(int id, Control& control, MouseButton button, int x, int y) {
    if (!control.enabled) return;
    switch (control.spec.kind) {
        case ControlKind::Button:
            if (button == MouseButton::Left) events_->ButtonPressed(id);
            break;
        case ControlKind::Check:
            if (button == MouseButton::Left) UserCheck(id, control.state == 1 ? 0 : 1);
            break;
        case ControlKind::Bitmap:
            events_->PictureClicked(id, button, x, y);
            break;
        default:
            break;
    }
}

void HeadlessDialog::UserChooseMenuItem(int index) {
    events_->MenuChosen(activeMenu_, index);
}

void HeadlessDialog::UserClickIcon(int id) {
    events_->IconClicked(id);
}

void HeadlessDialog::UserClose() {
    events_->CloseRequested();
}

void HeadlessDialog::UserDrop(const std::vector<std::string>& files) {
    events_->FilesDropped(files);
}

}  // namespace corvane
