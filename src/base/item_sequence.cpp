/*
 * Keeps a long list of texts as a tree of chunks with a tail behind it. Reads use the finger, the
 * run of texts remembered last, and reach AtSlow only for an index outside it. Each change forgets
 * the finger, because it can move the texts the finger points at, then works on the tail or on the
 * chunk that Descend finds. Split and Join take chunks out and put them in, recounting the nodes
 * they relink.
 */
#include "base/item_sequence.h"

#include <iterator>

namespace corvane {

std::string& ItemSequence::Back() {
    if (!tail_.empty()) return tail_.back();
    // With an empty tail the last text is in the rightmost chunk, so the sequence must not be
    // empty.
    Id node = root_;
    while (nodes_[node].right != kNone)
        node = nodes_[node].right;
    return nodes_[node].texts.back();
}

void ItemSequence::PushBack(std::string text) {
    ForgetFinger();
    if (tail_.size() >= kChunkLimit) MoveTailIntoTree();
    tail_.push_back(std::move(text));
}

void ItemSequence::Insert(std::size_t index, std::string text) {
    ForgetFinger();
    // A full tail becomes a chunk first, and the tree size is read only afterwards, as the index
    // may now lie inside the tree. With 128 texts in tree and tail each, index 200 then falls in
    // the tree, while index 256 goes into the emptied tail.
    if (index >= TreeSize() && tail_.size() >= kChunkLimit) MoveTailIntoTree();
    const std::size_t treeSize = TreeSize();
    if (index >= treeSize) {
        tail_.insert(tail_.begin() + static_cast<std::ptrdiff_t>(index - treeSize),
                     std::move(text));
        return;
    }
    // This descent counts nothing, because a split relinks and recounts nodes. Afterwards the
    // place is stale, so a second descent finds it anew and adds one to each count on the way.
    const Place full = Descend(index, 0);
    if (nodes_[full.node].texts.size() >= kChunkLimit) SplitChunk(full);
    const Place place = Descend(index, 1);
    std::vector<std::string>& texts = nodes_[place.node].texts;
    texts.insert(texts.begin() + static_cast<std::ptrdiff_t>(index - place.start), std::move(text));
}

void ItemSequence::Erase(std::size_t index) {
    ForgetFinger();
    const std::size_t treeSize = TreeSize();
    if (index >= treeSize) {
        tail_.erase(tail_.begin() + static_cast<std::ptrdiff_t>(index - treeSize));
        return;
    }
    // Looks without counting: a chunk down to its last text is taken out whole, since no chunk may
    // stay empty, and TakeOut needs counts that are still true.
    const Place last = Descend(index, 0);
    if (nodes_[last.node].texts.size() == 1) {
        RemoveChunk(last);
        return;
    }
    const Place place = Descend(index, -1);
    std::vector<std::string>& texts = nodes_[place.node].texts;
    texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(index - place.start));
}

std::vector<std::string> ItemSequence::Texts() {
    std::vector<std::string> texts;
    texts.reserve(Size());
    for (std::size_t i = 0; i < Size(); ++i)
        texts.push_back(At(i));
    return texts;
}

void ItemSequence::Clear() {
    nodes_.clear();
    freeNodes_.clear();
    root_ = kNone;
    tail_.clear();
    ForgetFinger();
}

std::string& ItemSequence::AtSlow(std::size_t index) {
    const std::size_t treeSize = TreeSize();
    if (index >= treeSize) {
        fingerStart_ = treeSize;
        fingerSize_ = tail_.size();
        fingerTexts_ = tail_.data();
        return tail_[index - treeSize];
    }
    const Place place = Descend(index, 0);
    Remember(place);
    return nodes_[place.node].texts[index - place.start];
}

ItemSequence::Place ItemSequence::Descend(std::size_t index, std::int64_t delta) {
    std::size_t before = 0;
    Id node = root_;
    for (;;) {
        Node& current = nodes_[node];
        current.count = static_cast<std::uint32_t>(current.count + delta);
        // The left child's count is read before the descent can change it, so delta does not shift
        // start.
        const std::size_t start = before + Count(current.left);
        if (index < start) {
            node = current.left;
        } else if (index < start + current.texts.size()) {
            return {node, start};
        } else {
            before = start + current.texts.size();
            node = current.right;
        }
    }
}

void ItemSequence::Remember(const Place& place) {
    std::vector<std::string>& texts = nodes_[place.node].texts;
    fingerStart_ = place.start;
    fingerSize_ = texts.size();
    fingerTexts_ = texts.data();
}

ItemSequence::Id ItemSequence::NewNode(std::vector<std::string> texts) {
    Id id;
    if (freeNodes_.empty()) {
        id = static_cast<Id>(nodes_.size());
        nodes_.emplace_back();
    } else {
        id = freeNodes_.back();
        freeNodes_.pop_back();
        nodes_[id] = Node{};
    }
    seed_ ^= seed_ << 13;  // xorshift: priorities need only be spread, not secret
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    Node& node = nodes_[id];
    node.count = static_cast<std::uint32_t>(texts.size());
    node.texts = std::move(texts);
    node.priority = seed_;
    return id;
}

void ItemSequence::Recount(Id node) {
    Node& current = nodes_[node];
    current.count = static_cast<std::uint32_t>(Count(current.left) + current.texts.size() +
                                               Count(current.right));
}

ItemSequence::Halves ItemSequence::Split(Id node, std::size_t size) {
    if (node == kNone) return {kNone, kNone};
    const std::size_t through = Count(nodes_[node].left) + nodes_[node].texts.size();
    // With 10 texts on the left and 5 in the node, a split at 15 keeps the node in front and
    // splits its right subtree at 0; a split at 10 puts the node behind.
    if (size >= through) {
        const Halves right = Split(nodes_[node].right, size - through);
        nodes_[node].right = right.before;
        Recount(node);
        return {node, right.after};
    }
    const Halves left = Split(nodes_[node].left, size);
    nodes_[node].left = left.after;
    Recount(node);
    return {left.before, node};
}

ItemSequence::Id ItemSequence::Join(Id before, Id after) {
    if (before == kNone) return after;
    if (after == kNone) return before;
    // The higher priority becomes the root, which keeps parents at or above their children; the
    // order of the texts is unchanged.
    if (nodes_[before].priority >= nodes_[after].priority) {
        const Id right = Join(nodes_[before].right, after);
        nodes_[before].right = right;
        Recount(before);
        return before;
    }
    const Id left = Join(before, nodes_[after].left);
    nodes_[after].left = left;
    Recount(after);
    return after;
}

ItemSequence::Id ItemSequence::TakeOut(const Place& place, Halves& rest) {
    // Cuts before the chunk, then after it. root_ is stale from here on, so the caller must set it
    // by joining the rest.
    const Halves first = Split(root_, place.start);
    const Halves second = Split(first.after, nodes_[place.node].texts.size());
    rest = {first.before, second.after};
    return second.before;
}

void ItemSequence::SplitChunk(const Place& place) {
    Halves rest;
    const Id chunk = TakeOut(place, rest);
    std::vector<std::string>& full = nodes_[chunk].texts;
    const auto middle = full.begin() + static_cast<std::ptrdiff_t>(full.size() / 2);
    std::vector<std::string> back(std::make_move_iterator(middle),
                                  std::make_move_iterator(full.end()));
    full.erase(middle, full.end());
    // The joins below add up this count, so it must be right first. NewNode may move the nodes, so
    // full is not used after it.
    Recount(chunk);
    const Id second = NewNode(std::move(back));
    root_ = Join(Join(rest.before, chunk), Join(second, rest.after));
}

void ItemSequence::RemoveChunk(const Place& place) {
    Halves rest;
    const Id chunk = TakeOut(place, rest);
    nodes_[chunk].texts = {};
    freeNodes_.push_back(chunk);
    root_ = Join(rest.before, rest.after);
}

void ItemSequence::MoveTailIntoTree() {
    const Id chunk = NewNode(std::move(tail_));
    tail_ = {};
    tail_.reserve(kChunkLimit);
    root_ = Join(root_, chunk);
}

}  // namespace corvane
