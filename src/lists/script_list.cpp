#include "lists/script_list.h"

#include <algorithm>

#include "interp/interpreter.h"

namespace corvane {

std::int32_t ScriptList::Count() {
    // The sum is exact without a merge, since Add keeps texts that items_ already holds out of
    // pending_.
    return static_cast<std::int32_t>(items_.Size() + pending_.size());
}

const std::string& ScriptList::ItemAt(std::int32_t index) {
    MergePending();
    return items_.At(static_cast<std::size_t>(index));
}

void ScriptList::RemoveAt(std::int32_t index) {
    MergePending();
    items_.Erase(static_cast<std::size_t>(index));
}

void ScriptList::ReplaceAt(std::int32_t index, std::string text) {
    if (sorted_) throw UnexpectedError("a sorted list cannot replace an item in place");
    items_.At(static_cast<std::size_t>(index)) = std::move(text);
}

void ScriptList::Add(std::string text) {
    if (!sorted_) {
        items_.PushBack(std::move(text));
        return;
    }
    const TextLessIgnoringCase less;
    if (pending_.empty() && (items_.Empty() || less(items_.Back(), text))) {
        items_.PushBack(std::move(text));  // items arriving in order need no merge
        return;
    }
    // With "b" and "d" in items_, "c" finds "d" at place 1, sorts below it and goes to pending_;
    // "D" finds the same item, is not below it and is dropped.
    const std::size_t place =
        items_.FirstNotBelow([&](const std::string& item) { return less(item, text); });
    if (place < items_.Size() && !less(text, items_.At(place))) return;  // a duplicate
    pending_.insert(std::move(text));
}

void ScriptList::InsertAt(std::int32_t index, std::string text) {
    if (sorted_) throw UnexpectedError("a sorted list cannot insert at a position");
    // An index equal to Count() is allowed and appends.
    if (index < 0 || index > Count()) throw UnexpectedError("list index out of bounds");
    items_.Insert(static_cast<std::size_t>(index), std::move(text));
}

void ScriptList::Clear() {
    items_.Clear();
    pending_.clear();
    pointer_ = 0;
}

void ScriptList::MergePending() {
    if (pending_.empty()) return;
    if (pending_.size() * kInsertInPlaceRatio <= items_.Size()) {
        InsertPendingInPlace();
        return;
    }
    ItemSequence merged;
    auto next = pending_.begin();
    const TextLessIgnoringCase less;
    for (std::size_t i = 0; i < items_.Size(); ++i) {
        std::string& item = items_.At(i);
        while (next != pending_.end() && less(*next, item))
            merged.PushBack(std::move(pending_.extract(next++).value()));
        merged.PushBack(std::move(item));
    }
    while (next != pending_.end())
        merged.PushBack(std::move(pending_.extract(next++).value()));
    items_ = std::move(merged);
    pending_.clear();
}

void ScriptList::InsertPendingInPlace() {
    const TextLessIgnoringCase less;
    while (!pending_.empty()) {
        std::string text = std::move(pending_.extract(pending_.begin()).value());
        const std::size_t place =
            items_.FirstNotBelow([&](const std::string& item) { return less(item, text); });
        items_.Insert(place, std::move(text));
    }
}

}  // namespace corvane
