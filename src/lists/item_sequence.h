#pragma once
// The items of a script list: a sequence of texts that inserts and removes at any index
// without moving every item behind the place.
//
// The items are kept in order in chunks of at most kChunkLimit texts, with a table of where
// each chunk ends in the sequence. An insertion or removal moves only the texts of its own
// chunk and counts the table's entries behind it up or down; a full chunk splits in two
// halves, and a chunk that has shrunk joins a small neighbour, so the number of chunks stays
// in proportion to the number of items. An index finds its chunk by a binary search of the
// table; the chunk found last and its neighbour are tried first, so walking the items in order
// costs no search.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

class ItemSequence {
public:
    // The most texts in one chunk: inserting at the front of a long sequence moves at most
    // this many texts and counts up one table entry for every 64 to 128 texts behind.
    static constexpr std::size_t kChunkLimit = 128;

    std::size_t Size() const { return ends_.empty() ? 0 : ends_.back(); }
    bool Empty() const { return ends_.empty(); }
    // The text at an index from 0 to Size() - 1.
    std::string& At(std::size_t index) {
        const std::size_t offset = index - fingerStart_;  // wraps below the chunk
        if (offset < fingerSize_) return fingerTexts_[offset];
        const Place place = Locate(index);
        return chunks_[place.chunk][place.offset];
    }
    std::string& Back() { return chunks_.back().back(); }

    void PushBack(std::string text);
    // Inserts before the text at the index; at the end when the index equals Size().
    void Insert(std::size_t index, std::string text);
    void Erase(std::size_t index);
    void Clear();

    // The first index whose text is not below, as told by below(text), which must hold for a
    // leading part of the sequence only (a sorted sequence and a bound); Size() for none.
    template <class Below>
    std::size_t FirstNotBelow(Below below) const;

private:
    struct Place {
        std::size_t chunk;
        std::size_t offset;
    };

    std::size_t ChunkStart(std::size_t chunk) const { return chunk == 0 ? 0 : ends_[chunk - 1]; }
    Place Locate(std::size_t index);
    void ForgetFinger() { fingerSize_ = 0; }
    // Adds delta to the ends of the chunk and of every chunk behind it.
    void MoveEnds(std::size_t chunk, std::ptrdiff_t delta);
    void Split(std::size_t chunk);
    void JoinSmall(std::size_t chunk);
    void RemoveChunk(std::size_t chunk);

    std::vector<std::vector<std::string>> chunks_;  // never an empty one
    std::vector<std::uint32_t> ends_;               // ends_[k]: the texts in chunks 0 to k
    // The chunk that the previous Locate found, and where its texts are until the next
    // change (none: fingerSize_ 0).
    std::size_t lastChunk_ = 0;
    std::size_t fingerStart_ = 0;
    std::size_t fingerSize_ = 0;
    std::string* fingerTexts_ = nullptr;
};

template <class Below>
std::size_t ItemSequence::FirstNotBelow(Below below) const {
    const auto chunk = std::partition_point(
        chunks_.begin(), chunks_.end(),
        [&below](const std::vector<std::string>& texts) { return below(texts.back()); });
    if (chunk == chunks_.end()) return Size();
    const auto text = std::partition_point(chunk->begin(), chunk->end(), below);
    return ChunkStart(static_cast<std::size_t>(chunk - chunks_.begin())) +
           static_cast<std::size_t>(text - chunk->begin());
}

}  // namespace corvane
