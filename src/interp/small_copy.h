#pragma once
// Copies of a few bytes, as the line's edits make them all the time: short copies are done
// inline with at most two loads and two stores, longer ones by the library.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace corvane {

namespace detail {
// Sixteen bytes, which a processor moves with one load and one store.
struct Block16 {
    std::uint64_t low;
    std::uint64_t high;
};

// Copies n bytes, width <= n <= 2 * width, with the first and the last word: both are read
// before either is written, so the areas may overlap.
template <typename Word>
inline void CopyTwoWords(char* to, const char* from, std::size_t n) {
    Word first;
    Word last;
    std::memcpy(&first, from, sizeof(Word));
    std::memcpy(&last, from + n - sizeof(Word), sizeof(Word));
    std::memcpy(to, &first, sizeof(Word));
    std::memcpy(to + n - sizeof(Word), &last, sizeof(Word));
}
}  // namespace detail

// Copies n bytes from from to to; the areas may overlap, as with memmove.
inline void MoveBytes(char* to, const char* from, std::size_t n) {
    if (n > 32) {
        std::memmove(to, from, n);
    } else if (n >= 16) {
        detail::CopyTwoWords<detail::Block16>(to, from, n);
    } else if (n >= 8) {
        detail::CopyTwoWords<std::uint64_t>(to, from, n);
    } else if (n >= 4) {
        detail::CopyTwoWords<std::uint32_t>(to, from, n);
    } else if (n >= 2) {
        detail::CopyTwoWords<std::uint16_t>(to, from, n);
    } else if (n == 1) {
        *to = *from;
    }
}

}  // namespace corvane
