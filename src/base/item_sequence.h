#pragma once
// The items of a list, a script's or a control's: a sequence of texts that inserts, removes and
// finds an index in time that grows with the logarithm of its size, wherever the place is.
//
// The items are kept in order in chunks of at most kChunkLimit texts. The chunks are the
// nodes of a balanced tree in the order of the sequence (a tree of random priorities), each
// node counting the texts of its subtree, so an index finds its chunk by one descent and an
// insertion or removal counts up or down the nodes on that descent only. A full chunk splits
// in two halves. The last texts wait in a tail of their own until a chunk's worth has come,
// so adding at the end touches no node; the chunk found last is remembered, so walking the
// items in order descends once a chunk.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

class ItemSequence {
public:
    // The most texts in one chunk: inserting anywhere moves at most this many texts.
    static constexpr std::size_t kChunkLimit = 128;

    ItemSequence() = default;
    // A copy remembers no place: the one remembered lies in the texts of the original.
    ItemSequence(const ItemSequence& other)
        : nodes_(other.nodes_),
          freeNodes_(other.freeNodes_),
          root_(other.root_),
          seed_(other.seed_),
          tail_(other.tail_) {}
    ItemSequence& operator=(const ItemSequence& other) {
        if (this != &other) *this = ItemSequence(other);
        return *this;
    }
    ItemSequence(ItemSequence&&) noexcept = default;
    ItemSequence& operator=(ItemSequence&&) noexcept = default;
    ~ItemSequence() = default;

    std::size_t Size() const { return TreeSize() + tail_.size(); }
    bool Empty() const { return Size() == 0; }
    // The text at an index from 0 to Size() - 1.
    std::string& At(std::size_t index) {
        const std::size_t offset = index - fingerStart_;  // wraps below the chunk
        if (offset < fingerSize_) return fingerTexts_[offset];
        return AtSlow(index);
    }
    std::string& Back();

    void PushBack(std::string text);
    // Inserts before the text at the index; at the end when the index equals Size().
    void Insert(std::size_t index, std::string text);
    void Erase(std::size_t index);
    void Clear();

    // The first index whose text is not below, as told by below(text), which must hold for a
    // leading part of the sequence only (a sorted sequence and a bound); Size() for none.
    template <class Below>
    std::size_t FirstNotBelow(Below below) const;
    // Every text in order.
    std::vector<std::string> Texts();

private:
    using Id = std::int32_t;
    static constexpr Id kNone = -1;

    struct Node {
        std::vector<std::string> texts;  // never empty
        std::uint32_t count = 0;         // the texts of the node and its subtree
        std::uint32_t priority = 0;      // no child has a higher one
        Id left = kNone;
        Id right = kNone;
    };
    struct Place {
        Id node;
        std::size_t start;  // the index of the node's first text
    };
    struct Halves {
        Id before;
        Id after;
    };

    std::size_t Count(Id node) const { return node == kNone ? 0 : nodes_[node].count; }
    std::size_t TreeSize() const { return Count(root_); }
    std::string& AtSlow(std::size_t index);
    // The node that holds the index, below TreeSize(); adds delta to the count of every node
    // on the way down.
    Place Descend(std::size_t index, std::int64_t delta);
    void Remember(const Place& place);
    void ForgetFinger() { fingerSize_ = 0; }

    Id NewNode(std::vector<std::string> texts);
    void Recount(Id node);
    // Splits the subtree after its first `size` texts, which must end at a chunk.
    Halves Split(Id node, std::size_t size);
    Id Join(Id before, Id after);
    // Takes the chunk that holds place.start out of the tree, as a subtree of itself alone.
    Id TakeOut(const Place& place, Halves& rest);
    void SplitChunk(const Place& place);
    void RemoveChunk(const Place& place);
    void MoveTailIntoTree();

    std::vector<Node> nodes_;
    std::vector<Id> freeNodes_;
    Id root_ = kNone;
    std::uint32_t seed_ = 0x9E3779B9u;
    std::vector<std::string> tail_;  // the texts behind the tree's, at most kChunkLimit
    // The chunk that the last descent found, and where its texts are until the next change
    // (none: fingerSize_ 0).
    std::size_t fingerStart_ = 0;
    std::size_t fingerSize_ = 0;
    std::string* fingerTexts_ = nullptr;
};

template <class Below>
std::size_t ItemSequence::FirstNotBelow(Below below) const {
    std::size_t before = 0;  // the texts left of the current subtree
    Id node = root_;
    Id found = kNone;
    std::size_t foundStart = 0;
    while (node != kNone) {
        const Node& current = nodes_[node];
        const std::size_t start = before + Count(current.left);
        if (below(current.texts.back())) {
            before = start + current.texts.size();
            node = current.right;
        } else {
            found = node;
            foundStart = start;
            node = current.left;
        }
    }
    const std::vector<std::string>& texts = found == kNone ? tail_ : nodes_[found].texts;
    const std::size_t start = found == kNone ? TreeSize() : foundStart;
    return start + static_cast<std::size_t>(
                       std::partition_point(texts.begin(), texts.end(), below) - texts.begin());
}

}  // namespace corvane
