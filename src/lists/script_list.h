#pragma once
// One of the nine script lists: its items, its pointer and whether it keeps them sorted.
#include <set>
#include <string>

#include "base/item_sequence.h"
#include "base/text.h"
#include "interp/list_items.h"

namespace corvane {

class ScriptList : public ListItems {
public:
    explicit ScriptList(bool sorted) : sorted_(sorted) {}
    bool Sorted() const { return sorted_; }

    std::int32_t Count() override;
    std::int32_t Pointer() override { return pointer_; }
    void SetPointer(std::int32_t index) override { pointer_ = index; }
    const std::string& ItemAt(std::int32_t index) override;
    void Advance() override { ++pointer_; }
    void RemoveAt(std::int32_t index) override;
    void ReplaceAt(std::int32_t index, std::string text) override;
    void Add(std::string text) override;
    void InsertAt(std::int32_t index, std::string text) override;
    void Clear() override;

private:
    // Sorted additions collect in pending_ (which drops duplicates itself) and are merged
    // into items_ when an item is read by index: a few of them into their places, many by
    // one pass over the list, so that filling a sorted list costs n log n whether or not
    // reads come between the additions.
    void MergePending();
    void InsertPendingInPlace();
    // Fewer pending items than the list's items by this factor go into their places one by
    // one; each costs a descent and the move of part of one chunk.
    static constexpr std::size_t kInsertInPlaceRatio = 64;

    bool sorted_;
    std::int32_t pointer_ = 0;
    ItemSequence items_;
    std::set<std::string, TextLessIgnoringCase> pending_;
};

}  // namespace corvane
