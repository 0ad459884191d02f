#pragma once
// The dialog's controls as the other families reach them (interp/dialog_controls.h): its
// list boxes and combo boxes as list targets of the list commands and functions, and its
// controls as targets of assignments and PARSE. The dialog installs them in the
// interpreter while it exists.
#include <string>
#include <string_view>

#include "interp/dialog_controls.h"

namespace corvane {

class DialogUi;
class Interpreter;

// The items of one list or combo control, kept by the window.
class ControlItems : public ListItems {
public:
    void Target(DialogUi& ui, int id) {
        ui_ = &ui;
        id_ = id;
    }
    std::int32_t Count() override;
    std::int32_t Pointer() override;
    void SetPointer(std::int32_t index) override;
    const std::string& ItemAt(std::int32_t index) override;
    void Advance() override;
    void RemoveAt(std::int32_t index) override;
    void ReplaceAt(std::int32_t index, std::string text) override;
    void Add(std::string text) override;
    void InsertAt(std::int32_t index, std::string text) override;
    void Clear() override;

private:
    DialogUi* ui_ = nullptr;
    int id_ = 0;
    std::string item_;  // the text ItemAt last read
};

class ControlTargets : public DialogControls {
public:
    explicit ControlTargets(Interpreter& in) : in_(in) {}
    ListItems* FindListControl(std::string_view name) override;
    bool SetControlValue(std::string_view name, const std::string& value) override;

private:
    Interpreter& in_;
    ControlItems found_;
};

}  // namespace corvane
