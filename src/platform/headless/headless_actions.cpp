// What the scripted user does to the model: each act changes what the user changes and
// raises the event that the window raises for it.
#include "platform/headless/headless_dialog.h"

namespace corvane {

void HeadlessDialog::UserPress(int id) {
    events_->ButtonPressed(id);
}

void HeadlessDialog::UserType(int id, const std::string& text) {
    Control* field = Find(id);
    field->text = text;
    field->selected = -1;
}

bool HeadlessDialog::UserCheck(int id, int state) {
    Control* box = Find(id);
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

void HeadlessDialog::UserClickPicture(int id, MouseButton button, int x, int y) {
    events_->PictureClicked(id, button, x, y);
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
