#include "dialog/item_types.h"

#include <array>

#include "interp/text.h"

namespace corvane {
namespace {

constexpr std::string_view kItemTypes =
    "STYLEBUTTONEDITEXTDLGTYPECHECKPROGRESSTATUSLISTBITMAPOPUPRADIOCOMBOTASKICON";

constexpr std::array kItemTypeTable{
    ItemType{1, "STYLE", ItemKind::Style, ControlKind::Text},
    ItemType{6, "BUTTON", ItemKind::Control, ControlKind::Button},
    ItemType{12, "EDIT", ItemKind::Control, ControlKind::Edit},
    ItemType{15, "TEXT", ItemKind::Control, ControlKind::Text},
    ItemType{19, "DLGTYPE", ItemKind::WindowStyles, ControlKind::Text},
    ItemType{26, "CHECK", ItemKind::Control, ControlKind::Check},
    ItemType{31, "PROGRESS", ItemKind::Control, ControlKind::Progress},
    ItemType{38, "STATUS", ItemKind::Control, ControlKind::Status},
    ItemType{44, "LIST", ItemKind::Control, ControlKind::List},
    ItemType{48, "BITMAP", ItemKind::Control, ControlKind::Bitmap},
    ItemType{53, "POPUP", ItemKind::PopupMenu, ControlKind::Text},
    ItemType{58, "RADIO", ItemKind::Control, ControlKind::Radio},
    ItemType{63, "COMBO", ItemKind::Control, ControlKind::Combo},
    ItemType{68, "TASKICON", ItemKind::Control, ControlKind::TaskIcon},
};

template <typename Value, std::size_t size>
using WordTable = std::array<std::pair<int, Value>, size>;

constexpr std::string_view kWindowStyles = "DRAGDROP;NOSYS;NOMIN;ONTOP;SAVEPOS;SMALLCAP;";
constexpr WordTable<WindowStyle, 6> kWindowStyleTable{{
    {1, WindowStyle::DragDrop},
    {10, WindowStyle::NoSystemMenu},
    {16, WindowStyle::NoMinimize},
    {22, WindowStyle::OnTop},
    {28, WindowStyle::SavePos},
    {36, WindowStyle::SmallCaption},
}};

constexpr std::string_view kPictureWords = "CLICK;HAND;CROSS;STRETCH;";
constexpr WordTable<PictureWord, 4> kPictureWordTable{{
    {1, PictureWord::Click},
    {7, PictureWord::Hand},
    {12, PictureWord::Cross},
    {18, PictureWord::Stretch},
}};

template <typename Value, std::size_t size>
std::optional<Value> Select(std::string_view packed, const WordTable<Value, size>& table,
                            std::string_view word) {
    const int position = FirstPositionIgnoringCase(packed, word);
    for (const auto& [start, value] : table) {
        if (start == position) return value;
    }
    return std::nullopt;
}

}  // namespace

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
    const int position = FirstPositionIgnoringCase(kItemTypes, word);
    for (const ItemType& type : kItemTypeTable) {
        if (type.position == position) return &type;
    }
    return nullptr;
}

std::span<const ItemType> ItemTypes() {
    return kItemTypeTable;
}

std::optional<WindowStyle> FindWindowStyle(std::string_view word) {
    return Select(kWindowStyles, kWindowStyleTable, word);
}

std::optional<PictureWord> FindPictureWord(std::string_view word) {
    return Select(kPictureWords, kPictureWordTable, word);
}

}  // namespace corvane
