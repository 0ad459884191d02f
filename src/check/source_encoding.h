#pragma once
// Script sources saved as UTF-8, as today's editors save them, converted to the code page
// that a program carries its text in: the runtime works in the Windows code page.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/code_page_tables.h"
#include "base/line_block.h"

namespace corvane::check {

// A character of a source that the code page cannot hold; the program gets "?" instead.
struct UnheldCharacter {
    std::size_t line;    // 1-based
    std::size_t column;  // 1-based, in characters
    char32_t character;
};

// The lines of a script ready to be packed, and where their bytes stand in the source.
class ScriptText {
public:
    std::vector<std::string> lines;
    bool convertedFromUtf8 = false;
    std::vector<UnheldCharacter> unheld;

    // The 1-based source column, counted in characters, of the byte at a 0-based index of
    // the 0-based line; an index at or behind the end of the line counts on from its last
    // character.
    std::size_t Column(std::size_t line, std::size_t byte) const;

    // For a converted line whose bytes do not stand one for one for its characters (a
    // letter and a mark composed into one byte, a letter written as a letter and a mark):
    // the column of each byte and, last, the column behind the line. Empty otherwise.
    std::vector<std::vector<std::uint32_t>> columnMaps;
};

// Takes the lines of a source as read. When all of them are well-formed UTF-8 and some
// byte is above 127, they are converted to the page: a letter followed by a combining mark
// is composed where the page has the composed letter, and every character the page cannot
// hold becomes "?" and is listed. Otherwise the lines are kept byte for byte.
ScriptText PrepareScriptText(std::vector<std::string> lines, const CodePageTable& page);

// The lines of a program, in the page, back in UTF-8.
std::vector<std::string> ScriptTextAsUtf8(const LineBlock& lines, const CodePageTable& page);

}  // namespace corvane::check
