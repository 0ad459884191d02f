#pragma once
// The script's dialog as the other families reach it while it exists: its list and combo
// boxes as list targets, and its controls as targets of assignments and PARSE. The dialog
// installs it in the interpreter (Interpreter::Controls) for as long as it exists.
#include <string>
#include <string_view>

#include "interp/list_items.h"

namespace corvane {

class DialogControls {
public:
    virtual ~DialogControls() = default;
    // The list-box or combo-box control of that name (compared without case), or none;
    // valid until the next call.
    virtual ListItems* FindListControl(std::string_view name) = 0;
    // Gives the control of that name the value, as DIALOG SET does; false when the name
    // names no control.
    virtual bool SetControlValue(std::string_view name, const std::string& value) = 0;
};

}  // namespace corvane
