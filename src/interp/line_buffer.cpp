#include "interp/line_buffer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace corvane {

namespace {
constexpr std::size_t kInitialCapacity = 256;  // most script lines fit, with their expansions
// The text starts half a page into its storage. The allocator gives large blocks whole pages,
// to the line and to a long variable alike; the copies between the two, which expansion and
// assignment make all the time, would then have equal offsets within their pages, which
// makes the processor's block copy several times slower.
constexpr std::size_t kPageOffset = 2048;
}  // namespace

LineBuffer::LineBuffer() {
    Grow(kInitialCapacity);
}

void LineBuffer::Grow(std::size_t capacity) {
    const std::size_t grown = std::max(capacity, capacity_ * 2);
    auto larger = std::make_unique<char[]>(kPageOffset + grown + 1);
    char* const text = larger.get() + kPageOffset;
    if (data_ != nullptr) std::memcpy(text, data_, size_);
    text[size_] = '\0';
    block_ = std::move(larger);
    data_ = text;
    capacity_ = grown;
}

void LineBuffer::ReplaceGrowing(std::size_t at, std::size_t count, std::string_view text) {
    Grow(size_ - count + text.size());
    Replace(at, count, text);
}

}  // namespace corvane
