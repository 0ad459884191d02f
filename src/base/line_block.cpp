/*
 * Packs lines into one run of characters and records where each begins, either line by line or
 * from a whole block at once. Each addition checks the total size before the stored lines change,
 * so a start fits its four bytes and a refused addition leaves them as they were.
 */
#include "base/line_block.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace corvane {
namespace {

// The starts are four bytes each: the block of all lines stays below 4 GiB.
void CheckFits(std::size_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("the script is larger than 4 GiB");
}

}  // namespace

LineBlock::LineBlock(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines)
        push_back(line);
}

LineBlock::LineBlock(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        push_back(line);
}

void LineBlock::push_back(std::string_view line) {
    CheckFits(chars_.size() + line.size() + 1);
    starts_.push_back(Used());
    chars_.insert(chars_.end(), line.begin(), line.end());
    chars_.push_back('\0');
}

void LineBlock::AppendBlock(std::vector<char>&& block) {
    // Every line must end in a zero byte, as reading and AddStarts rely on it; an empty block thus
    // becomes one empty line.
    if (block.empty() || block.back() != '\0') block.push_back('\0');
    const std::size_t from = chars_.size();
    CheckFits(from + block.size());
    if (chars_.empty()) {
        chars_ = std::move(block);
    } else {
        chars_.insert(chars_.end(), block.begin(), block.end());
    }
    AddStarts(from);
}

void LineBlock::AddStarts(std::size_t from) {
    const std::string_view chars(chars_.data(), chars_.size());
    std::size_t count = 0;  // counted first, so that the starts take no more room than they need
    for (std::size_t zero = chars.find('\0', from); zero != std::string_view::npos;
         zero = chars.find('\0', zero + 1))
        ++count;
    starts_.reserve(starts_.size() + count);
    // The final zero byte means find succeeds each time. The block "ab\0\0" gives the starts 0 and
    // 3, then 4 ends the loop.
    for (std::size_t start = from; start < chars.size(); start = chars.find('\0', start) + 1)
        starts_.push_back(static_cast<std::uint32_t>(start));
}

void LineBlock::clear() {
    chars_.clear();
    starts_.clear();
}

// Equal characters are not enough: push_back keeps a line with a zero byte inside as one line,
// where two lines could have the same characters.
bool operator==(const LineBlock& left, const LineBlock& right) {
    return left.starts_ == right.starts_ && left.chars_ == right.chars_;
}

}  // namespace corvane
