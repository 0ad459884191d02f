#include "dialog/control_targets.h"

#include "base/text.h"
#include "dialog/dialog_commands.h"
#include "dialog/dialog_state.h"

namespace corvane {

std::int32_t ControlItems::Count() {
    return ui_->ItemCount(id_);
}

std::int32_t ControlItems::Pointer() {
    return ui_->SelectedItem(id_);
}

void ControlItems::SetPointer(std::int32_t index) {
    ui_->SelectItem(id_, index);
}

// The reference is to item_, so the next call overwrites the text; copy it to keep it longer.
const std::string& ControlItems::ItemAt(std::int32_t index) {
    item_ = ui_->ItemText(id_, index);
    return item_;
}

void ControlItems::Advance() {
    const std::int32_t next = Pointer() + 1;
    // Past the last item the pointer becomes -1: with three items, 2 leads to -1, and from -1 it
    // goes to 0.
    SetPointer(next < Count() ? next : -1);
}

void ControlItems::RemoveAt(std::int32_t index) {
    ui_->DeleteItem(id_, index);
}

void ControlItems::ReplaceAt(std::int32_t index, std::string text) {
    ui_->SetItemText(id_, index, text);
}

void ControlItems::Add(std::string text) {
    ui_->AddItem(id_, text);
}

// With no item selected the new item goes to the end, as a Windows list box puts an item
// inserted at -1.
void ControlItems::InsertAt(std::int32_t index, std::string text) {
    ui_->InsertItem(id_, index < 0 ? Count() : index, text);
}

void ControlItems::Clear() {
    ui_->ClearItems(id_);
}

ListItems* ControlTargets::FindListControl(std::string_view name) {
    if (!IsIdentifier(name)) return nullptr;
    DialogForm& form = DialogOf(in_).DlgForm;
    const int id = form.FindComponent(name);
    if (id < 0) return nullptr;
    const Component& component = form.Components[static_cast<std::size_t>(id)];
    const bool hasItems =
        component.spec.kind == ControlKind::List || component.spec.kind == ControlKind::Combo;
    if (component.role != ComponentRole::Control || !hasItems) return nullptr;
    found_.Target(form.Ui(), id);
    return &found_;
}

bool ControlTargets::SetControlValue(std::string_view name, const std::string& value) {
    // The qualifier is needed: a plain SetControlValue would find this member, which hides the
    // free function.
    return corvane::SetControlValue(in_, name, value);
}

}  // namespace corvane
