// Check boxes, option groups, list boxes and combo boxes.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "platform/win32/win32_control.h"

namespace corvane {
namespace {

constexpr int kOptionHeight = 18;
constexpr int kFrameCaptionHeight = 14;  // the first option button starts below it
constexpr int kFrameBottom = 4;          // below the last row, inside the frame
constexpr int kOptionIndent = 8;
// A combo box is made as high as its opened list: this many times its field.
constexpr int kOpenedListFields = 8;

class CheckBox final : public Win32Control {
public:
    CheckBox(const ControlContext& context, const ControlSpec& spec) : Win32Control(context, spec) {
        window_ = MakeChild("BUTTON", spec.text, WS_TABSTOP | BS_3STATE, spec);
        SetState(spec.state);
    }

    void SetState(int state) override {
        SendMessageA(window_, BM_SETCHECK, static_cast<WPARAM>(state), 0);
    }
    int State() override { return static_cast<int>(SendMessageA(window_, BM_GETCHECK, 0, 0)); }

    // A click checks an unchecked or greyed box and unchecks a checked one.
    void Notified(int, int code) override {
        if (code != BN_CLICKED) return;
        SetState(State() == 1 ? 0 : 1);
        Events().ControlClicked(Id());
    }
};

// A group box with one option button for each option below its caption. The options share
// the frame's inside evenly, one row each, as the options of a Windows radio group do; each
// is at most a line high. A group of the default height has rows of a line.
class OptionGroup final : public Win32Control {
public:
    OptionGroup(const ControlContext& context, const ControlSpec& spec)
        : Win32Control(context, spec) {
        window_ = MakeChild("BUTTON", spec.frameCaption, BS_GROUPBOX, spec);
        const int rows = std::max(static_cast<int>(spec.options.size()), 1);
        const int inside = spec.height - kFrameCaptionHeight - kFrameBottom;
        const int pitch = std::max(inside / rows, 1);
        for (std::size_t i = 0; i < spec.options.size(); ++i) {
            ControlSpec option = spec;
            option.left = spec.left + kOptionIndent;
            option.top = spec.top + kFrameCaptionHeight + pitch * static_cast<int>(i);
            option.width = std::max(spec.width - 2 * kOptionIndent, 0);
            option.height = std::min(pitch, kOptionHeight);
            options_.push_back(MakeChild("BUTTON", spec.options[i], WS_TABSTOP | BS_RADIOBUTTON,
                                         option, static_cast<int>(i) + 1));
        }
        SetState(spec.state);
    }

    void SetState(int index) override {
        selected_ = index;
        for (std::size_t i = 0; i < options_.size(); ++i) {
            SendMessageA(options_[i], BM_SETCHECK,
                         static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
    int State() override { return selected_; }
    std::span<HWND const> OptionWindows() const override { return options_; }

    void SetVisible(bool visible) override {
        Win32Control::SetVisible(visible);
        for (HWND option : options_)
            ::ShowWindow(option, visible ? SW_SHOW : SW_HIDE);
    }
    void SetEnabled(bool enabled) override {
        Win32Control::SetEnabled(enabled);
        for (HWND option : options_)
            EnableWindow(option, enabled);
    }
    // The first option button takes the focus for the group.
    void Focus() override {
        HWND target = options_.empty() ? window_ : options_.front();
        if (IsWindowVisible(target) && IsWindowEnabled(target)) SetFocus(target);
    }

    void Notified(int part, int code) override {
        const int option = part - 1;
        if (code != BN_CLICKED || option < 0 || option == selected_) return;
        SetState(option);
        Events().ControlClicked(Id());
    }

private:
    std::vector<HWND> options_;
    int selected_ = -1;
};

// The messages of a list box or of a combo box's list.
struct ItemMessages {
    UINT count, textLength, text, add, insert, remove, reset, selected, select;
};

constexpr ItemMessages kListBoxMessages{LB_GETCOUNT,     LB_GETTEXTLEN,   LB_GETTEXT,
                                        LB_ADDSTRING,    LB_INSERTSTRING, LB_DELETESTRING,
                                        LB_RESETCONTENT, LB_GETCURSEL,    LB_SETCURSEL};
constexpr ItemMessages kComboBoxMessages{CB_GETCOUNT,     CB_GETLBTEXTLEN, CB_GETLBTEXT,
                                         CB_ADDSTRING,    CB_INSERTSTRING, CB_DELETESTRING,
                                         CB_RESETCONTENT, CB_GETCURSEL,    CB_SETCURSEL};

// A list box or combo box: its items through its window's messages. Sorted boxes keep their
// items in the order of sorted script lists, not in the locale's word order. The box knows
// the item it last showed selected: only a choice of another one raises the click event.
class ItemBox : public Win32Control, public NativeItems {
public:
    ItemBox(const ControlContext& context, const ControlSpec& spec, const ItemMessages& messages)
        : Win32Control(context, spec), messages_(messages) {}

    NativeItems* Items() override { return this; }

    int Count() override { return static_cast<int>(Send(messages_.count, 0, 0)); }
    std::string ItemText(int index) override {
        const auto length = Send(messages_.textLength, static_cast<WPARAM>(index), 0);
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        Send(messages_.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        return text;
    }
    // The box has no message for it: the item is replaced, and stays selected if it was.
    void SetItemText(int index, const std::string& text) override {
        const int selected = Selected();
        Delete(index);
        Insert(index, text);
        if (selected == index) Select(index);
    }
    int Add(const std::string& text) override {
        if (Spec().sorted) {
            const int index = SortedPlace(text);
            Insert(index, text);
            return index;
        }
        const auto index =
            static_cast<int>(Send(messages_.add, 0, reinterpret_cast<LPARAM>(text.c_str())));
        RememberSelection();
        return index;
    }
    void Insert(int index, const std::string& text) override {
        Send(messages_.insert, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
        RememberSelection();
    }
    void Delete(int index) override {
        Send(messages_.remove, static_cast<WPARAM>(index), 0);
        RememberSelection();
    }
    void Clear() override {
        Send(messages_.reset, 0, 0);
        RememberSelection();
    }
    int Selected() override { return static_cast<int>(Send(messages_.selected, 0, 0)); }
    void Select(int index) override {
        Send(messages_.select, static_cast<WPARAM>(index), 0);
        RememberSelection();
    }

protected:
    // The user's choice: a click event when it differs from the item last shown selected.
    void ReportSelection() {
        const int selected = Selected();
        if (selected == selected_) return;
        selected_ = selected;
        Events().ControlClicked(Id());
    }
    // The script's changes of items and texts move or end the selection without a report.
    void RememberSelection() { selected_ = Selected(); }

private:
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) {
        return SendMessageA(window_, message, wParam, lParam);
    }
    // The place of a new item in a sorted box: after the items that do not come after it.
    int SortedPlace(const std::string& text) {
        const TextLessIgnoringCase less;
        int low = 0, high = Count();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (less(text, ItemText(middle))) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    }

    const ItemMessages& messages_;
    int selected_ = -1;
};

class ListBox final : public ItemBox {
public:
    // The list keeps the height it was given, not one of whole items.
    ListBox(const ControlContext& context, const ControlSpec& spec)
        : ItemBox(context, spec, kListBoxMessages) {
        window_ = MakeChild("LISTBOX", "",
                            WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                            spec);
    }

    void Notified(int, int code) override {
        if (code == LBN_SELCHANGE) ReportSelection();
    }
};

ControlSpec OpenedListPlace(const ControlSpec& spec) {
    ControlSpec place = spec;
    place.height = spec.height * kOpenedListFields;
    return place;
}

class ComboBox final : public ItemBox {
public:
    ComboBox(const ControlContext& context, const ControlSpec& spec)
        : ItemBox(context, spec, kComboBoxMessages) {
        window_ = MakeChild(
            "COMBOBOX", "",
            WS_TABSTOP | WS_VSCROLL | (spec.dropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN),
            OpenedListPlace(spec));
        SetWindowTextA(window_, spec.text.c_str());
    }

    // A drop-down list takes no text of its own: the text selects the item that has it (the
    // search ignores case), and a text that is no item, or none, leaves no item selected.
    void SetText(const std::string& text) override {
        if (!Spec().dropDownList) {
            Win32Control::SetText(text);
            RememberSelection();
            return;
        }
        const LRESULT found =
            text.empty() ? CB_ERR
                         : SendMessageA(window_, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                        reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageA(window_, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
    }

    void Notified(int, int code) override {
        if (code == CBN_SELCHANGE) ReportSelection();
        if (code == CBN_EDITCHANGE) RememberSelection();  // typing ends the selection
        if (code == CBN_KILLFOCUS && FocusMovedToAnother(Dialog(), window_))
            Events().ControlLeft(Id());
    }
};

}  // namespace

std::unique_ptr<Win32Control> MakeCheckBox(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<CheckBox>(context, spec);
}

std::unique_ptr<Win32Control> MakeOptionGroup(const ControlContext& context,
                                              const ControlSpec& spec) {
    return std::make_unique<OptionGroup>(context, spec);
}

std::unique_ptr<Win32Control> MakeListBox(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<ListBox>(context, spec);
}

std::unique_ptr<Win32Control> MakeComboBox(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<ComboBox>(context, spec);
}

}  // namespace corvane
