/*
 * Splits text into lines and converts between byte indices in UTF-8 and the editor's UTF-16
 * offsets by walking a line from its start, one sequence at a time. Both conversions take the same
 * step, so they agree on how invalid bytes count. An edit resolves its two positions against the
 * old lines, joins the kept head and tail to the new text and then splices the result in. It
 * relies on the document having one line at least, which splitting even an empty text gives.
 */
#include "text_document.h"

#include <algorithm>

namespace corvane::cvls {
namespace {

// The length in bytes of the UTF-8 sequence a lead byte begins, 1 for a stray byte: every
// byte stands for one code unit at least, so that invalid bytes keep their place.
std::size_t SequenceLength(unsigned char lead) {
    // Continuation bytes, 0xC0 and 0xC1 (which could begin only overlong forms) and 0xF5 upwards
    // begin no sequence and give 1.
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

// A sequence and its length in UTF-16 code units.
struct Step {
    std::size_t bytes;
    std::size_t units;
};

Step StepAt(std::string_view line, std::size_t byte) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(line[byte]));
    // A sequence cut off by the end of the line counts byte by byte: E2 82 at the end makes two
    // steps of one unit each.
    if (byte + length > line.size()) return {1, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(line[byte + i]) & 0xC0) != 0x80) return {1, 1};
    }
    // Four bytes encode a character above U+FFFF, which UTF-16 writes as a surrogate pair. Behind
    // "a" and such a character, the next one is at byte 5 but at offset 3.
    return {length, length == 4 ? 2u : 1u};
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Steps over the LF of a pair, so that "a\r\nb" gives two lines and not an empty third
        // between them.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

std::size_t ByteOfCharacter(std::string_view line, std::size_t character) {
    std::size_t byte = 0;
    std::size_t units = 0;
    // An offset inside a surrogate pair moves on to the end of the character, so the result does
    // not split a valid sequence.
    while (byte < line.size() && units < character) {
        const Step step = StepAt(line, byte);
        byte += step.bytes;
        units += step.units;
    }
    return byte;
}

std::size_t CharacterOfByte(std::string_view line, std::size_t byte) {
    std::size_t at = 0;
    std::size_t units = 0;
    const std::size_t stop = std::min(byte, line.size());
    while (at < stop) {
        const Step step = StepAt(line, at);
        at += step.bytes;
        units += step.units;
    }
    // Bytes behind the line count one unit each: byte 7 of a five-letter ASCII line gives 7.
    return units + (byte > line.size() ? byte - line.size() : 0);
}

void TextDocument::Replace(const Range& range, std::string_view text) {
    const std::size_t last = lines_.size() - 1;
    Position start = range.start;
    Position end = range.end;
    if (end.line < start.line || (end.line == start.line && end.character < start.character))
        std::swap(start, end);
    const std::size_t startLine = std::min(start.line, last);
    const std::size_t endLine = std::min(end.line, last);
    const std::size_t startByte = start.line > last
                                      ? lines_[last].size()
                                      : ByteOfCharacter(lines_[startLine], start.character);
    const std::size_t endByte =
        end.line > last ? lines_[last].size() : ByteOfCharacter(lines_[endLine], end.character);
    // Head and tail are copied before a line is overwritten, since both may come from the same
    // line.
    const std::string before = lines_[startLine].substr(0, startByte);
    const std::string after = lines_[endLine].substr(endByte);
    std::vector<std::string> inserted = SplitLines(text);
    inserted.front().insert(0, before);
    inserted.back().append(after);
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(startLine);
    const std::size_t replaced = endLine - startLine + 1;
    // Lines present on both sides are overwritten in place, and only the difference is inserted or
    // erased. Three lines replaced by one: common is 1 and two lines are erased.
    const std::size_t common = std::min(replaced, inserted.size());
    std::move(inserted.begin(), inserted.begin() + static_cast<std::ptrdiff_t>(common), first);
    if (inserted.size() > replaced) {
        lines_.insert(
            first + static_cast<std::ptrdiff_t>(common),
            std::make_move_iterator(inserted.begin() + static_cast<std::ptrdiff_t>(common)),
            std::make_move_iterator(inserted.end()));
    } else {
        lines_.erase(first + static_cast<std::ptrdiff_t>(common),
                     first + static_cast<std::ptrdiff_t>(replaced));
    }
}

}  // namespace corvane::cvls
