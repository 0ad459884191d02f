#include "interp/script_lines.h"

#include <string>
#include <vector>

#include "base/text.h"
#include "base/word_table.h"

namespace corvane {
namespace {

// The command words of the lines that open, divide and close a block, selected by the
// packed rule as the line loop selects commands.
constexpr WordTable kBlockWords{
    "block lines", WordRole::Command, "IFELSEND", {"IF", "ELSE", "END"}};
constexpr auto kBlockLines = kBlockWords.Bind<BlockLine>({
    {"IF", BlockLine::If},
    {"ELSE", BlockLine::Else},
    {"END", BlockLine::End},
});

}  // namespace

LineWord FindLineWord(std::string_view line) {
    LineWord word;
    const std::size_t length = line.size();
    if (length == 0 || line.front() == ':') return word;
    std::size_t pos = 0;  // 0-based: the rule looks at the line, not at the scan state
    while (pos + 1 < length && line[pos] == ' ')
        ++pos;
    if (pos + 1 == length) return word;
    const std::size_t blank = line.find(' ', pos);
    word.start = pos;
    word.end = blank == std::string_view::npos ? length : blank;
    if (line[pos] == '\r') return word;
    word.kind = line[pos] == '%' ? LineWord::Kind::Assignment : LineWord::Kind::Command;
    return word;
}

BlockLine ClassifyBlockLine(std::string_view line) {
    const auto length = line.size();
    if (length == 0) return BlockLine::Other;
    std::size_t pos = 0;
    while (pos + 1 < length && line[pos] == ' ')
        ++pos;
    if (pos + 1 == length) return BlockLine::Other;
    const std::size_t blank = line.find(' ', pos);
    // Without a blank the word stops one short of the line's last character.
    const std::size_t end = blank == std::string_view::npos ? length - 1 : blank;
    const std::string_view word = line.substr(pos, end - pos);
    const char first = UpperCase(word.front());
    if (first != 'E' && first != 'I') return BlockLine::Other;
    std::string upper(word);
    UpperCase(upper);
    const auto* selected = kBlockLines.Find(FirstPosition(kBlockWords.packed, upper));
    return selected != nullptr ? selected->value : BlockLine::Other;
}

// The depth before a line is the number of IF lines above it less the number of END
// lines. A block opened at line i is closed by the first later line that stands at the
// depth of the line behind i, that depth being 1 inside the block: an END, or an ELSE
// when the block is an IF's. Walking up from the last line, the nearest such line of
// every depth is known when line i is reached.
BlockEnds FindAllBlockEnds(std::span<const std::string> lines) {
    const std::size_t count = lines.size();
    std::vector<BlockLine> kinds(count);
    std::vector<std::size_t> depth(count + 1, count);  // offset by count: never below 0
    for (std::size_t i = 0; i < count; ++i) {
        kinds[i] = ClassifyBlockLine(lines[i]);
        depth[i + 1] = depth[i] + (kinds[i] == BlockLine::If) - (kinds[i] == BlockLine::End);
    }
    BlockEnds ends{std::vector<std::optional<std::size_t>>(count),
                   std::vector<std::optional<std::size_t>>(count)};
    std::vector<std::optional<std::size_t>> nextElseOrEnd(2 * count + 1);
    std::vector<std::optional<std::size_t>> nextEnd(2 * count + 1);
    for (std::size_t i = count; i-- > 0;) {
        ends.ofIf[i] = nextElseOrEnd[depth[i + 1]];
        ends.ofElse[i] = nextEnd[depth[i + 1]];
        if (kinds[i] == BlockLine::End) nextEnd[depth[i]] = i;
        if (kinds[i] == BlockLine::End || kinds[i] == BlockLine::Else) nextElseOrEnd[depth[i]] = i;
    }
    return ends;
}

}  // namespace corvane
