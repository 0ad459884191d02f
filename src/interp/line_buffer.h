#pragma once
// The working copy of the line being run: a character buffer edited in place many times a
// line, so its edits move only the tail behind them and reuse its storage. A NUL always
// follows the last character, which lets a scan run to the end without counting.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

#include "interp/small_copy.h"

namespace corvane {

class LineBuffer {
public:
    LineBuffer();
    LineBuffer& operator=(std::string_view text) {
        if (text.size() > capacity_) Grow(text.size());
        MoveBytes(data_, text.data(), text.size());
        size_ = text.size();
        data_[size_] = '\0';
        return *this;
    }

    std::size_t size() const { return size_; }
    const char* data() const { return data_; }
    char operator[](std::size_t index) const { return data_[index]; }

    // Replaces count characters from index at by a text that does not lie in the buffer.
    void Replace(std::size_t at, std::size_t count, std::string_view text) {
        count = std::min(count, size_ - at);
        const std::size_t newSize = size_ - count + text.size();
        if (newSize > capacity_) {
            ReplaceGrowing(at, count, text);
            return;
        }
        char* const start = data_ + at;
        // The tail with its closing NUL moves behind the new text.
        if (text.size() != count)
            MoveBytes(start + text.size(), start + count, size_ - at - count + 1);
        MoveBytes(start, text.data(), text.size());
        size_ = newSize;
    }
    void Erase(std::size_t at, std::size_t count) { Replace(at, count, {}); }

private:
    void Grow(std::size_t capacity);
    // Replace when the buffer must grow first; apart, so that the common case stays small.
    void ReplaceGrowing(std::size_t at, std::size_t count, std::string_view text);

    std::unique_ptr<char[]> block_;  // the storage; the text starts inside it at data_
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;  // characters it holds without the closing NUL
};

}  // namespace corvane
