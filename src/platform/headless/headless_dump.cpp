// The model as the user sees it: the window, its controls and its popup menu.
#include <cstdio>

#include "platform/headless/headless_dialog.h"
#include "platform/scripted/scripted_answers.h"

namespace corvane {

WindowView HeadlessDialog::ViewWindow() {
    return {window_, waitCursor_};
}

std::vector<int> HeadlessDialog::ViewControlIds() {
    std::vector<int> ids;
    for (const auto& [id, control] : controls_)
        ids.push_back(id);
    return ids;
}

ControlView HeadlessDialog::ViewControl(int id) {
    const Control& control = *Find(id);
    const bool radio = control.spec.kind == ControlKind::Radio;
    ControlView view;
    view.spec = control.spec;
    view.value = control.spec.kind == ControlKind::Bitmap ? control.picture : Shown(control);
    view.visible = control.visible;
    view.enabled = control.enabled;
    view.focused = focus_ == id;
    view.state = control.state;
    view.iconActive = control.iconActive;
    view.entries = radio ? control.spec.options : control.items.Texts();
    view.selected = radio ? control.state : control.selected;
    return view;
}

std::optional<std::vector<std::string>> HeadlessDialog::ViewMenu() {
    const auto menu = menus_.find(activeMenu_);
    if (menu == menus_.end()) return std::nullopt;
    return menu->second;
}

// An unknown menu id writes nothing and gives false. Otherwise the line is written and true
// returned, without a choice being read here.
bool HeadlessDialog::ShowPopupMenu(int menuId) {
    const auto menu = menus_.find(menuId);
    if (menu == menus_.end()) return false;
    WritePopupMenuLine(menu->second);
    return true;
}

}  // namespace corvane
