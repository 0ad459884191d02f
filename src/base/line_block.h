#pragma once
// The lines of a script, held as one block of characters in which a zero byte ends each
// line, with the start of every line kept beside it: a line costs its characters and four
// bytes more. Lines are read as views, which stay valid while the block lives, also when
// the whole LineBlock is moved.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class LineBlock {
public:
    LineBlock() = default;
    LineBlock(std::initializer_list<std::string_view> lines);
    LineBlock(const std::vector<std::string>& lines);  // NOLINT: a copy of a list of lines

    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    std::string_view operator[](std::size_t index) const {
        const std::uint32_t start = starts_[index];
        const std::uint32_t end = index + 1 < starts_.size() ? starts_[index + 1] : Used();
        return {chars_.data() + start, end - start - 1u};
    }

    void push_back(std::string_view line);
    // Adds the lines of a block in which a zero byte ends a line; a final zero byte starts no
    // further line, and an empty block is one empty line. A block added to no lines becomes
    // the text itself, without a copy.
    void AppendBlock(std::vector<char>&& block);
    void clear();

    // The lines in order, each as a view.
    class Iterator {
    public:
        Iterator(const LineBlock& text, std::size_t index) : text_(&text), index_(index) {}
        std::string_view operator*() const { return (*text_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const LineBlock* text_;
        std::size_t index_;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

    friend bool operator==(const LineBlock& left, const LineBlock& right);

private:
    std::uint32_t Used() const { return static_cast<std::uint32_t>(chars_.size()); }
    // Records the lines of the characters from that index on, the last one ended already.
    void AddStarts(std::size_t from);

    std::vector<char> chars_;
    std::vector<std::uint32_t> starts_;
};

}  // namespace corvane
