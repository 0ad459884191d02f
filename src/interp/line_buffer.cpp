#include "interp/line_buffer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace corvane {

namespace {
constexpr std::size_t kInitialCapacity = 256;  // most script lines fit, with their expansions
}

LineBuffer::LineBuffer() {
    Grow(kInitialCapacity);
}

void LineBuffer::Grow(std::size_t capacity) {
    const std::size_t grown = std::max(capacity, capacity_ * 2);
    auto larger = std::make_unique<char[]>(grown + 1);
    if (data_ != nullptr) std::memcpy(larger.get(), data_.get(), size_);
    larger[size_] = '\0';
    data_ = std::move(larger);
    capacity_ = grown;
}

void LineBuffer::ReplaceGrowing(std::size_t at, std::size_t count, std::string_view text) {
    Grow(size_ - count + text.size());
    Replace(at, count, text);
}

}  // namespace corvane
