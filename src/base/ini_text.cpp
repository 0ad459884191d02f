/*
 * Reads and edits single values in INI text without building a model of it. Both public functions
 * cut the text into line ranges, find the section by its header line and scan the lines below it
 * up to the next header. A lookup returns a copy of the value, while an edit copies the text
 * around the one line it replaces or adds, so comments and other entries keep their bytes. The
 * helpers pass around offsets and views into the caller's text, which must stay unchanged while
 * they are in use.
 */
#include "base/ini_text.h"

#include <vector>

#include "base/text.h"

namespace corvane {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// next equals end only for a last line without a line end; SetIniValue relies on this to know when
// it must add one.
struct Line {
    std::size_t start, end, next;  // content is [start, end); the next line starts at next
};

// Blank lines are kept as empty ranges, but a line end at the very end of the text opens no
// further line. "a\r\n\nb" gives {0,1,3}, {3,3,4} and {4,5,5}.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::size_t next = end;
        if (next < text.size()) {
            // CR LF has to count as one line end, or each such line would be followed by a false
            // blank one.
            const bool pair =
                text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n';
            next += pair ? 2 : 1;
        }
        lines.push_back({pos, end, next});
        pos = next;
    }
    return lines;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // For a text of blanks alone, first is npos and the substr below would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The name of a section header line, or nothing when the line is no header.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    // Text behind the bracket is ignored, and without a closing bracket the rest of the line is
    // the name: "[ Main ] x" and "[Main" both give "Main".
    const std::size_t close = line.find(']');
    const std::string_view name =
        line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1);
    return Trim(name);
}

// The key and value of an entry line, or nothing for a comment or a line without "=".
std::optional<std::pair<std::string_view, std::string_view>> Entry(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
    // The first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c".
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return std::pair{Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
}

// The size test keeps a lone quote from serving as both ends. Only one pair goes: ""a"" becomes
// "a" with its inner quotes.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Where the section's lines are: the header's index and one past its last line.
struct SectionSpan {
    std::size_t header, end;
};

std::optional<SectionSpan> FindSection(std::string_view text, const std::vector<Line>& lines,
                                       std::string_view section) {
    const std::string_view wanted = Trim(section);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(text.substr(lines[i].start, lines[i].end - lines[i].start));
        // The first section of that name wins; a later one with the same name is not looked at.
        if (!name || !EqualsIgnoringCase(*name, wanted)) continue;
        std::size_t end = i + 1;
        while (end < lines.size() &&
               !SectionName(text.substr(lines[end].start, lines[end].end - lines[end].start)))
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::string_view LineText(std::string_view text, const Line& line) {
    return text.substr(line.start, line.end - line.start);
}

}  // namespace

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key) {
    const std::vector<Line> lines = SplitLines(text);
    const auto span = FindSection(text, lines, section);
    if (!span) return std::nullopt;
    const std::string_view wanted = Trim(key);
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const auto entry = Entry(LineText(text, lines[i]));
        // The first match wins, and "key=" yields an empty text rather than no result.
        if (entry && EqualsIgnoringCase(entry->first, wanted))
            return std::string(Unquoted(entry->second));
    }
    return std::nullopt;
}

std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
    const std::vector<Line> lines = SplitLines(text);
    std::string entry = std::string(Trim(key)) + "=" + std::string(value);
    const auto span = FindSection(text, lines, section);
    std::string out;
    out.reserve(text.size() + entry.size() + section.size() + 8);
    if (!span) {
        out.assign(text);
        // The new header needs a line of its own: "a=1" becomes "a=1\r\n[S]\r\nk=v\r\n".
        if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += kLineEnd;
        out += "[" + std::string(Trim(section)) + "]";
        out += kLineEnd;
        out += entry;
        out += kLineEnd;
        return out;
    }
    // Replace the key's line, or insert behind the section's last non-empty line.
    std::size_t replace = lines.size(), insertAfter = span->header;
    const std::string_view wanted = Trim(key);
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const std::string_view line = LineText(text, lines[i]);
        const auto found = Entry(line);
        if (found && EqualsIgnoringCase(found->first, wanted)) {
            replace = i;
            break;
        }
        // Comment lines count as non-empty, so a new entry goes behind them but ahead of the blank
        // lines that part this section from the next.
        if (!Trim(line).empty()) insertAfter = i;
    }
    if (replace < lines.size()) {
        // The key keeps the spelling it has in the file, as with the Windows profile API.
        out.append(text.substr(0, lines[replace].start));
        // Entry has a result here because the loop above already parsed this same line as an
        // entry.
        out += std::string(Entry(LineText(text, lines[replace]))->first) + "=" + std::string(value);
        // Copying resumes at end, not next, so the line keeps the line end it had, or none.
        out.append(text.substr(lines[replace].end));
        return out;
    }
    const Line& after = lines[insertAfter];
    out.append(text.substr(0, after.next));
    if (after.next == after.end) out += kLineEnd;  // the last line had no line end
    out += entry;
    out += kLineEnd;
    out.append(text.substr(after.next));
    return out;
}

}  // namespace corvane
