/*
 * Checks how LineBlock cuts texts at zero bytes into lines, how its ways of adding lines combine,
 * and that views into it survive a move. LinesOf copies the lines out by iterating, so the first
 * two tests compare plain strings.
 */
#include "base/line_block.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {
namespace {

std::vector<std::string> LinesOf(const LineBlock& block) {
    std::vector<std::string> lines;
    for (const std::string_view line : block)
        lines.emplace_back(line);
    return lines;
}

TEST(LineBlock, SplitsABlockAtItsZeroBytes) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, where a plain literal would end. A zero byte ends a line,
    // so a final one opens no further line, yet a block of no bytes still gives one empty line.
    const struct {
        std::string block;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {""}},
        {"\0"s, {""}},
        {"one", {"one"}},
        {"one\0two"s, {"one", "two"}},
        {"one\0two\0"s, {"one", "two"}},
        {"one\0\0"s, {"one", ""}},
        {"\0\0two"s, {"", "", "two"}},
    };
    for (const auto& c : cases) {
        LineBlock block;
        block.AppendBlock(std::vector<char>(c.block.begin(), c.block.end()));
        EXPECT_EQ(LinesOf(block), c.lines) << c.block.size();
    }
}

TEST(LineBlock, AppendsBlocksAndLinesBehindThoseItHolds) {
    LineBlock block{"first"};
    block.AppendBlock({'a', '\0', 'b'});
    block.push_back("");
    block.push_back("last");
    EXPECT_EQ(LinesOf(block), (std::vector<std::string>{"first", "a", "b", "", "last"}));
    EXPECT_EQ(block, (LineBlock{"first", "a", "b", "", "last"}));
    EXPECT_NE(block, (LineBlock{"first", "a", "b", "last"}));
}

// The templates of a run view their lines in the block, also after the run has moved the
// block aside: a view taken before the move still shows the line.
TEST(LineBlock, ViewsStayValidWhenTheBlockMoves) {
    // The single short line is the harder case: a std::string may hold so few characters inside
    // itself, and moving it would then change their address.
    for (const std::vector<std::string>& lines :
         {std::vector<std::string>{"%A = 1"}, std::vector<std::string>(1000, "INFO a long line")}) {
        LineBlock block(lines);
        const std::string_view view = block[0];
        const LineBlock moved = std::move(block);
        EXPECT_EQ(view.data(), moved[0].data());
        EXPECT_EQ(view, lines[0]);
    }
}

}  // namespace
}  // namespace corvane
