#pragma once
// The dialog of a window system that makes one native object per control kind (win32/,
// qt/): each object answers the operations its kind has and keeps the harmless defaults here
// for the others, and the dialog finds the object by the control's id. The control
// operations of DialogUi go to the objects here, once for every window system.
#include <string>

#include "platform/dialog_ui.h"

namespace corvane {

// The items of a list or combo box; indexes from 0, -1 for no selection.
class NativeItems {
public:
    virtual ~NativeItems() = default;
    virtual int Count() = 0;
    // An index from 0 to Count - 1.
    virtual std::string ItemText(int index) = 0;
    // NativeDialog range-checks the index for ItemText alone. Here and in Insert, Delete and
    // Select the caller's index arrives as given, so the implementation decides what one out of
    // range does.
    virtual void SetItemText(int index, const std::string& text) = 0;
    virtual int Add(const std::string& text) = 0;  // the index it took
    virtual void Insert(int index, const std::string& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual int Selected() = 0;
    virtual void Select(int index) = 0;
};

class NativeControl {
public:
    virtual ~NativeControl() = default;

    virtual void SetText(const std::string& text) { (void)text; }
    virtual std::string Text() { return {}; }
    // The control's state (DialogUi::State).
    virtual void SetState(int state) { (void)state; }
    virtual int State() { return 0; }
    virtual bool LoadPicture(const std::string& path) {
        (void)path;
        return false;
    }
    virtual void SetIconTip(const std::string& tip) { (void)tip; }
    virtual bool LoadTrayIcon(const std::string& path) {
        (void)path;
        return false;
    }
    virtual bool SetIconActive(bool active) {
        (void)active;
        return false;
    }
    virtual NativeItems* Items() { return nullptr; }
    // A status line keeps to the window's bottom edge.
    virtual bool IsStatusLine() const { return false; }

    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Focus() = 0;
};

class NativeDialog : public DialogUi {
public:
    void SetText(int id, const std::string& text) override {
        if (NativeControl* control = Control(id)) control->SetText(text);
    }
    std::string Text(int id) override {
        NativeControl* control = Control(id);
        return control != nullptr ? control->Text() : std::string();
    }
    void SetState(int id, int state) override {
        if (NativeControl* control = Control(id)) control->SetState(state);
    }
    int State(int id) override {
        NativeControl* control = Control(id);
        return control != nullptr ? control->State() : 0;
    }
    bool LoadPicture(int id, const std::string& path) override {
        NativeControl* control = Control(id);
        return control != nullptr && control->LoadPicture(path);
    }
    void SetVisible(int id, bool visible) override {
        if (NativeControl* control = Control(id)) control->SetVisible(visible);
    }
    void SetEnabled(int id, bool enabled) override {
        if (NativeControl* control = Control(id)) control->SetEnabled(enabled);
    }
    void Focus(int id) override {
        if (NativeControl* control = Control(id)) control->Focus();
    }
    void SetIconTip(int id, const std::string& tip) override {
        if (NativeControl* control = Control(id)) control->SetIconTip(tip);
    }
    bool LoadTrayIcon(int id, const std::string& path) override {
        NativeControl* control = Control(id);
        return control != nullptr && control->LoadTrayIcon(path);
    }
    bool SetIconActive(int id, bool active) override {
        NativeControl* control = Control(id);
        return control != nullptr && control->SetIconActive(active);
    }

    int ItemCount(int id) override {
        NativeItems* items = ItemsOfControl(id);
        return items != nullptr ? items->Count() : 0;
    }
    std::string ItemText(int id, int index) override {
        NativeItems* items = ItemsOfControl(id);
        // Keeps the promise NativeItems::ItemText relies on, an index from 0 to Count - 1. With
        // three items, 0 to 2 pass while -1 and 3 give empty text; with an empty list even 0 is
        // refused.
        if (items == nullptr || index < 0 || index >= items->Count()) return {};
        return items->ItemText(index);
    }
    void SetItemText(int id, int index, const std::string& text) override {
        if (NativeItems* items = ItemsOfControl(id)) items->SetItemText(index, text);
    }
    int AddItem(int id, const std::string& text) override {
        NativeItems* items = ItemsOfControl(id);
        // -1 cannot be mistaken for a position, whereas 0 would name the first item.
        return items != nullptr ? items->Add(text) : -1;
    }
    void InsertItem(int id, int index, const std::string& text) override {
        if (NativeItems* items = ItemsOfControl(id)) items->Insert(index, text);
    }
    void DeleteItem(int id, int index) override {
        if (NativeItems* items = ItemsOfControl(id)) items->Delete(index);
    }
    void ClearItems(int id) override {
        if (NativeItems* items = ItemsOfControl(id)) items->Clear();
    }
    int SelectedItem(int id) override {
        NativeItems* items = ItemsOfControl(id);
        // The -1 for a missing list equals the one for no selection. Passing it straight on to
        // ItemText is fine and gives empty text.
        return items != nullptr ? items->Selected() : -1;
    }
    void SelectItem(int id, int index) override {
        if (NativeItems* items = ItemsOfControl(id)) items->Select(index);
    }

protected:
    // The object of the control with that id, or none.
    virtual NativeControl* Control(int id) = 0;

private:
    // Folds a missing control and a control without a list into one null, so each item operation
    // needs a single test. The order matters: Items may be asked only of a control that was found.
    NativeItems* ItemsOfControl(int id) {
        NativeControl* control = Control(id);
        return control != nullptr ? control->Items() : nullptr;
    }
};

}  // namespace corvane
