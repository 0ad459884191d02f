/*
 * Divides an item's text and finds the table row for its type word. Word and row are linked by a
 * position in the packed string of kItemTypes: Entry stores each keyword's position at compile
 * time, and FindItemType picks the row that holds the position where the given word is found.
 */
#include "dialog/item_types.h"

#include <array>

#include "base/text.h"
#include "dialog/dialog_words.h"

namespace corvane {
namespace {

consteval ItemType Entry(std::string_view word, ItemKind itemKind, ControlKind controlKind) {
    return {kItemTypes.PositionOf(word), word, itemKind, controlKind};
}

constexpr std::array<ItemType, 14> kItemTypeTable{
    Entry("STYLE", ItemKind::Style, ControlKind::Text),
    Entry("BUTTON", ItemKind::Control, ControlKind::Button),
    Entry("EDIT", ItemKind::Control, ControlKind::Edit),
    Entry("TEXT", ItemKind::Control, ControlKind::Text),
    Entry("DLGTYPE", ItemKind::WindowStyles, ControlKind::Text),
    Entry("CHECK", ItemKind::Control, ControlKind::Check),
    Entry("PROGRESS", ItemKind::Control, ControlKind::Progress),
    Entry("STATUS", ItemKind::Control, ControlKind::Status),
    Entry("LIST", ItemKind::Control, ControlKind::List),
    Entry("BITMAP", ItemKind::Control, ControlKind::Bitmap),
    Entry("POPUP", ItemKind::PopupMenu, ControlKind::Text),
    Entry("RADIO", ItemKind::Control, ControlKind::Radio),
    Entry("COMBO", ItemKind::Control, ControlKind::Combo),
    Entry("TASKICON", ItemKind::Control, ControlKind::TaskIcon),
};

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
