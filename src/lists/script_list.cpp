#include "lists/script_list.h"

#include <algorithm>
#include <iterator>

#include "interp/interpreter.h"

namespace corvane {

std::int32_t ScriptList::Count() {
    return static_cast<std::int32_t>(items_.size() + pending_.size());
}

const std::string& ScriptList::ItemAt(std::int32_t index) {
    MergePending();
    return items_[static_cast<std::size_t>(index)];
}

void ScriptList::RemoveAt(std::int32_t index) {
    MergePending();
    items_.erase(items_.begin() + index);
}

void ScriptList::ReplaceAt(std::int32_t index, std::string text) {
    if (sorted_) throw UnexpectedError("a sorted list cannot replace an item in place");
    items_[static_cast<std::size_t>(index)] = std::move(text);
}

void ScriptList::Add(std::string text) {
    if (!sorted_) {
        items_.push_back(std::move(text));
        return;
    }
    const TextLessIgnoringCase less;
    if (pending_.empty() && (items_.empty() || less(items_.back(), text))) {
        items_.push_back(std::move(text));  // items arriving in order need no merge
        return;
    }
    if (std::binary_search(items_.begin(), items_.end(), text, less)) return;
    pending_.insert(std::move(text));
}

void ScriptList::InsertAt(std::int32_t index, std::string text) {
    if (sorted_) throw UnexpectedError("a sorted list cannot insert at a position");
    if (index < 0 || index > Count()) throw UnexpectedError("list index out of bounds");
    items_.insert(items_.begin() + index, std::move(text));
}

void ScriptList::Clear() {
    items_.clear();
    pending_.clear();
    pointer_ = 0;
}

void ScriptList::MergePending() {
    if (pending_.empty()) return;
    std::vector<std::string> merged;
    merged.reserve(items_.size() + pending_.size());
    auto next = pending_.begin();
    const TextLessIgnoringCase less;
    for (std::string& item : items_) {
        while (next != pending_.end() && less(*next, item))
            merged.push_back(std::move(pending_.extract(next++).value()));
        merged.push_back(std::move(item));
    }
    while (next != pending_.end())
        merged.push_back(std::move(pending_.extract(next++).value()));
    items_ = std::move(merged);
    pending_.clear();
}

}  // namespace corvane
