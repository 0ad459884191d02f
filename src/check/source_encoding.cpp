/*
 * Turns a UTF-8 script into code page text while remembering which source column each byte came
 * from, and turns page text back into UTF-8. PrepareScriptText decides once for the whole script
 * whether to convert. ConvertLine then builds a column map per line, which is kept only where it
 * differs from plain counting, and Column reads it to place a finding in the source.
 */
#include "check/source_encoding.h"

#include <algorithm>
#include <string_view>

#include "base/code_page.h"
#include "base/utf8.h"

namespace corvane::check {
namespace {

// One line that is not well-formed UTF-8 keeps the whole script as it is, and so does a script of
// pure ASCII, which reads the same either way.
bool NeedsConversion(const std::vector<std::string>& lines) {
    const auto high = [](const std::string& line) {
        return std::any_of(line.begin(), line.end(),
                           [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
    };
    return std::any_of(lines.begin(), lines.end(), high) &&
           std::all_of(lines.begin(), lines.end(),
                       [](const std::string& line) { return IsValidUtf8(line); });
}

// Dereferences the result unchecked: the text at this index has to be well-formed and not at its
// end, which NeedsConversion and the loop conditions ensure.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
    const DecodedCharacter decoded = *DecodeUtf8(text.substr(at));
    at += decoded.length;
    return decoded.character;
}

// Converts one well-formed UTF-8 line; map receives the source column of each byte.
std::string ConvertLine(std::string_view line, std::size_t lineNumber, const CodePageTable& page,
                        std::vector<std::uint32_t>& map, std::vector<UnheldCharacter>& unheld) {
    std::string out;
    std::uint32_t column = 1;
    std::size_t at = 0;
    while (at < line.size()) {
        char32_t character = NextCharacter(line, at);
        std::uint32_t taken = 1;
        while (at < line.size()) {
            // Looks ahead on a copy, so that a character that does not compose stays unread for
            // the next round.
            std::size_t behind = at;
            const char32_t composed = ComposeInPage(page, character, NextCharacter(line, behind));
            if (composed == 0) break;
            character = composed;
            at = behind;
            ++taken;
        }
        const std::size_t start = out.size();
        if (!AppendInPage(page, character, out)) {
            out.push_back('?');
            unheld.push_back({lineNumber, column, character});
        }
        // Every byte of a character gets the column where it starts. If "e" and a combining acute
        // become one byte, the map is 1, 3: the byte at column 1, the line's end at 3.
        map.insert(map.end(), out.size() - start, column);
        column += taken;
    }
    map.push_back(column);
    return out;
}

bool OneForOne(const std::vector<std::uint32_t>& map) {
    for (std::size_t i = 0; i < map.size(); ++i) {
        if (map[i] != i + 1) return false;
    }
    return true;
}

}  // namespace

std::size_t ScriptText::Column(std::size_t line, std::size_t byte) const {
    if (line >= columnMaps.size() || columnMaps[line].empty()) return byte + 1;
    const std::vector<std::uint32_t>& map = columnMaps[line];
    if (byte < map.size()) return map[byte];
    // The map's last entry belongs to the end of the line. With the map 1, 3, byte 3 gives 3 + (3
    // - 1) = 5.
    return map.back() + (byte - (map.size() - 1));
}

ScriptText PrepareScriptText(std::vector<std::string> lines, const CodePageTable& page) {
    ScriptText text;
    if (!NeedsConversion(lines)) {
        text.lines = std::move(lines);
        return text;
    }
    text.convertedFromUtf8 = true;
    text.columnMaps.resize(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::uint32_t> map;
        text.lines.push_back(ConvertLine(lines[i], i + 1, page, map, text.unheld));
        // A map left empty makes Column count byte + 1, which is what a one-for-one map would say.
        if (!OneForOne(map)) text.columnMaps[i] = std::move(map);
    }
    return text;
}

std::vector<std::string> ScriptTextAsUtf8(const LineBlock& lines, const CodePageTable& page) {
    std::vector<std::string> converted;
    converted.reserve(lines.size());
    for (const std::string_view line : lines) {
        std::string& out = converted.emplace_back();
        AppendPageTextAsUtf8(page, line, out);
    }
    return converted;
}

}  // namespace corvane::check
