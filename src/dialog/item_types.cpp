#include "dialog/item_types.h"

#include <array>

#include "base/text.h"
#include "dialog/dialog_words.h"

namespace corvane {
namespace {

// The item words in the order of their table: the control kinds' words make their kinds,
// the others what they are.
consteval ItemType Entry(std::string_view word) {
    const int position = kItemTypes.PositionOf(word);
    if (word == "STYLE") return {position, word, ItemKind::Style, ControlKind::Text};
    if (word == "DLGTYPE") return {position, word, ItemKind::WindowStyles, ControlKind::Text};
    if (word == "POPUP") return {position, word, ItemKind::PopupMenu, ControlKind::Text};
    for (const ControlKindInfo& info : kControlKinds) {
        if (info.word == word) return {position, word, ItemKind::Control, info.kind};
    }
    throw "an item word that makes nothing";
}

consteval auto ItemTypeTable() {
    std::array<ItemType, kItemTypes.words.size()> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = Entry(kItemTypes.words[i]);
    // Every kind is made by an item.
    for (const ControlKindInfo& info : kControlKinds)
        (void)kItemTypes.PositionOf(info.word);
    return table;
}

constexpr auto kItemTypeTable = ItemTypeTable();

}  // namespace

// The parts are views into the item's text, so that text must outlive them. "TEXT(a(b)c)" gives
// the word TEXT and the parameters a(b)c.
ItemParts SplitItem(std::string_view item) {
    const std::size_t open = item.find('(');
    ItemParts parts{item.substr(0, open), {}};
    if (open != std::string_view::npos) {
        const std::size_t close = item.rfind(')');
        if (close != std::string_view::npos && close > open)
            parts.params = item.substr(open + 1, close - open - 1);
    }
    return parts;
}

const ItemType* FindItemType(std::string_view word) {
    const int position = FirstPositionIgnoringCase(kItemTypes.packed, word);
    for (const ItemType& type : kItemTypeTable) {
        // Only a position where a keyword starts selects a row: BUTTON is found at 6 and TEXT at
        // 15, on the final T of EDIT, while "UTTON" at 7 matches none.
        if (type.position == position) return &type;
    }
    return nullptr;
}

std::span<const ItemType> ItemTypes() {
    return kItemTypeTable;
}

}  // namespace corvane
