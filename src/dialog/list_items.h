#pragma once
// The dialog's list boxes and combo boxes as list targets of the list commands and
// functions: the dialog installs DialogListControls in the list store while it exists.
#include <string>
#include <string_view>

#include "lists/list_items.h"

namespace corvane {

class DialogForm;
class DialogUi;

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

class DialogListControls : public ListControls {
public:
    explicit DialogListControls(DialogForm& form) : form_(form) {}
    // The control stays valid until the next call.
    ListItems* FindListControl(std::string_view name) override;

private:
    DialogForm& form_;
    ControlItems found_;
};

}  // namespace corvane
