/*
 * Keeps a sequence of strings in chunks of at most kChunkLimit, so an insertion or removal shifts
 * the strings of few chunks. ends_ runs parallel to chunks_ and holds the number of items up to
 * each chunk's end; every change must keep the two in step. Locate turns an index into chunk and
 * offset and leaves a finger on that chunk, which the changing methods drop because it points into
 * the chunk's storage.
 */
#include "lists/item_sequence.h"

#include <iterator>

namespace corvane {

void ItemSequence::PushBack(std::string text) {
    ForgetFinger();
    if (chunks_.empty() || chunks_.back().size() >= kChunkLimit) {
        // The new chunk starts empty, its end equal to the old size; the increment below then
        // counts the item.
        ends_.push_back(static_cast<std::uint32_t>(Size()));
        chunks_.emplace_back().reserve(kChunkLimit);
    }
    chunks_.back().push_back(std::move(text));
    ++ends_.back();
}

void ItemSequence::Insert(std::size_t index, std::string text) {
    if (index == Size()) {
        PushBack(std::move(text));
        return;
    }
    Place place = Locate(index);
    if (chunks_[place.chunk].size() >= kChunkLimit) {
        Split(place.chunk);
        // The split may have moved the index into the new back half.
        place = Locate(index);
    }
    ForgetFinger();
    std::vector<std::string>& chunk = chunks_[place.chunk];
    chunk.insert(chunk.begin() + static_cast<std::ptrdiff_t>(place.offset), std::move(text));
    MoveEnds(place.chunk, 1);
}

void ItemSequence::Erase(std::size_t index) {
    const Place place = Locate(index);
    ForgetFinger();
    std::vector<std::string>& chunk = chunks_[place.chunk];
    chunk.erase(chunk.begin() + static_cast<std::ptrdiff_t>(place.offset));
    MoveEnds(place.chunk, -1);
    if (chunk.empty()) {
        RemoveChunk(place.chunk);
    } else {
        JoinSmall(place.chunk);
    }
}

void ItemSequence::Clear() {
    chunks_.clear();
    ends_.clear();
    lastChunk_ = 0;
    ForgetFinger();
}

// Needs index < Size(). Tries the last chunk, then the next, which suits forward walks, and then
// searches: with ends 3 and 7, index 3 gives chunk 1, offset 0.
ItemSequence::Place ItemSequence::Locate(std::size_t index) {
    const auto holds = [this, index](std::size_t chunk) {
        // lastChunk_ can be stale after a removal, hence the bounds test.
        return chunk < chunks_.size() && index >= ChunkStart(chunk) && index < ends_[chunk];
    };
    if (!holds(lastChunk_)) {
        if (holds(lastChunk_ + 1)) {
            ++lastChunk_;
        } else {
            const auto end = std::upper_bound(ends_.begin(), ends_.end(), index);
            lastChunk_ = static_cast<std::size_t>(end - ends_.begin());
        }
    }
    fingerStart_ = ChunkStart(lastChunk_);
    fingerSize_ = chunks_[lastChunk_].size();
    fingerTexts_ = chunks_[lastChunk_].data();
    return {lastChunk_, index - fingerStart_};
}

void ItemSequence::MoveEnds(std::size_t chunk, std::ptrdiff_t delta) {
    const auto step = static_cast<std::uint32_t>(delta);  // wraps: adding it subtracts
    for (std::size_t k = chunk; k < ends_.size(); ++k)
        ends_[k] += step;
}

void ItemSequence::Split(std::size_t chunk) {
    std::vector<std::string>& full = chunks_[chunk];
    const std::size_t half = full.size() / 2;
    const auto middle = full.begin() + static_cast<std::ptrdiff_t>(half);
    std::vector<std::string> back(std::make_move_iterator(middle),
                                  std::make_move_iterator(full.end()));
    full.erase(middle, full.end());
    // Ends 4, 12 with chunk 1 split in half become 4, 8, 12: the old end now belongs to the back
    // half.
    ends_.insert(ends_.begin() + static_cast<std::ptrdiff_t>(chunk),
                 static_cast<std::uint32_t>(ChunkStart(chunk) + half));
    // Comes last, since it can invalidate the reference full.
    chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, std::move(back));
}

// Joins the chunk with its next or previous neighbour when the two hold at most half a
// chunk together, so that removals do not leave many small chunks.
void ItemSequence::JoinSmall(std::size_t chunk) {
    const auto small = [this](std::size_t first) {
        return first + 1 < chunks_.size() &&
               chunks_[first].size() + chunks_[first + 1].size() <= kChunkLimit / 2;
    };
    std::size_t first = chunk;
    if (!small(first)) {
        if (chunk == 0 || !small(chunk - 1)) return;
        first = chunk - 1;
    }
    std::vector<std::string>& into = chunks_[first];
    std::vector<std::string>& from = chunks_[first + 1];
    into.insert(into.end(), std::make_move_iterator(from.begin()),
                std::make_move_iterator(from.end()));
    // Sizes 3, 2, 4 have ends 3, 5, 9; joining the first two leaves 5, 9.
    ends_[first] = ends_[first + 1];
    RemoveChunk(first + 1);
}

// Leaves the later ends alone, so the chunk's items must already be gone or counted in a
// neighbour.
void ItemSequence::RemoveChunk(std::size_t chunk) {
    chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk));
    ends_.erase(ends_.begin() + static_cast<std::ptrdiff_t>(chunk));
}

}  // namespace corvane
