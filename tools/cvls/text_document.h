#pragma once
// A document as the editor holds it: its lines in UTF-8, changed in place by the edits the
// editor sends. Positions are the protocol's: a 0-based line and a character offset counted
// in UTF-16 code units.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::cvls {

struct Position {
    std::size_t line = 0;
    std::size_t character = 0;  // UTF-16 code units
};

struct Range {
    Position start;
    Position end;
};

// Splits a text at CR LF, LF and CR; the text behind the last line end is a line of its own,
// empty or not, as editors count lines.
std::vector<std::string> SplitLines(std::string_view text);

// The byte index in a line of a UTF-16 offset; an offset behind the line gives its size.
std::size_t ByteOfCharacter(std::string_view line, std::size_t character);
// The UTF-16 offset of a byte index in a line.
std::size_t CharacterOfByte(std::string_view line, std::size_t byte);

class TextDocument {
public:
    TextDocument(std::string_view text, long long version)
        : lines_(SplitLines(text)), version_(version) {}

    const std::vector<std::string>& Lines() const { return lines_; }
    long long Version() const { return version_; }
    void SetVersion(long long version) { version_ = version; }

    // Replaces the text of a range (positions behind the text are taken as its end).
    void Replace(const Range& range, std::string_view text);
    void ReplaceAll(std::string_view text) { lines_ = SplitLines(text); }

private:
    std::vector<std::string> lines_;
    long long version_;
};

}  // namespace corvane::cvls
