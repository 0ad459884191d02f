#pragma once
// The controls a script's DIALOG CREATE statements define, the places that read their names
// (DIALOG operations, @DLGTEXT, LIST on a control), and the event texts built from them
// (OKBUTTON for the button ok), found by the dialog's own item tables.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "script_outline.h"

namespace corvane {
struct ItemType;
}

namespace corvane::cvls {

// A dialog item met in a line of a DIALOG CREATE statement: a word naming an item type and
// the "(" behind it, after a comma outside quotes and parentheses, or at the start of a line
// that continues the statement.
struct ItemWord {
    std::size_t start;
    std::size_t end;  // the "(" behind the word
    const ItemType* type;
};
std::vector<ItemWord> ItemWords(std::string_view line, bool continued);

struct Control {
    std::string name;
    std::string_view type;  // the item type word: BUTTON, EDIT, ...
    NamePlace place;
    std::vector<std::string_view> events;  // the kinds it can raise: BUTTON, CLICK, EXIT, ICON
};

struct ControlUse {
    NamePlace place;
    std::string key;             // the name upper-cased; empty when computed
    std::size_t nameLength = 0;  // of an event text: the part that is the control's name
    bool computed = false;
};

class DialogOutline {
public:
    explicit DialogOutline(const std::vector<std::string>& lines);

    const std::vector<Control>& Controls() const { return controls_; }
    // Names read by commands and @DLGTEXT, and event texts, in order of place.
    const std::vector<ControlUse>& Uses() const { return uses_; }
    // The popup menu's events: each caption upper-cased, with MENU.
    const std::vector<std::string>& MenuEvents() const { return menuEvents_; }
    // Whether a line is part of a DIALOG CREATE statement.
    bool InCreate(std::size_t line) const;

    // The control (upper-cased name) named at a place, by its definition or a use.
    std::string ControlAt(std::size_t line, std::size_t byte) const;
    const Control* Find(const std::string& key) const;

private:
    void ReadStatement(std::size_t first, std::size_t last);
    void ReadUses(std::size_t line);
    void ReadEventWords(std::size_t line);

    const std::vector<std::string>& lines_;
    std::vector<Control> controls_;
    std::vector<ControlUse> uses_;
    std::vector<std::string> menuEvents_;
    std::vector<bool> inCreate_;
};

std::string UpperKey(std::string_view name);

}  // namespace corvane::cvls
