#pragma once
// What the scripted user needs of a dialog window: to see it as a user sees it, and to act
// on it as a user does. The console runtime's dialog model implements it over its model;
// a desktop runtime implements it over its real window and controls, so that the same
// action lines (docs/dialogs-headless.md) drive both and print the same dump.
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_ui.h"

namespace corvane {

struct WindowView {
    WindowSpec window;  // caption, place (centred or top and left), outer size, state, styles
    bool waitCursor = false;
};

struct ControlView {
    // Kind, name, place and size in the client area, flags, default button and style name,
    // as the control shows them.
    ControlSpec spec;
    // The caption or text; a progress bar's position, a picture's file, a notification
    // icon's tip, a radio group's frame caption.
    std::string value;
    bool visible = true, enabled = true, focused = false;
    int state = 0;  // a check box's state
    bool iconActive = false;
    std::vector<std::string> entries;  // a radio group's options, a list's or combo's items
    int selected = -1;                 // the selected entry, -1 for none
};

class ScriptedWindow {
public:
    virtual ~ScriptedWindow() = default;

    // True while the window is shown: the user acts only then.
    virtual bool IsShown() = 0;
    virtual WindowView ViewWindow() = 0;
    // The controls' ids in creation order.
    virtual std::vector<int> ViewControlIds() = 0;
    virtual ControlView ViewControl(int id) = 0;
    // The captions of the popup menu that a right click shows; nothing without one.
    virtual std::optional<std::vector<std::string>> ViewMenu() = 0;

    // What a user does. Each act raises what the same act raises in the window; the scripted
    // user has checked that the control exists, is of the right kind, shows and is enabled.
    virtual void UserFocus(int id) = 0;
    virtual void UserPress(int id) = 0;
    // Replaces the text of an edit field or an editable combo box.
    virtual void UserType(int id, const std::string& text) = 0;
    // Clicks the check box until it shows the state; false when clicks cannot reach it.
    virtual bool UserCheck(int id, int state) = 0;
    // Selects a radio option, or a list's or combo's item, by its index.
    virtual void UserChoose(int id, int index) = 0;
    virtual void UserClickPicture(int id, MouseButton button, int x, int y) = 0;
    virtual void UserChooseMenuItem(int index) = 0;
    virtual void UserClickIcon(int id) = 0;
    virtual void UserClose() = 0;
    // Drops files, given as full paths, on the window.
    virtual void UserDrop(const std::vector<std::string>& files) = 0;
};

}  // namespace corvane
