#pragma once
// The item types of DIALOG CREATE and what each makes, and how an item's text divides into
// its type word and its parameters.
#include <span>
#include <string_view>

#include "platform/dialog_ui.h"

namespace corvane {

// What an item makes: a named style, window styles, a popup menu, or a control.
enum class ItemKind { Style, WindowStyles, PopupMenu, Control };

struct ItemType {
    int position;  // 1-based start in the packed string of item types
    std::string_view keyword;
    ItemKind kind;
    ControlKind control;  // for controls
};

// An item argument TYPE(parameters): the type word is the text before the first "(", the
// parameters the text behind it up to the last ")" (none without a ")" behind the "(").
struct ItemParts {
    std::string_view word;
    std::string_view params;
};
ItemParts SplitItem(std::string_view item);

// The item type a type word (in any case) selects, or none.
const ItemType* FindItemType(std::string_view word);
std::span<const ItemType> ItemTypes();

}  // namespace corvane
