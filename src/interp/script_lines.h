#pragma once
// What the line loop and the skips of IF and ELSE see in a script line before anything of
// it runs: its command word, whether it is a label, and its part in an IF block. Tools that
// look at scripts without running them read lines through the same rules.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The command word of a line, as the line loop takes it.
struct LineWord {
    enum class Kind {
        Nothing,     // empty, a label, a carriage return, or a line that ends where its word starts
        Assignment,  // the word begins with "%"
        Command,
    };
    Kind kind = Kind::Nothing;
    std::size_t start = 0;  // 0-based index of the word's first character
    std::size_t end = 0;    // 0-based index behind it: the blank that ends it, or the line's end
};

LineWord FindLineWord(std::string_view line);

// Labels: a line whose very first character is ":" and which has one more at least.
inline constexpr std::size_t kLabelSignificant = 127;  // characters of a name that count
inline bool IsLabelLine(std::string_view line) {
    return line.size() >= 2 && line.front() == ':';
}

// What a line is to the skip of a false IF or of an ELSE, which counts block lines by
// their words without running them.
enum class BlockLine { If, Else, End, Other };
BlockLine ClassifyBlockLine(std::string_view line);

// The index of the line that closes the block opened at index from: the matching END, or
// with elseCloses also the ELSE of the same depth; nothing when the script ends first. Lines
// is any list of texts that indexes by line.
template <typename Lines>
std::optional<std::size_t> FindBlockEnd(const Lines& lines, std::size_t from, bool elseCloses) {
    int depth = 1;
    for (std::size_t i = from + 1; i < lines.size(); ++i) {
        const BlockLine kind = ClassifyBlockLine(lines[i]);
        if (kind == BlockLine::If) ++depth;
        if (kind == BlockLine::Else && elseCloses && depth == 1) depth = 0;
        if (kind == BlockLine::End) --depth;
        if (depth < 1) return i;
    }
    return std::nullopt;
}

// What FindBlockEnd finds from every line at once, in one pass over the script: for each
// index, the closing line of an IF block (elseCloses) and of an ELSE block opened there.
struct BlockEnds {
    std::vector<std::optional<std::size_t>> ofIf;
    std::vector<std::optional<std::size_t>> ofElse;
};
BlockEnds FindAllBlockEnds(std::span<const std::string> lines);

}  // namespace corvane
