// The description of the control kinds that the ports and the scripted user share.
#include <gtest/gtest.h>

#include "dialog/item_types.h"
#include "platform/dialog_ui.h"

namespace corvane {
namespace {

// The word that names a kind in the dump is the item word that makes a control of it.
TEST(ControlKinds, EachWordIsTheItemThatMakesTheKind) {
    for (const ControlKindInfo& info : kControlKinds) {
        const ItemType* item = FindItemType(info.word);
        ASSERT_NE(item, nullptr) << info.word;
        EXPECT_EQ(item->kind, ItemKind::Control) << info.word;
        EXPECT_EQ(item->control, info.kind) << info.word;
        EXPECT_EQ(ControlKindWord(info.kind), info.word);
    }
}

using Maker = int;
constexpr KindMaker<Maker> kEach[] = {
    {ControlKind::Bitmap, 0},   {ControlKind::Text, 1},   {ControlKind::Status, 2},
    {ControlKind::Progress, 3}, {ControlKind::Button, 4}, {ControlKind::TaskIcon, 5},
    {ControlKind::Edit, 6},     {ControlKind::Check, 7},  {ControlKind::Radio, 8},
    {ControlKind::List, 9},     {ControlKind::Combo, 10},
};

template <std::size_t count>
constexpr std::array<KindMaker<Maker>, count> Makers(std::array<int, count> picks) {
    std::array<KindMaker<Maker>, count> makers{};
    for (std::size_t i = 0; i < count; ++i)
        makers[i] = kEach[picks[i]];
    return makers;
}

// A port's list of makers is found by kind in any order, and one that misses a kind or
// names one twice is refused.
TEST(ControlKinds, MakersAreFoundByKindInAnyOrder) {
    constexpr auto shuffled = Makers<11>({10, 3, 0, 7, 1, 9, 2, 8, 4, 6, 5});
    static_assert(MakesEachKindOnce(shuffled));
    static_assert(!MakesEachKindOnce(Makers<10>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})));
    static_assert(!MakesEachKindOnce(Makers<11>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9})));
    for (const KindMaker<Maker>& each : kEach)
        EXPECT_EQ(MakerOf(shuffled, each.kind), each.make);
}

}  // namespace
}  // namespace corvane
